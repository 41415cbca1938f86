#include <gtest/gtest.h>

#include "core/angle_constants.h"
#include "core/utf.h"
#include "tests/core/curve_fixture.h"

using namespace curvestake;

namespace {
const std::u16string kHeader =
    u" 桩号里程     左桩X坐标    左桩Y坐标    中桩X坐标    中桩Y坐标    右桩X坐标    右桩Y坐标   "
    u"圆心角(度分秒)   方位角(度分秒)";
}

TEST(CurveElements, DefaultRightTurnGivesTheFiveLinesAndFields) {
  const CurveResult r = computeDefault();
  const auto lines = linesOf(r.resultsText);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], u"切线长T=100.0000         切线方位: 0°00′0″");
  EXPECT_EQ(lines[1], u"圆心X坐标:0.0000    圆心Y坐标:100.0000");
  EXPECT_EQ(lines[2], u"圆曲线总长: 157.08      转角= 90°00′0″");
  EXPECT_EQ(lines[3], kHeader);
  EXPECT_EQ(lines[3].size(), 82u);
  EXPECT_EQ(lines[4], u"曲线右转      圆心至ZY方位: 270°00′0″");
  EXPECT_EQ(r.endChainageText, u"157.08");
  EXPECT_EQ(r.tangentAzimuthText, u" 0°00′0″");
  EXPECT_EQ(r.elements.rowCount, 17);
}

TEST(CurveElements, LeftTurnPutsTheCentreOnTheLeft) {
  const auto lines =
      linesOf(computeWith([](CurveFieldTexts& f) { f.rightTurn = false; }).resultsText);
  EXPECT_EQ(lines[1], u"圆心X坐标:-0.0000    圆心Y坐标:-100.0000");  // cos(3π/2) is a tiny negative
  EXPECT_EQ(lines[4], u"曲线左转      圆心至ZY方位: 90°00′0″");
}

TEST(CurveElements, FailedStepsKeepTheirEarlierValues) {
  // R = 0: α cannot be formed, so it stays 0 and so does L; the centre stays at ZY.
  const CurveResult zeroRadius = computeWith([](CurveFieldTexts& f) { f.radius = u"0"; });
  auto lines = linesOf(zeroRadius.resultsText);
  EXPECT_EQ(lines[1], u"圆心X坐标:0.0000    圆心Y坐标:0.0000");
  EXPECT_EQ(lines[2], u"圆曲线总长: 0      转角= 0°00′0″");
  EXPECT_EQ(zeroRadius.endChainageText, u"0");
  EXPECT_EQ(zeroRadius.elements.rowCount, 1);

  // ZY equal to JD: no tangent, 0 ÷ 0 leaves the azimuth at 0.
  lines = linesOf(computeWith([](CurveFieldTexts& f) { f.jdX = u"0"; }).resultsText);
  EXPECT_EQ(lines[0], u"切线长T=0.0000         切线方位: 0°00′0″");
  EXPECT_EQ(lines[2], u"圆曲线总长: 0      转角= 0°00′0″");

  // Interval 0: every element line is there, but no table.
  const CurveResult zeroInterval = computeWith([](CurveFieldTexts& f) { f.stakeInterval = u"0"; });
  EXPECT_EQ(linesOf(zeroInterval.resultsText).size(), 5u + 2u);
  EXPECT_EQ(zeroInterval.elements.rowCount, 0);
  EXPECT_FALSE(zeroInterval.table.has_value());

  // Coordinates too large to square: the tangent length stays 0.
  const CurveResult huge = computeWith([](CurveFieldTexts& f) { f.jdX = u"1e200"; });
  EXPECT_EQ(huge.elements.tangentLength, 0);
}

TEST(CurveElements, TangentRunningDueEastOrWestGetsItsAzimuth) {
  struct Case {
    const char16_t* jdY;
    double azimuth;
    const char16_t* text;
  };
  const Case cases[] = {
      {u"100", kHalfPi, u" 90°00′0″"},
      {u"-100", kThreeHalvesPi, u" 270°00′0″"},
  };
  for (const Case& c : cases) {
    const CurveResult r = computeWith([&](CurveFieldTexts& f) {
      f.jdX = u"0";
      f.jdY = c.jdY;
    });
    EXPECT_EQ(r.elements.tangentAzimuth, c.azimuth);
    EXPECT_EQ(r.tangentAzimuthText, c.text);
    // The centre of a right turn lies a quarter turn clockwise from the tangent.
    EXPECT_NEAR(r.elements.centreX, c.azimuth == kHalfPi ? -100 : 100, 1e-9);
    EXPECT_NEAR(r.elements.centreY, 0, 1e-9);
    EXPECT_EQ(r.endChainageText, u"157.08");
  }
}

TEST(CurveElements, TangentAzimuthLiesInTheQuadrantOfJd) {
  struct Case {
    const char16_t *jdX, *jdY;
    double low, high;
  };
  const Case cases[] = {
      {u"100", u"0", 0, kHalfPi},
      {u"100", u"30", 0, kHalfPi},
      {u"-100", u"30", kHalfPi, 3 * kHalfPi},
      {u"-100", u"-30", kHalfPi, 3 * kHalfPi},
      {u"100", u"-30", 3 * kHalfPi, kTwoPi},
  };
  for (const Case& c : cases) {
    const CurveResult r = computeWith([&](CurveFieldTexts& f) {
      f.jdX = c.jdX;
      f.jdY = c.jdY;
    });
    EXPECT_GE(r.elements.tangentAzimuth, c.low) << toUtf8(c.jdX) << "," << toUtf8(c.jdY);
    EXPECT_LT(r.elements.tangentAzimuth, c.high) << toUtf8(c.jdX) << "," << toUtf8(c.jdY);
  }
}

TEST(CurveElements, EndChainageStartsFromTheStartChainage) {
  EXPECT_EQ(computeWith([](CurveFieldTexts& f) { f.startChainage = u"12.3"; }).endChainageText,
            u"169.38");
  EXPECT_EQ(computeWith([](CurveFieldTexts& f) { f.startChainage = u"-12.3"; }).endChainageText,
            u"144.78");
}
