/*
 * Places a picture in the node's box and paints it. One `setTexture` fetches the picture at once,
 * since it needs its size; the other leaves `image` null, and `draw` fetches it once the area is
 * visible.
 */
#include "Sprite.h"

#include "Director.h"
#include "Files.h"
#include "Painter.h"
#include "TextureCache.h"

namespace engine {

bool Sprite::initWithFile(const std::string& file) {
    setAnchorPoint({0.5f, 0.5f});
    setTexture(file);
    return true;
}

void Sprite::setTexture(const std::string& file) {
    const auto [loaded, size] = file.empty() ? Texture() : director().textures().get(file);
    // Comes before the area, which is centred on the box: a 40 by 20 picture in a 100 by 100 box
    // leaves 30 free on each side.
    if (getContentSize() == Size()) setContentSize(size);
    textureName = file;
    textureArea = Rect::at(getContentRect().middle() - Vec2{size.width, size.height} * 0.5f, size);
    image = loaded;
}

void Sprite::setTexture(const std::string& file, Rect area) {
    textureName = file;
    textureArea = director().files().require("picture", file) ? area : Rect();
    image = nullptr;
}

void Sprite::draw(Painter& painter) {
    if (!painter.shows(textureArea)) return;
    if (!image) image = director().textures().get(textureName).image;
    if (image) painter.draw(image, textureArea);
}

}  // namespace engine
