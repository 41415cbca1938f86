// A circular curve without transitions run through the alignment engine lands on the stakes the
// single-curve calculator prints.
#include <gtest/gtest.h>

#include <cmath>

#include "core/number_text.h"
#include "road_text/chainage_text.h"
#include "tests/alignment/alignment_fixture.h"
#include "tests/core/curve_fixture.h"

using namespace curvestake::road;
using namespace curvestake::road::testing;

namespace {

// The calculator prints three decimals of coordinates it first rounded to four.
constexpr double kPrinted = 0.00055;

struct CalculatorCurve {
  const char16_t *zyX, *zyY, *jdX, *jdY, *radius, *interval, *start, *left, *right;
  bool rightTurn;
};

// The same curve as a design table: ZY as the start, the JD, an end 50 m past YZ.
DesignTable asDesignTable(const CalculatorCurve& c, const curvestake::CurveElements& e) {
  const double zyX = curvestake::readNumber(c.zyX), zyY = curvestake::readNumber(c.zyY);
  const double jdX = curvestake::readNumber(c.jdX), jdY = curvestake::readNumber(c.jdY);
  const double t = std::hypot(jdX - zyX, jdY - zyY);
  const double out = e.tangentAzimuth + (c.rightTurn ? 1 : -1) * e.deflectionAngle;
  return {{{"ZY", zyX, zyY, 0, 0, 0},
           {"JD", jdX, jdY, curvestake::readNumber(c.radius), 0, 0},
           {"ZD", jdX + (t + 50) * std::cos(out), jdY + (t + 50) * std::sin(out), 0, 0, 0}}};
}

double cellNumber(const curvestake::StakeTable& table, int row, int column) {
  return curvestake::readNumber(table.cell(row, column));
}

}  // namespace

TEST(CircularCurve, SameStakesAsTheCalculator) {
  const CalculatorCurve curves[] = {
      {u"0", u"0", u"100", u"0", u"100", u"10", u"0", u"10", u"10", true},  // its start values
      {u"3512.118", u"8021.442", u"3400.5", u"8190.25", u"350", u"20", u"1250.37", u"7.5", u"3",
       false},
      {u"-200", u"150", u"-50", u"-40", u"800", u"25", u"0", u"2", u"12", true},
  };
  for (const CalculatorCurve& c : curves) {
    const curvestake::CurveResult calculator = computeWith([&](curvestake::CurveFieldTexts& f) {
      f.zyX = c.zyX, f.zyY = c.zyY, f.jdX = c.jdX, f.jdY = c.jdY, f.radius = c.radius;
      f.stakeInterval = c.interval, f.startChainage = c.start;
      f.leftOffset = c.left, f.rightOffset = c.right, f.rightTurn = c.rightTurn;
    });
    ASSERT_TRUE(calculator.table.has_value());
    const curvestake::StakeTable& table = *calculator.table;
    const Alignment a =
        buildOrFail(asDesignTable(c, calculator.elements), curvestake::readNumber(c.start));
    const double left = curvestake::readNumber(c.left), right = curvestake::readNumber(c.right);
    ASSERT_GT(table.filledRows(), 3);
    const double yz = a.curves()[0].mainPoints.back().chainage;
    for (int row = 1; row <= table.filledRows(); ++row) {
      // The last row is YZ, its chainage printed rounded to the millimetre.
      double chainage = cellNumber(table, row, 1);
      if (row == table.filledRows()) {
        EXPECT_NEAR(chainage, yz, 0.0005);
        chainage = yz;
      }
      SCOPED_TRACE("chainage " + std::to_string(chainage));
      const PlanePoint l = a.pointAt(chainage, -left);
      const Pose centre = a.poseAt(chainage);
      const PlanePoint r = a.pointAt(chainage, right);
      EXPECT_NEAR(l.x, cellNumber(table, row, 2), kPrinted);
      EXPECT_NEAR(l.y, cellNumber(table, row, 3), kPrinted);
      EXPECT_NEAR(centre.x, cellNumber(table, row, 4), kPrinted);
      EXPECT_NEAR(centre.y, cellNumber(table, row, 5), kPrinted);
      EXPECT_NEAR(r.x, cellNumber(table, row, 6), kPrinted);
      EXPECT_NEAR(r.y, cellNumber(table, row, 7), kPrinted);
    }
  }
}

TEST(CircularCurve, StakeListOfTheDefaultCurveHasTheCalculatorsStations) {
  const curvestake::CurveResult calculator = computeDefault();
  const CalculatorCurve c{u"0", u"0", u"100", u"0", u"100", u"10", u"0", u"10", u"10", true};
  const Alignment a = buildOrFail(asDesignTable(c, calculator.elements));
  const std::vector<Stake> stakes = stakeOut(a, {10, 10, 10}).stakes;
  const curvestake::StakeTable& table = *calculator.table;
  // QD is the calculator's ZY; its rows are K0+010 … and YZ last; the stake list has QZ besides.
  for (int row = 1; row <= table.filledRows(); ++row) {
    const double chainage = cellNumber(table, row, 1);
    const Stake* found = nullptr;
    for (const Stake& s : stakes) {
      if (std::fabs(s.chainage - chainage) <= 0.0005) found = &s;
    }
    ASSERT_NE(found, nullptr) << "no stake at " << chainage;
    const Stake& s = *found;
    const bool last = row == table.filledRows();
    SCOPED_TRACE(s.name);
    EXPECT_EQ(s.name, last ? "YZ JD" : stationName(chainage));
    EXPECT_NEAR(s.leftX, cellNumber(table, row, 2), kPrinted);
    EXPECT_NEAR(s.leftY, cellNumber(table, row, 3), kPrinted);
    EXPECT_NEAR(s.x, cellNumber(table, row, 4), kPrinted);
    EXPECT_NEAR(s.y, cellNumber(table, row, 5), kPrinted);
    EXPECT_NEAR(s.rightX, cellNumber(table, row, 6), kPrinted);
    EXPECT_NEAR(s.rightY, cellNumber(table, row, 7), kPrinted);
    EXPECT_EQ(s.element, last ? ElementKind::Line : ElementKind::Arc);
  }
}
