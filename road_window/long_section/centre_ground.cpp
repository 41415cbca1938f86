#include "road_window/long_section/centre_ground.h"

#include <limits>

#include "earthwork/ground_table.h"

namespace curvestake::roadui {

std::vector<CentreGround> centreGround(const RoadResult& result) {
  std::vector<CentreGround> points;
  if (!result.staked) return points;
  const roadjob::StakedRoad& staked = *result.staked;
  const auto& grounds = staked.road.ground;
  points.reserve(staked.stations.size());
  for (std::size_t k = 0; k < staked.stations.size() && k < grounds.size(); ++k) {
    const roadjob::SurveyedStation& station = staked.stations[k];
    CentreGround point;
    point.chainage = station.continuous;
    point.ground = earthwork::groundElevationAt(grounds[k].ground, 0.0);
    // The station is staked: its stake's centre-line elevation is the section's.
    point.design = station.stake < result.elevations.size()
                       ? result.elevations[station.stake].z
                       : std::numeric_limits<double>::quiet_NaN();
    points.push_back(point);
  }
  return points;
}

}  // namespace curvestake::roadui
