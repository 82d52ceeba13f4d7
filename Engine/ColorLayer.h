// A rectangle of one colour, at first as large as the screen.
#pragma once

#include "Node.h"

namespace engine {

/// Its opacity and tint are those of its own fill: its children do not take them on.
class ColorLayer : public Node {
public:
    static ColorLayer* create(Color color) { return make<ColorLayer>(&ColorLayer::initWithColor, color); }
    bool initWithColor(Color color);

    bool passesLookDown() const override { return false; }
    void draw(Painter& painter) override;
};

}  // namespace engine
