// The heights of a 90 km road: a profile of 60 PVIs with R 10 000 m, 10 chain breaks, and a
// table of superelevation runs, asked for at a stake every 5 m with side stakes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <variant>
#include <vector>

#include "alignment/chain_breaks.h"
#include "profile/cross_slope.h"
#include "profile/design_heights.h"
#include "profile/vertical_profile.h"

using namespace curvestake::road;

namespace {

constexpr double kRoadLength = 90000;  // m
constexpr double kStakeInterval = 5;   // m
constexpr int kPvis = 60;
constexpr int kBreaks = 10;

// A fixed linear congruential sequence: the same profile on every run.
struct Sequence {
  std::uint64_t state = 0x2545F4914F6CDD1DULL;
  double next() {  // in [0, 1)
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state >> 11) / 9007199254740992.0;
  }
};

// PVIs evenly spaced, grades of −3 % to +3 %: tangents of at most 300 m on legs of about 1.5 km.
ProfileTable sixtyPvis() {
  Sequence random;
  ProfileTable table;
  const double spacing = kRoadLength / (kPvis + 1);
  double elevation = 100;
  table.points.push_back({"", 0, elevation, 0, 0});
  for (int i = 1; i <= kPvis; ++i) {
    elevation += (random.next() * 0.06 - 0.03) * spacing;
    table.points.push_back({"", i * spacing, elevation, 10000, 0});
  }
  table.points.push_back({"", kRoadLength, elevation + 0.01 * spacing, 0, 0});
  return table;
}

// Long (20 m) and short (30 m) chains in turn, every 8 km.
Stationing tenBreaks() {
  std::vector<ChainBreak> breaks;
  for (int k = 1; k <= kBreaks; ++k) {
    const double back = k * 8000 + 0.5;
    breaks.push_back({back, back + (k % 2 == 1 ? -20 : 30)});
  }
  return std::get<Stationing>(buildStationing(breaks, 0));
}

// A run from the crown to 4 % banking and back at each of 60 curves: 240 rows.
CrossSlopes superelevationRuns() {
  std::vector<CrossSlopeRow> rows;
  const double spacing = kRoadLength / 61;
  for (int i = 1; i <= 60; ++i) {
    const double middle = i * spacing;
    const double banked = i % 2 == 0 ? 4 : -4;
    rows.push_back({middle - 300, {-2, -2}});
    rows.push_back({middle - 240, {banked, -banked}});
    rows.push_back({middle + 240, {banked, -banked}});
    rows.push_back({middle + 300, {-2, -2}});
  }
  return std::get<CrossSlopes>(makeCrossSlopes(rows));
}

void BM_BuildSixtyPviProfile(benchmark::State& state) {
  const ProfileTable table = sixtyPvis();
  for (auto _ : state) benchmark::DoNotOptimize(buildProfile(table));
}
BENCHMARK(BM_BuildSixtyPviProfile)->Unit(benchmark::kMicrosecond);

// What the command does for each stake once it is set out: its three design elevations.
void BM_StakeElevationsEveryFiveMetres(benchmark::State& state) {
  const Profile profile = std::get<Profile>(buildProfile(sixtyPvis()));
  const CrossSlopes slopes = superelevationRuns();
  const StakeOptions options{kStakeInterval, 12.5, 12.5};
  const auto stakes = static_cast<std::int64_t>(kRoadLength / kStakeInterval) + 1;
  for (auto _ : state) {
    double sum = 0;
    for (std::int64_t i = 0; i < stakes; ++i) {
      const StakeElevations z =
          stakeElevations(&profile, slopes, options, static_cast<double>(i) * kStakeInterval);
      sum += z.z + z.leftZ + z.rightZ;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * stakes);
}
BENCHMARK(BM_StakeElevationsEveryFiveMetres)->Unit(benchmark::kMillisecond);

// Each stake's broken chainage, as every output shows it.
void BM_BrokenChainageEveryFiveMetres(benchmark::State& state) {
  const Stationing stationing = tenBreaks();
  const auto stakes = static_cast<std::int64_t>(kRoadLength / kStakeInterval) + 1;
  for (auto _ : state) {
    double sum = 0;
    for (std::int64_t i = 0; i < stakes; ++i) {
      sum += stationAt(stationing, static_cast<double>(i) * kStakeInterval).chainage;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * stakes);
}
BENCHMARK(BM_BrokenChainageEveryFiveMetres)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
