#pragma once

#include <cmath>
#include <numbers>
#include <optional>

#include "alignment/clothoid.h"

// Directions in the survey plane: X northing, Y easting, azimuths in radians clockwise from +X.
namespace curvestake::road::plane {

inline double azimuth(PlanePoint from, PlanePoint to) {
  const double a = std::atan2(to.y - from.y, to.x - from.x);
  return a < 0 ? a + 2 * std::numbers::pi : a;
}

inline double distance(PlanePoint a, PlanePoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

// a − b folded into (−π, π].
inline double angleBetween(double a, double b) {
  double d = std::remainder(a - b, 2 * std::numbers::pi);
  return d == -std::numbers::pi ? std::numbers::pi : d;
}

inline PlanePoint ahead(PlanePoint from, double azimuthRad, double length) {
  return {from.x + length * std::cos(azimuthRad), from.y + length * std::sin(azimuthRad)};
}

// Where the line through p0 along azimuth a0 meets the line through p1 along a1; none when they
// are parallel to within the angle that double precision can still intersect.
inline std::optional<PlanePoint> intersection(PlanePoint p0, double a0, PlanePoint p1, double a1) {
  const double u0x = std::cos(a0), u0y = std::sin(a0);
  const double u1x = std::cos(a1), u1y = std::sin(a1);
  const double det = u0x * u1y - u0y * u1x;
  if (std::abs(det) < 1e-12) return std::nullopt;
  const double dx = p1.x - p0.x, dy = p1.y - p0.y;
  const double t = (dx * u1y - dy * u1x) / det;
  return PlanePoint{p0.x + t * u0x, p0.y + t * u0y};
}

}  // namespace curvestake::road::plane
