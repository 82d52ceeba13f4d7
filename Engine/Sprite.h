// A node that shows a picture.
#pragma once

#include "Node.h"

namespace engine {

class Image;

class Sprite : public Node {
public:
    static Sprite* create(const std::string& file) { return make<Sprite>(&Sprite::initWithFile, file); }
    /// As large as the picture, and anchored in its middle.
    bool initWithFile(const std::string& file);

    /// Shows the picture at its own size in the middle of the box. A node without a box takes the picture's.
    /// An empty name shows nothing.
    void setTexture(const std::string& file);
    /// Shows the picture stretched over `area` of the box. It is not decoded before it is seen.
    void setTexture(const std::string& file, Rect area);
    /// The bare file name that it was given.
    const std::string& getTextureName() const { return textureName; }

    void draw(Painter& painter) override;

private:
    std::string textureName;
    Rect textureArea;
    std::shared_ptr<Image> image;
};

}  // namespace engine
