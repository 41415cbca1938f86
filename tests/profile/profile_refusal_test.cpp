#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "profile/vertical_profile.h"
#include "tests/profile/profile_fixture.h"

namespace curvestake::road {
namespace {

TEST(ProfileRefusals, NameThePoint) {
  struct Case {
    const char* what;
    ProfileTable table;
    std::size_t row;
    const char* words;
  };
  const Case cases[] = {
      {"one point", {{{"QD", 0, 10}}}, 0, "needs a start point and an end point"},
      {"out of order",
       {{{"QD", 0, 10}, {"A", 300, 16, 1000, 0}, {"B", 250, 12, 1000, 0}, {"ZD", 900, 10}}},
       2,
       "PVI B: its chainage is not beyond that of PVI A"},
      {"same chainage", {{{"QD", 0, 10}, {"ZD", 0, 12}}}, 1, "the end point: its chainage"},
      {"no curve where the grade changes",
       {{{"QD", 0, 10}, {"A", 300, 16}, {"ZD", 900, 10}}},
       1,
       "PVI A: the grade changes by -3.000 % but the point has no vertical curve"},
      {"negative radius",
       {{{"QD", 0, 10}, {"A", 300, 16, -500, 0}, {"ZD", 900, 10}}},
       1,
       "PVI A: the radius must be"},
      {"overlapping curves",
       {{{"QD", 0, 10}, {"A", 300, 16, 5000, 0}, {"B", 500, 12, 20000, 0}, {"ZD", 900, 14}}},
       2,
       "PVI B: its vertical curve overlaps that of PVI A by 150.000 m"},
      {"curve before the start",
       {{{"QD", 0, 10}, {"", 50, 11, 10000, 0}, {"ZD", 900, 10}}},
       1,
       "PVI 1: its vertical curve (T = 105.882 m) starts 55.882 m before the start point"},
      {"curve past the end",
       {{{"QD", 0, 10}, {"A", 800, 18, 30000, 0}, {"ZD", 900, 18}}},
       1,
       "PVI A: its vertical curve (T = 150.000 m) ends 50.000 m past the end point"},
      {"R and L disagree",
       {{{"QD", 0, 10}, {"A", 300, 16, 1000, 50}, {"ZD", 900, 10}}},
       1,
       "PVI A: the curve length L = 50.000 m does not agree with R·|ω| = 30.000 m"},
      {"not finite", {{{"QD", 0, 10}, {"ZD", 900, NAN}}}, 1, "the end point: the elevation"},
  };
  for (const Case& c : cases) {
    const auto built = buildProfile(c.table);
    ASSERT_TRUE(std::holds_alternative<ProfileError>(built)) << c.what;
    const ProfileError& error = std::get<ProfileError>(built);
    EXPECT_EQ(error.row, c.row) << c.what;
    EXPECT_NE(error.message.find(c.words), std::string::npos) << c.what << ": " << error.message;
  }
}

// A straight run split by a PVI whose grades differ only by the rounding of its elevations
// needs no curve; R and L that agree as tables round them are taken.
TEST(ProfileRefusals, RoundingIsNoRefusal) {
  const auto straight = buildProfile({{{"QD", 0, 10}, {"A", 300, 16.001}, {"ZD", 900, 28}}});
  ASSERT_TRUE(std::holds_alternative<Profile>(straight));
  EXPECT_EQ(std::get<Profile>(straight).curves[0].shape, CurveShape::None);
  EXPECT_EQ(std::get<Profile>(straight).curves[0].length, 0);
  const auto both = buildProfile({{{"QD", 0, 10}, {"A", 300, 16, 1000, 30.2}, {"ZD", 900, 10}}});
  ASSERT_TRUE(std::holds_alternative<Profile>(both));
  EXPECT_NEAR(std::get<Profile>(both).curves[0].length, 30, 1e-9);  // R governs
}

TEST(ProfileRefusals, StakesOutsideTheProfile) {
  const Profile p = testing::profileOrFail({{{"QD", 100, 10}, {"ZD", 900, 18}}});
  EXPECT_FALSE(heightAt(p, 99.9).has_value());
  EXPECT_FALSE(heightAt(p, 900.01).has_value());
  EXPECT_FALSE(heightAt(p, NAN).has_value());
  // A millimetre beyond either end still takes its height from the grade line.
  EXPECT_NEAR(heightAt(p, 900.0005)->elevation, 18.000005, 1e-9);
  EXPECT_FALSE(coverageError(p, 100, 900).has_value());
  const auto early = coverageError(p, 50, 900);
  ASSERT_TRUE(early.has_value());
  EXPECT_EQ(early->pointName, "the start point");
  EXPECT_NE(early->message.find("starts 50.000 m after the first stake"), std::string::npos)
      << early->message;
  const auto late = coverageError(p, 100, 1000);
  ASSERT_TRUE(late.has_value());
  EXPECT_EQ(late->row, 1u);
  EXPECT_NE(late->message.find("ends 100.000 m before the last stake"), std::string::npos);
}

}  // namespace
}  // namespace curvestake::road
