/*
 * Fits one area into another by a single scale for both axes, so that its shape is kept.
 */
#include "Viewport.h"

#include <algorithm>
#include <cmath>

namespace host {

using namespace engine;

Viewport::Viewport(Size design, Size window) : design(design) {
    // A design of 800 by 600 in a window of 1600 by 900 gets min(2, 1.5) = 1.5 and covers 1200 by
    // 900. The negative vertical scale turns the y axis over.
    const float scale = std::min(window.width / design.width, window.height / design.height);
    transform = Transform::placing(Rect::at({}, design).middle(), Rect::at({}, window).middle(), {scale, -scale});
}

Size fitToDesktop(Size wanted, Size room) {
    constexpr float DECORATIONS = 64;
    // The 1.0 keeps a roomy desktop from enlarging the window.
    const float scale = std::min({1.0f, room.width / wanted.width, (room.height - DECORATIONS) / wanted.height});
    return {std::round(wanted.width * scale), std::round(wanted.height * scale)};
}

}  // namespace host
