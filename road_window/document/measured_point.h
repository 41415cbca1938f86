#pragma once

#include <QString>
#include <optional>

#include "road_job/placed_points.h"

namespace curvestake::roadui {

// A point measured on site and where the road job placed it on the road.
struct MeasuredPointRow {
  QString name;
  double x = 0;                            // northing, m
  double y = 0;                            // easting, m
  std::optional<double> z = std::nullopt;  // measured height, m, when one was given
  // Its chainage, offset, design elevation and cut or fill (see road_job/placed_points.h); none
  // while there is no road.
  std::optional<roadjob::PlacedPoint> placed = std::nullopt;
};

}  // namespace curvestake::roadui
