#include "alignment/chain_breaks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "alignment/alignment.h"
#include "road_text/chainage_text.h"

namespace curvestake::road {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::string equationText(std::size_t index, const ChainBreak& b) {
  return "break " + std::to_string(index + 1) + " (" + chainageText(b.back) + " = " +
         chainageText(b.ahead) + ")";
}

// Zone k of a stationing: the broken chainages it spans and what turns them into continuous
// ones (continuous = broken + offset).
struct Zone {
  double lowest;   // m, broken; −∞ for zone 0
  double highest;  // m, broken; +∞ for the last zone
  double offset;   // m
};

Zone zoneOf(const Stationing& s, std::size_t k) {
  const auto& b = s.breaks;
  Zone zone{-kInfinity, kInfinity, 0};
  if (k > 0) {
    zone.lowest = b[k - 1].ahead;
    zone.offset = b[k - 1].continuous - b[k - 1].ahead;
  }
  if (k < b.size()) zone.highest = b[k].back;
  return zone;
}

}  // namespace

std::variant<Stationing, ChainBreakError> buildStationing(std::span<const ChainBreak> breaks,
                                                          double startChainage) {
  Stationing stationing;
  stationing.startChainage = startChainage;
  stationing.breaks.reserve(breaks.size());
  double offset = 0;  // continuous − broken in the zone being walked
  for (std::size_t i = 0; i < breaks.size(); ++i) {
    const ChainBreak& b = breaks[i];
    const auto refuse = [&](const std::string& why) {
      return ChainBreakError{i, equationText(i, b) + ": " + why};
    };
    if (!std::isfinite(b.back) || !std::isfinite(b.ahead)) {
      return ChainBreakError{i, "break " + std::to_string(i + 1) + ": a chainage is not a number"};
    }
    if (i == 0 && b.back < startChainage) {
      return refuse("lies before the start of the road at " + chainageText(startChainage));
    }
    if (i > 0) {
      const ChainBreak& before = breaks[i - 1];
      if (b.back <= before.back) return refuse("is not after " + equationText(i - 1, before));
      // Meeting ranges would give one chainage to points in zones that are not neighbours.
      if (std::min(b.back, b.ahead) <= std::max(before.back, before.ahead)) {
        return refuse("overlaps " + equationText(i - 1, before) +
                      ": the chainages that one break repeats or skips must lie wholly beyond "
                      "the other's");
      }
    }
    stationing.breaks.push_back({b.back, b.ahead, b.back + offset});
    offset += b.back - b.ahead;
  }
  return stationing;
}

Station stationAt(const Stationing& stationing, double continuous) {
  const auto& b = stationing.breaks;
  const auto after = std::upper_bound(
      b.begin(), b.end(), continuous,
      [](double value, const PlacedBreak& placed) { return value < placed.continuous; });
  const auto zone = static_cast<std::size_t>(after - b.begin());
  return {continuous - zoneOf(stationing, zone).offset, zone};
}

StationLookup lookupStation(const Stationing& stationing, double brokenChainage) {
  // Not a chainage at all: it stays what it is, for the caller's own check of numbers.
  if (std::isnan(brokenChainage)) return {StationMatch::Unique, kNaN, kNaN, 0};
  const std::size_t zoneCount = stationing.breaks.size() + 1;
  // The rule of buildStationing leaves at most two zones, and neighbours, to hold a chainage.
  std::size_t found[2] = {0, 0};
  std::size_t count = 0;
  for (std::size_t k = 0; k < zoneCount && count < 2; ++k) {
    const Zone zone = zoneOf(stationing, k);
    if (brokenChainage >= zone.lowest && brokenChainage <= zone.highest) found[count++] = k;
  }
  if (count == 0) {
    std::size_t gap = 0;
    for (std::size_t i = 0; i < stationing.breaks.size(); ++i) {
      const PlacedBreak& b = stationing.breaks[i];
      if (brokenChainage > b.back && brokenChainage < b.ahead) gap = i;
    }
    return {StationMatch::InGap, kNaN, kNaN, gap};
  }
  const double first = brokenChainage + zoneOf(stationing, found[0]).offset;
  if (count == 1) return {StationMatch::Unique, first, first, 0};
  const double second = brokenChainage + zoneOf(stationing, found[1]).offset;
  // A break of zero length puts its own chainage in both zones at one point.
  if (second == first) return {StationMatch::Unique, first, first, 0};
  return {StationMatch::Ambiguous, first, second, found[0]};
}

double totalChainBreak(const Stationing& stationing) {
  return zoneOf(stationing, stationing.breaks.size()).offset;
}

std::vector<StationStake> stationStakes(const Stationing& stationing, double fromContinuous,
                                        double toContinuous, double interval) {
  std::vector<StationStake> stakes;
  const bool wholeStations = interval > 0 && std::isfinite(interval);
  const std::size_t zoneCount = stationing.breaks.size() + 1;
  for (std::size_t k = 0; k < zoneCount; ++k) {
    const Zone zone = zoneOf(stationing, k);
    if (wholeStations) {
      const double lowest = std::max(zone.lowest, fromContinuous - zone.offset);
      const double highest = std::min(zone.highest, toContinuous - zone.offset);
      if (!std::isfinite(lowest) || !std::isfinite(highest)) continue;
      // Each station is m·interval, never a running sum, as along a road without breaks. Past
      // 2^53 a double no longer counts by one: stop there rather than loop for ever.
      for (double m = std::ceil(lowest / interval); m * interval <= highest && m + 1 != m; ++m) {
        const double chainage = m * interval;
        if (chainage < lowest) continue;
        if (chainage - zone.lowest < kStakeCoincidence) continue;   // the break before
        if (zone.highest - chainage < kStakeCoincidence) continue;  // the break after
        stakes.push_back({chainage + zone.offset, chainage, k, StationStakeKind::Whole});
      }
    }
    if (k < stationing.breaks.size()) {
      const PlacedBreak& b = stationing.breaks[k];
      if (b.continuous >= fromContinuous && b.continuous <= toContinuous) {
        stakes.push_back({b.continuous, b.back, k, StationStakeKind::BreakBack});
        stakes.push_back({b.continuous, b.ahead, k + 1, StationStakeKind::BreakAhead});
      }
    }
  }
  return stakes;
}

double wholeStationCount(const Stationing& stationing, double fromContinuous, double toContinuous,
                         double interval) {
  if (!(interval > 0) || !std::isfinite(interval)) return 0;
  double count = 0;
  for (std::size_t k = 0; k <= stationing.breaks.size(); ++k) {
    const Zone zone = zoneOf(stationing, k);
    const double lowest = std::max(zone.lowest, fromContinuous - zone.offset);
    const double highest = std::min(zone.highest, toContinuous - zone.offset);
    if (!std::isfinite(lowest) || !std::isfinite(highest)) continue;
    count += std::fmax(std::floor(highest / interval) - std::ceil(lowest / interval) + 1, 0.0);
  }
  return count;
}

}  // namespace curvestake::road
