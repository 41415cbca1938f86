// Properties every profile has, on a profile of convex and concave curves given by R and by L,
// one of them ending where the next begins.
#include <gtest/gtest.h>

#include <cmath>

#include "profile/vertical_profile.h"
#include "tests/profile/profile_fixture.h"

namespace curvestake::road {
namespace {

using testing::profileOrFail;

ProfileTable mixedTable() {
  return {{
      {"QD", 1000, 100},
      {"A", 1300, 109, 6000, 0},    // +3 % → −1.5 %: convex, L = 270
      {"B", 1700, 103, 0, 180},     // → +2 %: concave by its length
      {"C", 2000, 109, 15000, 0},   // → −0.4 %: convex, L = 360, touching D's curve
      {"D", 2360, 107.56, 0, 360},  // → +1.2 %: concave, L = 360
      {"ZD", 2700, 111.64},
  }};
}

// Elevation and grade run on without a step through every curve end.
TEST(ProfileProperties, ElevationAndGradeAreContinuousAtEveryCurveEnd) {
  const Profile p = profileOrFail(mixedTable());
  constexpr double h = 1e-7;
  for (const VerticalCurve& c : p.curves) {
    for (double at : {c.start.chainage, c.end.chainage}) {
      const auto before = heightAt(p, at - h);
      const auto after = heightAt(p, at + h);
      ASSERT_TRUE(before && after) << c.name;
      EXPECT_NEAR(before->elevation, after->elevation, 1e-8) << c.name << " at " << at;
      EXPECT_NEAR(before->grade, after->grade, 1e-9) << c.name << " at " << at;
    }
    EXPECT_NEAR(heightAt(p, c.start.chainage)->elevation, c.start.elevation, 1e-9) << c.name;
    EXPECT_NEAR(heightAt(p, c.end.chainage)->elevation, c.end.elevation, 1e-9) << c.name;
    EXPECT_NEAR(heightAt(p, c.start.chainage)->grade, c.gradeIn, 1e-12) << c.name;
    EXPECT_NEAR(heightAt(p, c.end.chainage)->grade, c.gradeOut, 1e-12) << c.name;
  }
}

// The curve departs from each grade line by the same x²/2R at the same distance from its ends,
// so the road under the PVI lies E from it, and the grade under the PVI is (i1 + i2)/2.
TEST(ProfileProperties, CurvesAreSymmetricAboutThePvi) {
  const Profile p = profileOrFail(mixedTable());
  for (const VerticalCurve& c : p.curves) {
    const double sign = c.shape == CurveShape::Convex ? -1 : 1;
    for (double d = 0; d <= c.tangent; d += c.tangent / 7) {
      const double before =
          heightAt(p, c.pvi.chainage - d)->elevation - (c.pvi.elevation - c.gradeIn * d);
      const double after =
          heightAt(p, c.pvi.chainage + d)->elevation - (c.pvi.elevation + c.gradeOut * d);
      const double x = c.tangent - d;
      EXPECT_NEAR(before, sign * x * x / (2 * c.radius), 1e-9) << c.name << " d " << d;
      EXPECT_NEAR(after, before, 1e-9) << c.name << " d " << d;
    }
    EXPECT_NEAR(heightAt(p, c.pvi.chainage)->elevation, c.pvi.elevation + sign * c.external, 1e-9);
    EXPECT_NEAR(heightAt(p, c.pvi.chainage)->grade, (c.gradeIn + c.gradeOut) / 2, 1e-12);
    EXPECT_NEAR(c.length, c.radius * std::fabs(c.omega), 1e-9);
  }
}

// The grade is the slope of the elevation everywhere, on the grade lines and on the curves.
TEST(ProfileProperties, GradeIsTheSlopeOfTheElevation) {
  const Profile p = profileOrFail(mixedTable());
  constexpr double h = 1e-3;
  for (double s = 1000 + h; s < 2700 - h; s += 13.1) {
    const double slope = (heightAt(p, s + h)->elevation - heightAt(p, s - h)->elevation) / (2 * h);
    EXPECT_NEAR(heightAt(p, s)->grade, slope, 1e-8) << s;
  }
}

TEST(ProfileProperties, ElementsOfTheMixedProfile) {
  const Profile p = profileOrFail(mixedTable());
  ASSERT_EQ(p.curves.size(), 4u);
  EXPECT_EQ(p.curves[0].shape, CurveShape::Convex);
  EXPECT_NEAR(p.curves[0].length, 270, 1e-9);
  EXPECT_EQ(p.curves[1].shape, CurveShape::Concave);
  EXPECT_NEAR(p.curves[1].radius, 180 / 0.035, 1e-9);
  ASSERT_TRUE(p.curves[1].extreme.has_value());  // −1.5 % → +2 %: the lowest point inside
  EXPECT_NEAR(p.curves[1].extreme->chainage, 1610 + 180 * 0.015 / 0.035, 1e-9);
  EXPECT_NEAR(p.curves[2].end.chainage, p.curves[3].start.chainage, 1e-9);
  ASSERT_TRUE(p.curves[3].extreme.has_value());
  EXPECT_NEAR(p.curves[3].extreme->chainage, 2180 + 360 * 0.004 / 0.016, 1e-9);
}

}  // namespace
}  // namespace curvestake::road
