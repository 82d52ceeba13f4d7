// Where the design area lies in a window: as large as fits, in the middle, with bars at two sides.
#pragma once

#include "Engine/Geometry.h"

namespace host {

/// Window coordinates run from the top left, design coordinates from the bottom left.
class Viewport {
public:
    Viewport(engine::Size design, engine::Size window);

    /// In window coordinates.
    engine::Rect area() const { return toWindow(engine::Rect::at({}, design)); }
    engine::Rect toWindow(engine::Rect rect) const { return transform(rect); }
    engine::Vec2 toDesign(engine::Vec2 point) const { return transform.inverse()(point); }

private:
    engine::Size design;
    engine::Transform transform;
};

/// The wanted size, made smaller if a desktop with that much room would not hold it and its title bar.
engine::Size fitToDesktop(engine::Size wanted, engine::Size room);

}  // namespace host
