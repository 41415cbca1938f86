// The curve elements of the JD method against published worked examples and the textbook's
// closed forms for symmetric transitions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/alignment/alignment_fixture.h"

using namespace curvestake::road;
using namespace curvestake::road::testing;

namespace {

struct Direction {
  double cosA, sinA;
  explicit Direction(double azimuth) : cosA(std::cos(azimuth)), sinA(std::sin(azimuth)) {}
};

// Start, one JD and end: the JD `toJd` m from the start on azimuth `azimuthIn`, the end
// `fromJd` m from the JD on azimuthIn + `deflection` (positive: a right turn).
DesignTable oneJd(double azimuthIn, double deflection, double toJd, double fromJd, double radius,
                  double lsIn, double lsOut, double startX = 0, double startY = 0) {
  const Direction in(azimuthIn), out(azimuthIn + deflection);
  const double jdX = startX + toJd * in.cosA, jdY = startY + toJd * in.sinA;
  return {{{"QD", startX, startY, 0, 0, 0},
           {"JD1", jdX, jdY, radius, lsIn, lsOut},
           {"ZD", jdX + fromJd * out.cosA, jdY + fromJd * out.sinA, 0, 0, 0}}};
}

const MainPoint& mainPoint(const CurveElements& curve, const std::string& code) {
  for (const MainPoint& p : curve.mainPoints) {
    if (p.code == code) return p;
  }
  ADD_FAILURE() << "no " << code;
  return curve.mainPoints.front();
}

}  // namespace

// Exam problem (zixin.com.cn doc 4107788): JD at K5+119.99, right angle 136°24′ so α = 43°36′,
// R = 300 m: T = 119.99, L = 228.29, E = 23.11, D = 11.69; ZY K5+000, QZ K5+114.14, YZ K5+228.29.
TEST(JdMethod, CircularCurveExamProblem) {
  const double alpha = (43 + 36.0 / 60) * kDegree;
  const Alignment a = buildOrFail(oneJd(0.3, alpha, 500, 500, 300, 0, 0), 5119.99 - 500);
  ASSERT_EQ(a.curves().size(), 1u);
  const CurveElements& c = a.curves()[0];
  constexpr double kPrinted = 0.005;  // two decimals
  EXPECT_EQ(c.turn, Turn::Right);
  EXPECT_NEAR(c.tIn, 119.99, kPrinted);
  EXPECT_NEAR(c.tOut, 119.99, kPrinted);
  EXPECT_NEAR(c.curveLength, 228.29, kPrinted);
  EXPECT_NEAR(c.external, 23.11, kPrinted);
  EXPECT_NEAR(c.difference, 11.69, kPrinted);
  ASSERT_EQ(c.mainPoints.size(), 3u);
  EXPECT_EQ(c.mainPoints[0].code, "ZY");
  EXPECT_EQ(c.mainPoints[1].code, "QZ");
  EXPECT_EQ(c.mainPoints[2].code, "YZ");
  EXPECT_NEAR(c.mainPoints[0].chainage, 5000.00, kPrinted);
  EXPECT_NEAR(c.mainPoints[1].chainage, 5114.14, 2 * kPrinted);  // printed from a rounded L/2
  EXPECT_NEAR(c.mainPoints[2].chainage, 5228.29, kPrinted);
}

