#include <algorithm>
#include <cmath>

#include "alignment/alignment.h"
#include "alignment/chainage_text.h"

namespace curvestake::road {

namespace {

// Which of two coinciding stakes stays: the lower rank.
enum class StakeRank { EndPoint = 0, MainPoint = 1, WholeStation = 2 };

struct StakeCandidate {
  double chainage;
  std::string name;
  StakeRank rank;
};

std::string mainPointName(const MainPoint& point, const CurveElements& curve,
                          std::size_t curveIndex) {
  const std::string jd = curve.name.empty() ? "JD" + std::to_string(curveIndex + 1) : curve.name;
  return point.code + " " + jd;
}

void addWholeStations(const Alignment& alignment, double interval,
                      std::vector<StakeCandidate>& out) {
  const double count = wholeStationCount(alignment, interval);
  if (!(count > 0)) return;
  const double start = alignment.startChainage();
  const double end = alignment.endChainage();
  out.reserve(out.size() + static_cast<std::size_t>(count) + 1);
  // Each station is k·interval, never a running sum, so that no rounding piles up along a road.
  for (double k = std::ceil(start / interval); k * interval <= end; ++k) {
    const double chainage = k * interval;
    if (chainage < start) continue;
    out.push_back({chainage, stationName(chainage), StakeRank::WholeStation});
  }
}

// Sorted by chainage; of a run of stakes within kStakeCoincidence the best ranked one stays.
std::vector<StakeCandidate> withoutCoinciding(std::vector<StakeCandidate> candidates) {
  std::stable_sort(
      candidates.begin(), candidates.end(),
      [](const StakeCandidate& a, const StakeCandidate& b) { return a.chainage < b.chainage; });
  std::vector<StakeCandidate> kept;
  kept.reserve(candidates.size());
  for (StakeCandidate& candidate : candidates) {
    if (!kept.empty() && candidate.chainage - kept.back().chainage < kStakeCoincidence) {
      if (candidate.rank < kept.back().rank) kept.back() = std::move(candidate);
      continue;
    }
    kept.push_back(std::move(candidate));
  }
  return kept;
}

}  // namespace

double wholeStationCount(const Alignment& alignment, double interval) {
  if (!(interval > 0) || !std::isfinite(interval)) return 0;
  const double count = std::floor(alignment.endChainage() / interval) -
                       std::ceil(alignment.startChainage() / interval) + 1;
  return std::fmax(count, 0.0);
}

std::vector<Stake> stakeOut(const Alignment& alignment, const StakeOptions& options) {
  std::vector<StakeCandidate> candidates;
  candidates.push_back({alignment.startChainage(), "QD", StakeRank::EndPoint});
  const auto& curves = alignment.curves();
  for (std::size_t i = 0; i < curves.size(); ++i) {
    for (const MainPoint& point : curves[i].mainPoints) {
      candidates.push_back(
          {point.chainage, mainPointName(point, curves[i], i), StakeRank::MainPoint});
    }
  }
  addWholeStations(alignment, options.interval, candidates);
  candidates.push_back({alignment.endChainage(), "ZD", StakeRank::EndPoint});

  std::vector<StakeCandidate> kept = withoutCoinciding(std::move(candidates));
  std::vector<Stake> stakes;
  stakes.reserve(kept.size());
  for (StakeCandidate& candidate : kept) {
    const Pose pose = alignment.poseAt(candidate.chainage);
    const PlanePoint left = alignment.pointAt(candidate.chainage, -options.leftOffset);
    const PlanePoint right = alignment.pointAt(candidate.chainage, options.rightOffset);
    stakes.push_back({std::move(candidate.name), candidate.chainage, pose.x, pose.y, pose.azimuth,
                      left.x, left.y, right.x, right.y, alignment.kindAt(candidate.chainage),
                      candidate.rank != StakeRank::WholeStation});
  }
  return stakes;
}

}  // namespace curvestake::road
