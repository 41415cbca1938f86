#include "alignment_files/stake_points.h"

#include "alignment/chainage_text.h"

namespace curvestake::road {

std::vector<StakePoint> stakePoints(std::span<const Stake> stakes, const StakeOptions& options) {
  const bool withLeft = options.leftOffset != 0;
  const bool withRight = options.rightOffset != 0;
  std::vector<StakePoint> points;
  points.reserve(stakes.size() * (1 + withLeft + withRight));
  for (const Stake& stake : stakes) {
    const std::string station = stationName(stake.chainage);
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