// A curve from a published line-element table of a calculator program (360docs.net doc
// 7419318468): ZH K8+552.052 at (39025.584, 70901.283) on azimuth 257.8746719°, a 200 m
// transition to R = 1800 m turning right, HY K8+752.052 at (38987.2071, 70705.0275) on
// 261.0577708°, 1148.361 m of arc, YH K9+900.413 at (39170.3263, 69590.9925) on 297.6112367°,
// a 200 m exit transition. The JD is put where the textbook series (exact here to 1e-8 m) put
// it; the engine must then land on the published HY and YH.
TEST(JdMethod, PublishedLineElementTable) {
  const double r = 1800, ls = 200, arc = 1148.361;
  const double azimuthIn = 257.8746719 * kDegree;
  const double alpha = ls / r + arc / r;
  const double p = ls * ls / (24 * r) - std::pow(ls, 4) / (2688 * std::pow(r, 3));
  const double q = ls / 2 - std::pow(ls, 3) / (240 * r * r);
  const double t = q + (r + p) * std::tan(alpha / 2);
  const Direction in(azimuthIn);
  const double lead = 300;  // m of straight before ZH and after HZ
  const DesignTable table = oneJd(azimuthIn, alpha, t + lead, t + lead, r, ls, ls,
                                  39025.584 - lead * in.cosA, 70901.283 - lead * in.sinA);
  const Alignment a = buildOrFail(table, 8552.052 - lead);
  const CurveElements& c = a.curves().at(0);
  constexpr double kPublished = 1.5e-3;  // ZH printed to the millimetre
  const MainPoint& hy = mainPoint(c, "HY");
  EXPECT_NEAR(hy.chainage, 8752.052, 1e-6);
  EXPECT_NEAR(hy.x, 38987.2071, kPublished);
  EXPECT_NEAR(hy.y, 70705.0275, kPublished);
  const MainPoint& yh = mainPoint(c, "YH");
  EXPECT_NEAR(yh.chainage, 9900.413, 1e-6);
  EXPECT_NEAR(yh.x, 39170.3263, kPublished);
  EXPECT_NEAR(yh.y, 69590.9925, kPublished);
  EXPECT_NEAR(a.poseAt(8752.052).azimuth, 261.0577708 * kDegree, 1e-9);
  EXPECT_NEAR(a.poseAt(9900.413).azimuth, 297.6112367 * kDegree, 1e-9);
}

// Sample spiral curve data of a state highway plan (nh.gov/dot/cadd/microstation/
// spiral-curve-data.htm, feet): Δ = 77°47′44.8″ RT, Rc = 300.00, Ls = 200.00 (θs = 19°05′54.9″):
// Ts = 346.15, Es = 92.58, Lc = 207.34, P = 5.53, K = 99.63, Xc = 197.79, Yc = 22.05,
// long tangent LT = 134.12, short tangent ST = 67.38, long chord LC = 199.01. A sharp transition:
// the two-term formulas would put Xc 0.011 ft short, past the printed rounding.
TEST(JdMethod, PublishedSpiralCurveData) {
  const double delta = (77 + 47.0 / 60 + 44.8 / 3600) * kDegree;
  const double azimuthIn = 0.25;
  const DesignTable table = oneJd(azimuthIn, delta, 800, 800, 300, 200, 200);
  const Alignment a = buildOrFail(table);
  const CurveElements& c = a.curves().at(0);
  constexpr double kPrinted = 0.005;
  EXPECT_NEAR(c.betaIn, (19 + 5.0 / 60 + 54.9 / 3600) * kDegree, 1e-6);
  EXPECT_NEAR(c.tIn, 346.15, kPrinted);
  EXPECT_NEAR(c.tOut, 346.15, kPrinted);
  EXPECT_NEAR(c.external, 92.58, kPrinted);
  EXPECT_NEAR(mainPoint(c, "YH").chainage - mainPoint(c, "HY").chainage, 207.34, kPrinted);
  EXPECT_NEAR(c.pIn, 5.53, kPrinted);
  EXPECT_NEAR(c.qIn, 99.63, kPrinted);

  // Xc, Yc: SC in the frame of TS and the incoming tangent.
  const MainPoint& ts = mainPoint(c, "ZH");
  const MainPoint& sc = mainPoint(c, "HY");
  const double ux = std::cos(azimuthIn), uy = std::sin(azimuthIn);
  const double xc = (sc.x - ts.x) * ux + (sc.y - ts.y) * uy;
  const double yc = -(sc.x - ts.x) * uy + (sc.y - ts.y) * ux;  // to the right
  EXPECT_NEAR(xc, 197.79, kPrinted);
  EXPECT_NEAR(yc, 22.05, kPrinted);
  EXPECT_NEAR(distance(ts.x, ts.y, sc.x, sc.y), 199.01, kPrinted);
  // LT and ST: where the tangent at SC meets the incoming tangent.
  const double turned = a.poseAt(sc.chainage).azimuth - azimuthIn;
  EXPECT_NEAR(xc - yc / std::tan(turned), 134.12, kPrinted);
  EXPECT_NEAR(yc / std::sin(turned), 67.38, kPrinted);
}

