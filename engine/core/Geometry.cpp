/*
 * Tests and combines upright rectangles through their edges, with `between` turning corner pairs
 * back into rectangles, and builds, applies and inverts affine maps.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace vx {
namespace {

Rect between(Vec2 low, Vec2 high) {
    // Corners that cross give a size of 0, not a negative one: clipping x 0 to 10 by 20 to 30
    // gives low 20, high 10 and width 0.
    return {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}};
}

}  // namespace

bool Rect::contains(Vec2 point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const {
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
           other.minY() <= maxY();
}

Rect Rect::united(const Rect& other) const {
    return between({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                   {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
}

Rect Rect::clipped(const Rect& other) const {
    return between({std::max(minX(), other.minX()), std::max(minY(), other.minY())},
                   {std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())});
}

Affine Affine::from(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(toRadians(degrees));
    const float sine = std::sin(toRadians(degrees));
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect Affine::apply(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // A side that points left or down pulls the low corner with it. A 4 by 2 rectangle turned by
    // 90 degrees has across (0, -4) and up (2, 0), so the corner moves by (0, -4) and the box is 2
    // by 4.
    const Vec2 toLowCorner{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                           std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {apply(rect.origin) + toLowCorner,
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Affine Affine::inverted() const {
    constexpr Vec2 FAR_AWAY{-1e9f, -1e9f};
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{}, {}, FAR_AWAY};
    Affine inverse{
        Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes, so it comes after them: the old origin must map back to (0, 0).
    inverse.origin = -inverse.applyToVector(origin);
    return inverse;
}

}  // namespace vx
