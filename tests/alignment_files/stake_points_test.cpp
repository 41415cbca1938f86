#include "alignment_files/stake_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "alignment/alignment.h"
#include "alignment/chain_breaks.h"
#include "alignment/stake_out.h"
#include "alignment_files/controller_csv.h"
#include "alignment_files/landxml.h"
#include "files_fixture.h"

namespace curvestake::road {
namespace {

// The realistic road with the long chain K1+250 = K1+230: the stretch K1+230 to K1+250 is
// stationed twice, staked every 20 m with side stakes 5 m out.
struct LongChainRoad {
  Alignment alignment;
  StakeOptions options{20, 5, 5};
  StationedStakes staked;
};

LongChainRoad longChainRoad() {
  auto built = Alignment::build(test::realisticTable());
  const std::vector<ChainBreak> breaks = {{1250, 1230}};
  auto stationing = buildStationing(breaks, 0);
  LongChainRoad road{std::get<Alignment>(std::move(built)), {20, 5, 5}, {}};
  road.staked = stakeOut(road.alignment, road.options, std::get<Stationing>(stationing));
  return road;
}

std::vector<std::string> namesOf(const std::vector<StakePoint>& points) {
  std::vector<std::string> names;
  for (const StakePoint& point : points) names.push_back(point.name);
  return names;
}

// The first stake of a station keeps its name; a later one takes "_2" before the side letter.
TEST(StakePointNames, TheRepeatedStretchOfALongChainGetsSuffixedNames) {
  const LongChainRoad road = longChainRoad();
  const std::vector<std::string> names = namesOf(stakePoints(road.staked.stakes, road.options));
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
      << "every point name once";
  // In road order: K1+240 before the break, the break as K1+250 and K1+230, K1+240 again.
  const std::vector<std::string> expected = {
      "K1+240C", "K1+240L",   "K1+240R",   "K1+250C",   "K1+250L", "K1+250R", "K1+230C", "K1+230L",
      "K1+230R", "K1+240_2C", "K1+240_2L", "K1+240_2R", "K1+260C", "K1+260L", "K1+260R"};
  const auto first = std::find(names.begin(), names.end(), "K1+240C");
  ASSERT_LE(first + static_cast<std::ptrdiff_t>(expected.size()), names.end());
  EXPECT_EQ(std::vector<std::string>(first, first + static_cast<std::ptrdiff_t>(expected.size())),
            expected);

  // The controller's file and LandXML's CgPoints name the points so.
  const std::string csv = writeControllerCsv(road.staked.stakes, road.options);
  const std::string xml = writeLandXml(road.alignment, road.staked.stakes, road.options);
  for (const std::string name : {"K1+240C", "K1+240_2C", "K1+240_2R"}) {
    EXPECT_NE(csv.find("\n" + name + ","), std::string::npos) << name;
    EXPECT_NE(xml.find("name=\"" + name + "\""), std::string::npos) << name;
  }
}

// Stakes under a millimetre apart round to one station; the third such takes "_3". A centre
// only list (no offsets) suffixes just the centre.
TEST(StakePointNames, StakesThatRoundToOneStationAreNumberedInOrder) {
  const auto stake = [](double chainage) {
    return Stake{"", chainage, 1, 2, 0, 0, 0, 0, 0, ElementKind::Line, false};
  };
  const std::vector<Stake> stakes = {stake(20.0001), stake(20.0004), stake(20.0002), stake(40)};
  EXPECT_EQ(namesOf(stakePoints(stakes, StakeOptions{})),
            (std::vector<std::string>{"K0+020C", "K0+020_2C", "K0+020_3C", "K0+040C"}));
}

}  // namespace
}  // namespace curvestake::road
