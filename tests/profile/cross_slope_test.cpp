#include "profile/cross_slope.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace curvestake::road {
namespace {

// A crowned road of −2 % both sides: side stakes 7.5 m out lie 0.15 m below the centre line;
// a superelevated section (+4 % left, −4 % right) lifts the left edge and drops the right one.
TEST(CrossSlopes, SideElevationFollowsTheSignConvention) {
  const CrossSlopes crown = uniformCrossSlopes({-2, -2});
  EXPECT_NEAR(elevationAtOffset(crown, 500, 100, -7.5), 99.85, 1e-12);
  EXPECT_NEAR(elevationAtOffset(crown, 500, 100, 7.5), 99.85, 1e-12);
  EXPECT_EQ(elevationAtOffset(crown, 500, 100, 0), 100);
  const CrossSlopes banked = uniformCrossSlopes({4, -4});
  EXPECT_NEAR(elevationAtOffset(banked, 0, 100, -5), 100.2, 1e-12);
  EXPECT_NEAR(elevationAtOffset(banked, 0, 100, 5), 99.8, 1e-12);
}

// A superelevation run from the crown (−2 %/−2 %) at 1000 m to full banking (+4 %/−4 %) at
// 1060 m and back to the crown at 1200 m: each side changes linearly, and stays as the first
// and last rows give it beyond them.
TEST(CrossSlopes, LinearChangeBetweenRows) {
  const std::vector<CrossSlopeRow> rows = {{1000, {-2, -2}}, {1060, {4, -4}}, {1200, {-2, -2}}};
  const auto made = makeCrossSlopes(rows);
  ASSERT_TRUE(std::holds_alternative<CrossSlopes>(made));
  const CrossSlopes& slopes = std::get<CrossSlopes>(made);
  struct Case {
    double chainage, left, right;
  };
  for (const Case& c :
       {Case{900, -2, -2}, Case{1000, -2, -2}, Case{1020, 0, -2 - 2.0 / 3}, Case{1030, 1, -3},
        Case{1060, 4, -4}, Case{1130, 1, -3}, Case{1200, -2, -2}, Case{1500, -2, -2}}) {
    const SideSlopes s = slopesAt(slopes, c.chainage);
    EXPECT_NEAR(s.leftPercent, c.left, 1e-12) << c.chainage;
    EXPECT_NEAR(s.rightPercent, c.right, 1e-12) << c.chainage;
  }
}

TEST(CrossSlopes, RefusalsNameTheRow) {
  const std::vector<CrossSlopeRow> backwards = {{1000, {-2, -2}}, {1000, {4, -4}}};
  const auto made = makeCrossSlopes(backwards);
  ASSERT_TRUE(std::holds_alternative<CrossSlopeError>(made));
  EXPECT_EQ(std::get<CrossSlopeError>(made).row, 1u);
  EXPECT_EQ(std::get<CrossSlopeError>(made).message,
            "cross slope row 2: its chainage is not beyond that of row 1; rows must be in order "
            "of increasing chainage");
  EXPECT_TRUE(std::holds_alternative<CrossSlopeError>(makeCrossSlopes({})));
}

}  // namespace
}  // namespace curvestake::road
