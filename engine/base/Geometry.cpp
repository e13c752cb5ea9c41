/*
 * Works out overlaps of rectangles and builds, applies and inverts affine maps.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Rect Rect::intersection(Rect other) const {
    const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    // Skips the trigonometry, so unturned axes stay exact.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(toRadians(degrees));
    const float sine = std::sin(toRadians(degrees));
    // At 90 degrees the x axis lands on (0, -1), which is clockwise with y up.
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect Transform::apply(Rect rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // The centre maps to the centre, so the extent is enough: 4 by 2 turned by 90 degrees becomes
    // 2 by 4.
    const Size extent{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    return {apply(rect.center()) - extent.center(), extent};
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        constexpr float kInfinity = std::numeric_limits<float>::infinity();
        // With zero axes, any finite point lands on the infinite origin, so no finite rectangle
        // contains it.
        return {{}, {}, {kInfinity, kInfinity}};
    }
    Transform result{Vec2{yAxis.y, -xAxis.y} * (1 / determinant), Vec2{-yAxis.x, xAxis.x} * (1 / determinant), {}};
    // Doubling and moving by (10, 0) inverts to halving and moving by (-5, 0).
    result.origin = result.apply(origin) * -1;
    return result;
}

}  // namespace engine
