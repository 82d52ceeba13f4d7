/*
 * Fills its whole rectangle; the size comes from the director, whose screen size must be set
 * first.
 */
#include "ColorLayer.h"

#include "Director.h"
#include "Painter.h"

namespace engine {

bool ColorLayer::initWithColor(Color fill) {
    setContentSize(director().getScreenSize());
    setColor(fill);
    setOpacity(fill.a);
    return true;
}

void ColorLayer::draw(Painter& painter) { painter.fill(getContentRect()); }

}  // namespace engine
