// Properties every set-out must have, whatever the formulas look like: the centre-line stakes
// lie on the circle, consecutive stakes are one interval apart along the arc, and the side
// stakes lie on the ray from the centre through the centre-line stake.
#include <gtest/gtest.h>

#include <cmath>

#include "core/number_text.h"
#include "tests/core/curve_fixture.h"

using namespace curvestake;

namespace {
struct Point {
  double x, y;
};
Point pointAt(const StakeTable& t, int row, int column) {
  return {readNumber(t.cell(row, column)), readNumber(t.cell(row, column + 1))};
}
double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct Curve {
  const char16_t *zyX, *zyY, *jdX, *jdY, *radius, *interval, *start;
  bool rightTurn;
};
}  // namespace

TEST(StakeGeometry, StakesLieOnTheCircleOneIntervalApart) {
  const Curve curves[] = {
      {u"0", u"0", u"100", u"0", u"100", u"10", u"0", true},
      {u"3512.118", u"8021.442", u"3400.5", u"8190.25", u"350", u"20", u"1250.37", false},
      {u"-200", u"150", u"-50", u"-40", u"800", u"25", u"0", true},
      {u"1000", u"1000", u"1200", u"1010", u"60", u"5", u"88.8", false},
  };
  constexpr double kTolerance = 2e-3;  // coordinates are shown with 3 decimals
  for (const Curve& c : curves) {
    const CurveResult r = computeWith([&](CurveFieldTexts& f) {
      f.zyX = c.zyX, f.zyY = c.zyY, f.jdX = c.jdX, f.jdY = c.jdY;
      f.radius = c.radius, f.stakeInterval = c.interval, f.startChainage = c.start;
      f.rightTurn = c.rightTurn;
    });
    const CurveElements& e = r.elements;
    const double R = readNumber(c.radius);
    const double v = readNumber(c.interval);
    const Point centre{e.centreX, e.centreY};
    const Point zy{readNumber(c.zyX), readNumber(c.zyY)};
    ASSERT_NEAR(distance(centre, zy), R, 1e-9);
    const StakeTable& t = *r.table;
    const int finalRow = t.filledRows();
    ASSERT_GE(finalRow, 2);
    for (int k = 1; k <= finalRow; ++k) {
      const Point left = pointAt(t, k, 2), mid = pointAt(t, k, 4), right = pointAt(t, k, 6);
      EXPECT_NEAR(distance(mid, centre), R, kTolerance) << "row " << k;
      EXPECT_NEAR(distance(left, centre), e.leftRadius, kTolerance) << "row " << k;
      EXPECT_NEAR(distance(right, centre), e.rightRadius, kTolerance) << "row " << k;
      // Left, centre-line and right stake all on one ray from the centre.
      const double cross =
          (mid.x - centre.x) * (left.y - centre.y) - (mid.y - centre.y) * (left.x - centre.x);
      EXPECT_NEAR(cross / R, 0, 0.05) << "row " << k;
      EXPECT_NEAR(distance(left, right), std::fabs(e.leftRadius - e.rightRadius), kTolerance)
          << "row " << k;
      if (k > 1 && k < finalRow) {
        const double chord = distance(mid, pointAt(t, k - 1, 4));
        EXPECT_NEAR(chord, 2 * R * std::sin(v / (2 * R)), kTolerance) << "row " << k;
      }
    }
    // The last row is the curve end: one curve length along the arc from ZY.
    const double endChord = distance(pointAt(t, finalRow, 4), zy);
    EXPECT_NEAR(endChord, 2 * R * std::sin(e.curveLength / (2 * R)), kTolerance);
    // A right turn keeps the centre on the right of the tangent, a left turn on the left.
    const double tangentX = std::cos(e.tangentAzimuth), tangentY = std::sin(e.tangentAzimuth);
    const double side = tangentX * (centre.y - zy.y) - tangentY * (centre.x - zy.x);
    EXPECT_EQ(side > 0, c.rightTurn);
  }
}
