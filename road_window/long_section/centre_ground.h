#pragma once

#include <optional>
#include <vector>

#include "road_window/document/road_result.h"

namespace curvestake::roadui {

// The ground on the centre line at a surveyed station (横断面测量), for the long section's ground
// line and its band of cut and fill heights.
struct CentreGround {
  double chainage = 0;  // m, continuous
  // The ground surveyed at the centre line, straight between the section's points; none where
  // the section does not reach across it.
  std::optional<double> ground;
  double design = 0;  // m, the centre line's design elevation there; NaN without one
};

// One for each surveyed station of `result`, in road order; none without ground sections.
std::vector<CentreGround> centreGround(const RoadResult& result);

}  // namespace curvestake::roadui
