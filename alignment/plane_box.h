#pragma once

#include <algorithm>
#include <limits>

// The bounds of points in the survey plane (X northing, Y easting, m).
namespace curvestake::road {

// The smallest axis-parallel box around the points added so far. Before the first point the
// bounds are infinite the wrong way round, so that the first add() sets them all.
struct PlaneBox {
  double minX = std::numeric_limits<double>::infinity();
  double minY = std::numeric_limits<double>::infinity();
  double maxX = -std::numeric_limits<double>::infinity();
  double maxY = -std::numeric_limits<double>::infinity();

  void add(double x, double y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
  }
  // Moves every side outwards by `margin` (m).
  void widen(double margin) {
    minX -= margin;
    minY -= margin;
    maxX += margin;
    maxY += margin;
  }
};

}  // namespace curvestake::road
