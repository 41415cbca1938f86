#include "alignment_files/stake_points.h"

#include <unordered_map>

#include "road_text/chainage_text.h"

namespace curvestake::road {

std::vector<StakePoint> stakePoints(std::span<const Stake> stakes, const StakeOptions& options) {
  const bool withLeft = options.leftOffset != 0;
  const bool withRight = options.rightOffset != 0;
  std::vector<StakePoint> points;
  points.reserve(stakes.size() * (1 + withLeft + withRight));
  // How often each station name has been given: station names hold no '_', so a suffixed name
  // can never meet a station's own.
  std::unordered_map<std::string, int> timesNamed;
  timesNamed.reserve(stakes.size());
  for (const Stake& stake : stakes) {
    std::string station = stationName(stake.chainage);
    const int occurrence = ++timesNamed[station];
    if (occurrence > 1) station += "_" + std::to_string(occurrence);
    const std::string code = stake.isMainPoint ? stake.name : std::string();
    points.push_back({station + "C", code, stake.x, stake.y, StakeSide::Centre});
    if (withLeft)
      points.push_back({station + "L", code, stake.leftX, stake.leftY, StakeSide::Left});
    if (withRight)
      points.push_back({station + "R", code, stake.rightX, stake.rightY, StakeSide::Right});
  }
  return points;
}

}  // namespace curvestake::road
