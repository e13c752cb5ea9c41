/*
 * Converts points between Cartesian and polar form, with the radius counted in a unit the caller
 * chooses, and measures distances.
 */
#include "uikit/coordinate.h"

#include <cmath>
#include <numbers>

namespace coordinate {

Polar polarFromCartesian(Cartesian point, double unit) {
    // Putting -1 for y gives atan2 -pi/2, which the wrap below turns into 3/2 pi.
    const bool atOrigin = point.x == 0 && point.y == 0;
    const double angle = std::atan2(atOrigin ? -1 : point.y, point.x);
    return {angle < 0 ? angle + 2 * std::numbers::pi : angle, std::hypot(point.x, point.y) / std::abs(unit)};
}

Polar polarFromCartesian(double x, double y, double r) {
    // With r = 50, the point (100, 50) becomes angle 0 and radius 1.
    return polarFromCartesian({x - r, y - r}, r);
}

Cartesian cartesianFromPolar(Polar polar, double unit) {
    return {polar.radius * unit * std::cos(polar.angle), polar.radius * unit * std::sin(polar.angle)};
}

float length(Cartesian a, Cartesian b) {
    return static_cast<float>(std::hypot(a.x - b.x, a.y - b.y));
}

}  // namespace coordinate
