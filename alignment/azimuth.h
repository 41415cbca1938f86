#pragma once

#include <cmath>
#include <numbers>

// Azimuths: radians clockwise from +X (north) towards +Y (east).
namespace curvestake::road {

inline constexpr double kFullTurn = 2 * std::numbers::pi;

// Into [0, 2π); an angle a rounding step below 2π becomes 0 instead of 2π.
inline double normalizedAzimuth(double angle) {
  double a = std::fmod(angle, kFullTurn);
  if (a < 0) a += kFullTurn;
  return a >= kFullTurn ? 0 : a;
}

// Into (−π, π].
inline double signedAngle(double angle) {
  double a = normalizedAzimuth(angle);
  return a > std::numbers::pi ? a - kFullTurn : a;
}

// The azimuth of the direction (dx north, dy east), in [0, 2π).
inline double azimuthOf(double dx, double dy) { return normalizedAzimuth(std::atan2(dy, dx)); }

}  // namespace curvestake::road