// Symmetric transitions: p = Ls²/24R − Ls⁴/2688R³, q = Ls/2 − Ls³/240R², T = q + (R+p)tan(α/2),
// E = (R+p)sec(α/2) − R, L = R(α − 2β) + 2Ls, within the first term the series leave out.
TEST(JdMethod, SymmetricTransitionsEqualTheTextbookClosedForms) {
  struct Case {
    double radius, ls, alphaDegrees;
  };
  const Case cases[] = {
      {500, 100, 30}, {300, 60, 25.8}, {1800, 200, 42.9}, {800, 150, 12},
      {150, 80, 60},  {60, 40, 90},    {250, 70, 135},
  };
  for (const Case& k : cases) {
    const double r = k.radius, ls = k.ls, alpha = k.alphaDegrees * kDegree;
    const Alignment a = buildOrFail(oneJd(1.1, -alpha, 900, 900, r, ls, ls));
    const CurveElements& c = a.curves().at(0);
    const double p = ls * ls / (24 * r) - std::pow(ls, 4) / (2688 * std::pow(r, 3));
    const double q = ls / 2 - std::pow(ls, 3) / (240 * r * r);
    const double pLeft = 2 * std::pow(ls, 6) / (506880 * std::pow(r, 5)) + 1e-9;
    const double qLeft = 2 * std::pow(ls, 5) / (34560 * std::pow(r, 4)) + 1e-9;
    const double half = alpha / 2;
    SCOPED_TRACE("R " + std::to_string(r) + " Ls " + std::to_string(ls));
    EXPECT_EQ(c.turn, Turn::Left);
    EXPECT_NEAR(c.deflection, alpha, 1e-12);
    EXPECT_NEAR(c.pIn, p, pLeft);
    EXPECT_NEAR(c.qIn, q, qLeft);
    EXPECT_NEAR(c.betaIn, ls / (2 * r), 1e-15);
    EXPECT_NEAR(c.tIn, q + (r + p) * std::tan(half), qLeft + pLeft * std::tan(half));
    EXPECT_NEAR(c.tOut, c.tIn, 1e-9);
    EXPECT_NEAR(c.external, (r + p) / std::cos(half) - r, pLeft / std::cos(half));
    EXPECT_NEAR(c.curveLength, r * (alpha - ls / r) + 2 * ls, 1e-9);
    EXPECT_NEAR(c.difference, 2 * c.tIn - c.curveLength, 1e-9);
  }
}

TEST(JdMethod, MainPointsInChainageOrderWithTheirCodes) {
  struct Case {
    double lsIn, lsOut;
    std::vector<std::string> codes;
  };
  const Case cases[] = {
      {60, 60, {"ZH", "HY", "QZ", "YH", "HZ"}},
      {0, 60, {"ZH", "HY", "QZ", "YH", "HZ"}},  // HY on ZH
      {60, 0, {"ZH", "HY", "QZ", "YH", "HZ"}},  // YH on HZ
      {0, 0, {"ZY", "QZ", "YZ"}},
  };
  for (const Case& k : cases) {
    const Alignment a = buildOrFail(oneJd(0.2, 0.6, 700, 700, 350, k.lsIn, k.lsOut), 100);
    const CurveElements& c = a.curves().at(0);
    ASSERT_EQ(c.mainPoints.size(), k.codes.size());
    const double zh = c.mainPoints.front().chainage;
    EXPECT_NEAR(zh, 100 + 700 - c.tIn, 1e-9);
    for (std::size_t i = 0; i < k.codes.size(); ++i) {
      EXPECT_EQ(c.mainPoints[i].code, k.codes[i]);
      const Pose pose = a.poseAt(c.mainPoints[i].chainage);
      EXPECT_NEAR(distance(pose.x, pose.y, c.mainPoints[i].x, c.mainPoints[i].y), 0, 1e-9);
    }
    EXPECT_NEAR(mainPoint(c, "QZ").chainage, zh + c.curveLength / 2, 1e-9);
    if (k.codes.size() == 5) {
      EXPECT_NEAR(mainPoint(c, "HY").chainage, zh + k.lsIn, 1e-9);
      EXPECT_NEAR(mainPoint(c, "HZ").chainage - mainPoint(c, "YH").chainage, k.lsOut, 1e-9);
    }
  }
}

