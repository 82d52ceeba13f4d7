/*
 * Does the arithmetic for placing boxes on the screen. A transform is built from a pivot, a
 * position, a scale and a turn, joined to others by multiplication and undone by its inverse.
 * Rectangles are compared by their edges and then turned back into a corner and a size. Nothing is
 * stored between calls, so their order does not matter.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float Vec2::length() const { return std::hypot(x, y); }

// Rectangles that do not meet give a negative width or height, which `isEmpty` recognises: x from
// 0 to 2 against x from 5 to 6 gives 2 - 5 = -3.
Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x), bottom = std::max(y, other.y);
    return {left, bottom, std::min(right(), other.right()) - left, std::min(top(), other.top()) - bottom};
}

Rect Rect::united(const Rect& other) const {
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    const float left = std::min(x, other.x), bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

Transform Transform::placing(Vec2 pivot, Vec2 position, Vec2 scale, float rotation) {
    Transform result{{scale.x, 0}, {0, scale.y}, {}};
    // Whole turns are reduced to 0 and skip the sine and cosine, so that the axes stay exact.
    if (const float angle = rotation == 0 ? 0 : toRadians(std::fmod(rotation, 360.0f)); angle != 0) {
        const float sin = std::sin(angle), cos = std::cos(angle);
        result.xAxis = Vec2{cos, -sin} * scale.x;
        result.yAxis = Vec2{sin, cos} * scale.y;
    }
    // The origin is still zero here, so `result(pivot)` is the pivot after scaling and turning
    // alone. Pivot (10, 0), scale 2 and position (50, 50) give the origin (30, 50).
    result.origin = position - result(pivot);
    return result;
}

Rect Transform::operator()(const Rect& rect) const {
    // The other corners lie `across`, `up` or both away from this one, so negative parts move the
    // lower left corner and absolute values give the extent.
    const Vec2 corner = (*this)(rect.origin()), across = xAxis * rect.width, up = yAxis * rect.height;
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            (*this)(inner.origin)};
}

Transform Transform::inverse() const {
    const float area = determinant();
    if (area == 0) return {{}, {}, {INFINITY, INFINITY}};
    Transform result{{yAxis.y / area, -xAxis.y / area}, {-yAxis.x / area, xAxis.x / area}, {}};
    // Again the origin is zero during the call; the result then takes the old origin back to (0,
    // 0).
    result.origin = result(origin) * -1;
    return result;
}

Color Color::operator*(Color other) const {
    // 255 counts as one, so white changes nothing: 255 * 200 / 255 = 200. Other products round
    // down, as 128 * 128 / 255 = 64.
    const auto times = [](int a, int b) { return uint8_t(a * b / 255); };
    return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
}

float mix(float from, float to, float share) { return std::lerp(from, to, share); }

Vec2 mix(Vec2 from, Vec2 to, float share) { return {mix(from.x, to.x, share), mix(from.y, to.y, share)}; }

// The share must lie within 0 and 1, or a channel could leave the range of its eight bits.
Color mix(Color from, Color to, float share) {
    // Rounding towards the start keeps a fade from reaching its end value before it has ended.
    const auto channel = [share](int a, int b) { return uint8_t(a + int(float(b - a) * share)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

float toRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

}  // namespace engine
