#include "profile/profile_stationing.h"

#include <gtest/gtest.h>

#include <variant>

#include "tests/profile/profile_fixture.h"

namespace curvestake::road {
namespace {

Stationing stationing(std::vector<ChainBreak> breaks) {
  return std::get<Stationing>(buildStationing(breaks, 0));
}

// The profile's chainages are those of the drawings; its grades run over the real distance.
// Across the long chain K0+600 = K0+550 the grade line from K0+500 to K0+700 is 250 m long.
TEST(ProfileStationing, GradesRunOverTheContinuousDistance) {
  const ProfileTable broken{{{"", 0, 100}, {"", 500, 110, 4000, 0}, {"", 700, 105}}};
  const auto table = continuousProfileTable(broken, stationing({{600, 550}}));
  ASSERT_TRUE(std::holds_alternative<ProfileTable>(table));
  const ProfileTable& t = std::get<ProfileTable>(table);
  EXPECT_EQ(t.points[2].chainage, 750);
  EXPECT_EQ(t.points[1].name, "K0+500.000");
  const Profile p = testing::profileOrFail(t);
  EXPECT_NEAR(p.grades[1], -5.0 / 250, 1e-12);
}

// A table that runs through a repeated stretch twice: the second K0+560 is the one after the
// break.
TEST(ProfileStationing, TableOrderPicksTheSideOfALongChain) {
  const ProfileTable broken{
      {{"", 0, 100}, {"A", 560, 110, 1000, 0}, {"B", 560, 111, 1000, 0}, {"", 900, 105}}};
  const auto table = continuousProfileTable(broken, stationing({{600, 550}}));
  ASSERT_TRUE(std::holds_alternative<ProfileTable>(table));
  EXPECT_EQ(std::get<ProfileTable>(table).points[1].chainage, 560);
  EXPECT_EQ(std::get<ProfileTable>(table).points[2].chainage, 610);
}

// Both names of a break point are one point of the road with one elevation, and every stake
// of the broken stationing finds its height.
TEST(ProfileStationing, StakesOnBothSidesOfABreakShareTheirHeights) {
  const Stationing s = stationing({{605, 590}, {1000, 1020}});
  const ProfileTable broken{
      {{"", 0, 100}, {"", 400, 108, 8000, 0}, {"", 800, 104, 10000, 0}, {"", 1300, 110}}};
  const Profile p =
      testing::profileOrFail(std::get<ProfileTable>(continuousProfileTable(broken, s)));
  const auto stakes = stationStakes(s, 0, 1295, 20);
  for (const StationStake& stake : stakes)
    ASSERT_TRUE(heightAt(p, stake.continuous).has_value()) << stake.chainage;
  const double back = testing::elevationAt(p, lookupStation(s, 605).on(ChainSide::Back));
  const double ahead = testing::elevationAt(p, lookupStation(s, 590).on(ChainSide::Ahead));
  EXPECT_EQ(back, ahead);
  EXPECT_EQ(testing::elevationAt(p, lookupStation(s, 1000).back),
            testing::elevationAt(p, lookupStation(s, 1020).back));
}

TEST(ProfileStationing, ChainageInAShortChainIsRefused) {
  const ProfileTable broken{{{"", 0, 100}, {"", 620, 110, 4000, 0}, {"", 900, 105}}};
  const auto table = continuousProfileTable(broken, stationing({{600, 650}}));
  ASSERT_TRUE(std::holds_alternative<ProfileError>(table));
  const ProfileError& error = std::get<ProfileError>(table);
  EXPECT_EQ(error.row, 1u);
  EXPECT_EQ(error.message,
            "point K0+620.000: the chainage lies in the short chain K0+600.000 = K0+650.000 and "
            "names no point of the road");
}

}  // namespace
}  // namespace curvestake::road