// E is the distance from the JD to the arc along the line through the shifted centre; with
// unequal transitions that line is not the bisector, so the JD's nearest foot checks the centre.
TEST(JdMethod, ExternalDistanceIsTheJdsDistanceToTheArc) {
  const DesignTable table = oneJd(2.0, -0.9, 800, 800, 200, 40, 110);
  const Alignment a = buildOrFail(table);
  const CurveElements& c = a.curves().at(0);
  const Location jd = a.locate(table.points[1].x, table.points[1].y);
  EXPECT_EQ(a.kindAt(jd.chainage), ElementKind::Arc);
  EXPECT_NEAR(std::fabs(jd.offset), c.external, 1e-9);
  EXPECT_GT(jd.offset, 0);  // the JD is on the outside of the turn: right of a left turn
}

// Walking the road backwards swaps the entry and exit sides: T1 ↔ T2, p1 ↔ p2; the mirror image
// turns the other way with the same elements.
TEST(JdMethod, UnequalTransitionsSwapWhenTheRoadIsReversedAndMirror) {
  const DesignTable forward = oneJd(0.7, 0.8, 600, 650, 300, 50, 120);
  DesignTable reversed{{forward.points[2], forward.points[1], forward.points[0]}};
  std::swap(reversed.points[1].lsIn, reversed.points[1].lsOut);
  DesignTable mirrored = forward;
  for (DesignPoint& p : mirrored.points) p.y = -p.y;
  const CurveElements f = buildOrFail(forward).curves().at(0);
  const CurveElements r = buildOrFail(reversed).curves().at(0);
  const CurveElements m = buildOrFail(mirrored).curves().at(0);
  EXPECT_EQ(f.turn, Turn::Right);
  EXPECT_EQ(r.turn, Turn::Left);
  EXPECT_EQ(m.turn, Turn::Left);
  EXPECT_LT(f.tIn, f.tOut);  // the longer transition needs the longer tangent
  EXPECT_NEAR(r.tIn, f.tOut, 1e-9);
  EXPECT_NEAR(r.tOut, f.tIn, 1e-9);
  EXPECT_NEAR(r.external, f.external, 1e-9);
  EXPECT_NEAR(r.curveLength, f.curveLength, 1e-9);
  EXPECT_NEAR(m.tIn, f.tIn, 1e-9);
  EXPECT_NEAR(m.tOut, f.tOut, 1e-9);
  EXPECT_NEAR(m.external, f.external, 1e-9);
}

TEST(JdMethod, JdWithoutDeflectionIsAStraightThroughIt) {
  const Alignment a = buildOrFail(roadFixture());
  const CurveElements& jd4 = a.curves().at(3);
  EXPECT_EQ(jd4.name, "JD4");
  EXPECT_EQ(jd4.turn, Turn::None);
  EXPECT_EQ(jd4.deflection, 0);
  EXPECT_EQ(jd4.tIn, 0);
  EXPECT_TRUE(jd4.mainPoints.empty());
  // JD3's HZ to JD5's ZH is one straight through JD4.
  const double hz3 = a.curves()[2].mainPoints.back().chainage;
  const double zh5 = a.curves()[4].mainPoints.front().chainage;
  EXPECT_NEAR(zh5 - hz3, 2 * std::hypot(500.0, 400.0) - a.curves()[2].tOut - a.curves()[4].tIn,
              1e-9);
  for (double c = hz3; c < zh5; c += 7) EXPECT_EQ(a.kindAt(c), ElementKind::Line);
}

TEST(JdMethod, ContinuousChainageFromCurveToCurve) {
  const DesignTable table = roadFixture();
  const Alignment a = buildOrFail(table, 1234.5);
  double previousEnd = 1234.5;
  for (std::size_t i = 1; i + 1 < table.points.size(); ++i) {
    const CurveElements& c = a.curves()[i - 1];
    if (c.turn == Turn::None) continue;
    EXPECT_GT(c.mainPoints.front().chainage, previousEnd);
    EXPECT_NEAR(c.mainPoints.back().chainage - c.mainPoints.front().chainage, c.curveLength, 1e-9);
    previousEnd = c.mainPoints.back().chainage;
  }
  const DesignPoint& last = table.points.back();
  const Pose end = a.poseAt(a.endChainage());
  EXPECT_NEAR(distance(end.x, end.y, last.x, last.y), 0, 1e-8);
  EXPECT_NEAR(a.endChainage() - previousEnd,
              distance(table.points[5].x, table.points[5].y, last.x, last.y) - a.curves()[4].tOut,
              1e-8);
}
