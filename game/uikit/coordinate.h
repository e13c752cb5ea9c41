#pragma once

struct Cartesian {
    double x = 0;
    double y = 0;
};

struct Polar {
    /// In radians, counter-clockwise from the x axis.
    double angle = 0;
    double radius = 0;
};

namespace coordinate {

/// The angle lies in [0, 2 pi), and the radius is counted in `unit`s. The origin itself points straight down.
Polar polarFromCartesian(Cartesian point, double unit);
/// For a point of the square of side 2r: about its centre (r, r), in units of r.
Polar polarFromCartesian(double x, double y, double r);
Cartesian cartesianFromPolar(Polar polar, double unit);
float length(Cartesian a, Cartesian b);

}  // namespace coordinate
