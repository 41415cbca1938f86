// Published worked examples of vertical curves; the start and end points are placed on the
// example's grade lines, away from its curve.
#include <gtest/gtest.h>

#include "profile/vertical_profile.h"
#include "tests/profile/profile_fixture.h"

namespace curvestake::road {
namespace {

using testing::elevationAt;
using testing::profileOrFail;

struct At {
  double chainage;
  double elevation;
};

// A Chinese road-design exam problem: a mountain second-class road, PVI K5+030 at 427.68 m,
// i1 = +5 %, i2 = −4 %, R = 2000 m. Published: convex, L = 180 m, T = 90 m, E = 2.03 m, curve
// from K4+940 (423.18 m) to K5+120; design elevations K5+000 425.28, K5+010 425.45(5),
// K5+080 425.28, K5+100 424.78. The highest point x = R·i1 = 100 m past the start, at
// 423.18 + R·i1²/2 = 425.68 m.
TEST(VerticalCurveExamples, ConvexCurveOfAnExamProblem) {
  const Profile p = profileOrFail({{
      {"QD", 4900, 421.18},
      {"BPD1", 5030, 427.68, 2000, 0},
      {"ZD", 5200, 420.88},
  }});
  ASSERT_EQ(p.curves.size(), 1u);
  const VerticalCurve& c = p.curves[0];
  EXPECT_EQ(c.name, "BPD1");
  EXPECT_EQ(c.shape, CurveShape::Convex);
  EXPECT_NEAR(c.gradeIn, 0.05, 1e-12);
  EXPECT_NEAR(c.gradeOut, -0.04, 1e-12);
  EXPECT_NEAR(c.omega, -0.09, 1e-12);
  EXPECT_NEAR(c.radius, 2000, 1e-9);
  EXPECT_NEAR(c.length, 180, 1e-9);
  EXPECT_NEAR(c.tangent, 90, 1e-9);
  EXPECT_NEAR(c.external, 2.025, 1e-9);
  EXPECT_NEAR(c.start.chainage, 4940, 1e-9);
  EXPECT_NEAR(c.start.elevation, 423.18, 1e-9);
  EXPECT_NEAR(c.end.chainage, 5120, 1e-9);
  EXPECT_NEAR(c.end.elevation, 424.08, 1e-9);
  ASSERT_TRUE(c.extreme.has_value());
  EXPECT_NEAR(c.extreme->chainage, 5040, 1e-9);
  EXPECT_NEAR(c.extreme->elevation, 425.68, 1e-9);
  for (const At at : {At{5000, 425.28}, At{5010, 425.455}, At{5080, 425.28}, At{5100, 424.78},
                      At{5030, 427.68 - 2.025}}) {
    EXPECT_NEAR(elevationAt(p, at.chainage), at.elevation, 1e-9) << at.chainage;
  }
}

// A road-design textbook exercise (纵断面设计 3-9): PVI K25+460 at 780.72 m, i1 = 0.8 %,
// i2 = 5 %, R = 5000 m. Published: concave, L = 210 m, T = 105 m, E = 1.10 m. The elevations
// asked for (curve start, K25+400, K25+460, K25+500, curve end) are worked here by the
// textbook's method: grade-line elevation plus x²/2R from the nearer curve end.
TEST(VerticalCurveExamples, ConcaveCurveOfATextbookExercise) {
  const Profile p = profileOrFail({{
      {"", 25300, 780.72 - 0.008 * 160},
      {"", 25460, 780.72, 5000, 0},
      {"", 25700, 780.72 + 0.05 * 240},
  }});
  const VerticalCurve& c = p.curves.at(0);
  EXPECT_EQ(c.name, "PVI 1");
  EXPECT_EQ(c.shape, CurveShape::Concave);
  EXPECT_NEAR(c.length, 210, 1e-9);
  EXPECT_NEAR(c.tangent, 105, 1e-9);
  EXPECT_NEAR(c.external, 1.1025, 1e-9);
  EXPECT_FALSE(c.extreme.has_value());  // both grades rise: the lowest point is the start
  for (const At at : {At{25355, 779.88}, At{25400, 780.24 + 0.2025}, At{25460, 781.8225},
                      At{25500, 782.72 + 0.4225}, At{25565, 785.97}}) {
    EXPECT_NEAR(elevationAt(p, at.chainage), at.elevation, 1e-9) << at.chainage;
  }
}

// A highway-engineering example given by its length: a crest curve of L = 2170 m joining +3 %
// and −4 %, PVI at 34 560 m and 250 m. Published: PVC 33 475 m at 217.45 m, PVT 35 645 m at
// 206.60 m, the highest point 930 m past the PVC at 231.40 m, and the elevation of every
// 100 m station to the centimetre. The profile starts and ends on the curve's own ends.
TEST(VerticalCurveExamples, CrestCurveGivenByItsLength) {
  const Profile p = profileOrFail({{
      {"PVC", 33475, 217.45},
      {"PVI", 34560, 250, 0, 2170},
      {"PVT", 35645, 206.60},
  }});
  const VerticalCurve& c = p.curves.at(0);
  EXPECT_NEAR(c.radius, 2170 / 0.07, 1e-6);
  EXPECT_NEAR(c.start.chainage, 33475, 1e-9);
  EXPECT_NEAR(c.end.elevation, 206.60, 1e-9);
  ASSERT_TRUE(c.extreme.has_value());
  EXPECT_NEAR(c.extreme->chainage, 33475 + 930, 1e-9);
  EXPECT_NEAR(c.extreme->elevation, 231.40, 0.5e-2);
  const double published[] = {218.19, 220.95, 223.38, 225.50, 227.29, 228.75, 229.90, 230.72,
                              231.22, 231.40, 231.25, 230.79, 230.00, 228.88, 227.45, 225.69,
                              223.61, 221.21, 218.48, 215.43, 212.06, 208.37};
  for (std::size_t i = 0; i < std::size(published); ++i) {
    const double station = 33500 + 100.0 * static_cast<double>(i);
    EXPECT_NEAR(elevationAt(p, station), published[i], 0.5e-2) << station;
  }
}

// A surveyor's worked answer in feet (the engine has no unit of its own): PVC 0+00 at
// 1067.29, PVI 2+50 at 1070.64, PVT 5+00 at 1066.215; elevations 1068.32, 1068.726, 1068.511,
// 1067.674 at stations 1..4, 1068.696 under the PVI, the high point at 2+15.43, 1068.733.
TEST(VerticalCurveExamples, CrestCurveInFeet) {
  const Profile p = profileOrFail({{
      {"", 0, 1067.29},
      {"", 250, 1070.64, 0, 500},
      {"", 500, 1066.215},
  }});
  for (const At at : {At{100, 1068.32}, At{200, 1068.726}, At{250, 1068.696}, At{300, 1068.511},
                      At{400, 1067.674}, At{500, 1066.215}}) {
    EXPECT_NEAR(elevationAt(p, at.chainage), at.elevation, 0.5e-2) << at.chainage;
  }
  const VerticalCurve& c = p.curves.at(0);
  ASSERT_TRUE(c.extreme.has_value());
  EXPECT_NEAR(c.extreme->chainage, 215.43, 0.5e-2);
  EXPECT_NEAR(c.extreme->elevation, 1068.733, 0.5e-3);
}

}  // namespace
}  // namespace curvestake::road
