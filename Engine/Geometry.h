// Points, rectangles, transforms and colours. The y axis runs up, and angles are degrees, clockwise.
#pragma once

#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    bool operator==(const Vec2&) const = default;

    float length() const;
};

struct Size {
    float width = 0, height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect at(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }

    Vec2 origin() const { return {x, y}; }
    Size size() const { return {width, height}; }
    Vec2 middle() const { return {x + width / 2, y + height / 2}; }
    float right() const { return x + width; }
    float top() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    /// The edges belong to the rectangle.
    bool contains(Vec2 point) const { return point.x >= x && point.x <= right() && point.y >= y && point.y <= top(); }
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle around both. An empty one adds nothing.
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Takes (x, y) to `origin` + x `xAxis` + y `yAxis`.
struct Transform {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    /// Scales and then turns about `pivot`, and puts that point at `position`.
    static Transform placing(Vec2 pivot, Vec2 position, Vec2 scale = {1, 1}, float rotation = 0);

    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The upright bounds of the transformed rectangle.
    Rect operator()(const Rect& rect) const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// Of a transform that flattens everything, one that leads nowhere: no rectangle contains its results.
    Transform inverse() const;
    bool operator==(const Transform&) const = default;
};

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    static const Color WHITE, BLACK, RED, CLEAR;

    Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    /// Channel by channel, as a tint acts on a picture.
    Color operator*(Color other) const;
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{255, 255, 255, 255};
inline constexpr Color Color::BLACK{0, 0, 0, 255};
inline constexpr Color Color::RED{255, 0, 0, 255};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

/// The value at `share` of the way. At 0 and 1 it is exactly `from` and `to`.
float mix(float from, float to, float share);
Vec2 mix(Vec2 from, Vec2 to, float share);
Color mix(Color from, Color to, float share);

float toRadians(float degrees);

}  // namespace engine
