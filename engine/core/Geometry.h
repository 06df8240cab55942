#pragma once

#include <cmath>
#include <numbers>

namespace vx {

constexpr float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

/// A point or a displacement.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

/// The usual anchor points, as fractions of a node's size.
namespace anchor {
inline constexpr Vec2 BOTTOM_LEFT{0, 0};
inline constexpr Vec2 BOTTOM{0.5f, 0};
inline constexpr Vec2 BOTTOM_RIGHT{1, 0};
inline constexpr Vec2 LEFT{0, 0.5f};
inline constexpr Vec2 MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 RIGHT{1, 0.5f};
inline constexpr Vec2 TOP{0.5f, 1};
}  // namespace anchor

struct Size {
    float width = 0;
    float height = 0;

    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fractions) const { return {width * fractions.x, height * fractions.y}; }
    constexpr Vec2 center() const { return at(anchor::MIDDLE); }
    constexpr float area() const { return width * height; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle. Its edges belong to it.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 at(Vec2 fractions) const { return origin + size.at(fractions); }
    constexpr Vec2 center() const { return at(anchor::MIDDLE); }
    constexpr bool operator==(const Rect&) const = default;

    bool contains(Vec2 point) const;
    bool intersects(const Rect& other) const;
    /// The smallest rectangle around both.
    Rect united(const Rect& other) const;
    /// What both cover; it has no size when they do not meet.
    Rect clipped(const Rect& other) const;
};

/// Maps one space into another: `origin + xAxis * x + yAxis * y`.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, turns clockwise by `degrees`, then moves.
    static Affine from(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 applyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 apply(Vec2 point) const { return origin + applyToVector(point); }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }
    /// A map that flattens space, as a scale of 0 does, has no inverse: every point then maps to
    /// one far away, which lies in no node.
    Affine inverted() const;
};

}  // namespace vx
