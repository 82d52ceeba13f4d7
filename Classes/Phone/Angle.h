// Points the lines of the pattern lock and the angel's arrows.
#pragma once

#include <cmath>

#include "Common/EngineNames.h"

/// The rotation, from 0 to 360, that turns a picture lying to the right of `from` towards `to`.
inline float getAngle(Vec2 from, Vec2 to) {
    const float degrees = -std::atan2(to.y - from.y, to.x - from.x) / engine::toRadians(1);
    return degrees < 0 ? degrees + 360 : degrees;
}
