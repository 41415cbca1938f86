#include "alignment/stake_out.h"

#include <algorithm>
#include <cmath>

#include "alignment/alignment.h"
#include "road_text/chainage_text.h"

namespace curvestake::road {

namespace {

// Which of two coinciding stakes stays: the lower rank.
enum class StakeRank { EndPoint = 0, ChainBreak = 1, MainPoint = 2, WholeStation = 3, Extra = 4 };

struct StakeCandidate {
  double chainage;  // m, the continuous chainage the stake is set out at
  std::string name;
  StakeRank rank;
  double station = 0;  // m, broken chainage; only in the stationed stake-out
};

// Sorted by chainage; of a run of stakes within kStakeCoincidence the best ranked one stays.
std::vector<StakeCandidate> withoutCoinciding(std::vector<StakeCandidate> candidates) {
  std::stable_sort(
      candidates.begin(), candidates.end(),
      [](const StakeCandidate& a, const StakeCandidate& b) { return a.chainage < b.chainage; });
  std::vector<StakeCandidate> kept;
  kept.reserve(candidates.size());
  for (StakeCandidate& candidate : candidates) {
    // The two sides of one break are one point under two chainages: both are staked.
    const bool bothBreakSides = !kept.empty() && candidate.rank == StakeRank::ChainBreak &&
                                kept.back().rank == StakeRank::ChainBreak;
    if (!kept.empty() && !bothBreakSides &&
        candidate.chainage - kept.back().chainage < kStakeCoincidence) {
      if (candidate.rank < kept.back().rank) kept.back() = std::move(candidate);
      continue;
    }
    kept.push_back(std::move(candidate));
  }
  return kept;
}

Stake stakeAt(const Alignment& alignment, const StakeOptions& options, double chainage,
              std::string name, bool isMainPoint) {
  const Pose pose = alignment.poseAt(chainage);
  const PlanePoint left = alignment.pointAt(chainage, -options.leftOffset);
  const PlanePoint right = alignment.pointAt(chainage, options.rightOffset);
  return {std::move(name), chainage, pose.x,  pose.y,  pose.azimuth,
          left.x,          left.y,   right.x, right.y, alignment.kindAt(chainage),
          isMainPoint};
}

}  // namespace

StationedStakes stakeOut(const Alignment& alignment, const StakeOptions& options,
                         const Stationing& stationing, std::span<const ExtraStake> extra) {
  const double start = alignment.startChainage();
  const double end = alignment.endChainage();
  std::vector<StakeCandidate> candidates;
  candidates.push_back({start, "QD", StakeRank::EndPoint, stationAt(stationing, start).chainage});
  for (const MainPoint& point : alignment.mainPoints()) {
    candidates.push_back({point.chainage, point.name, StakeRank::MainPoint,
                          stationAt(stationing, point.chainage).chainage});
  }
  for (const StationStake& station : stationStakes(stationing, start, end, options.interval)) {
    const StakeRank rank =
        station.kind == StationStakeKind::Whole ? StakeRank::WholeStation : StakeRank::ChainBreak;
    candidates.push_back(
        {station.continuous, stationName(station.chainage), rank, station.chainage});
  }
  for (const ExtraStake& stake : extra) {
    candidates.push_back(
        {stake.continuous, stationName(stake.chainage), StakeRank::Extra, stake.chainage});
  }
  candidates.push_back({end, "ZD", StakeRank::EndPoint, stationAt(stationing, end).chainage});

  std::vector<StakeCandidate> kept = withoutCoinciding(std::move(candidates));
  StationedStakes result;
  result.stakes.reserve(kept.size());
  result.continuous.reserve(kept.size());
  for (StakeCandidate& candidate : kept) {
    const bool named =
        candidate.rank == StakeRank::EndPoint || candidate.rank == StakeRank::MainPoint;
    Stake stake = stakeAt(alignment, options, candidate.chainage, std::move(candidate.name), named);
    stake.chainage = candidate.station;
    result.stakes.push_back(std::move(stake));
    result.continuous.push_back(candidate.chainage);
  }
  return result;
}

}  // namespace curvestake::road
