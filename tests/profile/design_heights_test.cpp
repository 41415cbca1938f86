#include "profile/design_heights.h"

#include <gtest/gtest.h>

#include <cmath>

#include "profile_fixture.h"

namespace curvestake::road {
namespace {

// A crest by hand: +2 % up to the PVI at 200 m (104 m), −2 % after it, R = 5000 m. Then
// ω = −0.04, L = 200 m, T = 100 m, E = T²/2R = 1 m: the curve runs from 100 m to 300 m and passes
// 1 m below the PVI; at 150 m it lies x²/2R = 0.25 m below the incoming grade line (103 m).
Profile crest() {
  return testing::profileOrFail(
      ProfileTable{{{"", 0, 100, 0, 0}, {"", 200, 104, 5000, 0}, {"", 400, 100, 0, 0}}});
}

// Left side −2 % (falling away), right side +4 % (rising away), as on a curve banked left.
TEST(DesignHeights, CentreFromTheProfileSidesFromTheCrossSlope) {
  const Profile profile = crest();
  const CrossSlopes slopes = uniformCrossSlopes({-2, 4});
  struct Case {
    double chainage, offset, elevation;
  };
  for (const Case& c : {Case{50, 0, 101}, Case{150, 0, 102.75}, Case{200, 0, 103},
                        Case{200, -7.5, 102.85}, Case{200, 5, 103.2}, Case{350, 10, 101.4}}) {
    EXPECT_NEAR(designElevation(&profile, slopes, c.chainage, c.offset), c.elevation, 1e-9)
        << c.chainage << " " << c.offset;
  }
  const StakeElevations stake = stakeElevations(&profile, slopes, {20, 7.5, 5}, 200);
  EXPECT_NEAR(stake.z, 103, 1e-9);
  EXPECT_NEAR(stake.leftZ, 102.85, 1e-9);  // the left offset is a distance, measured leftwards
  EXPECT_NEAR(stake.rightZ, 103.2, 1e-9);
}

TEST(DesignHeights, NoneWithoutAProfileOrOutsideIt) {
  const Profile profile = crest();
  const CrossSlopes slopes = uniformCrossSlopes({-2, -2});
  EXPECT_TRUE(std::isnan(designElevation(nullptr, slopes, 200, 0)));
  EXPECT_TRUE(std::isnan(designElevation(&profile, slopes, 400.01, 0)));
  EXPECT_TRUE(std::isnan(designElevation(&profile, slopes, -0.01, 3)));
  for (const StakeElevations& stake : {stakeElevations(nullptr, slopes, {20, 5, 5}, 200),
                                       stakeElevations(&profile, slopes, {20, 5, 5}, 401)}) {
    EXPECT_TRUE(std::isnan(stake.z) && std::isnan(stake.leftZ) && std::isnan(stake.rightZ));
  }
}

}  // namespace
}  // namespace curvestake::road
