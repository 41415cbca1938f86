#include "core/stake.h"

#include <cmath>

#include "core/angle_constants.h"
#include "core/angle_text.h"
#include "core/number_text.h"
#include "core/step.h"

namespace curvestake {
namespace {

// The central angle for an arc length: deg10toRad(((arc × 180) ÷ π) ÷ R), in this order.
Checked centralAngleOf(double arc, double radius) {
  return deg10toRad((Checked(arc) * kDegreesPerHalfTurn / kPi / radius).value());
}

// Places the three stakes of `row` on the ray from the centre at φ = o ± θ. Each value is its
// own step: one that fails keeps the value of the stake before.
void placeStakes(const CurveInputs& in, const CurveElements& e, double theta, StakeRow& row) {
  row.centralAngle = theta;
  step(row.stakeAzimuth, [&] {
    return in.rightTurn ? Checked(e.centreToZyAzimuth) + theta
                        : Checked(e.centreToZyAzimuth) - theta;
  });
  const double cosPhi = std::cos(row.stakeAzimuth);  // finite: a step never stores ±inf
  const double sinPhi = std::sin(row.stakeAzimuth);
  const auto onRay = [](double centre, double radius, double direction) {
    return roundTo4((Checked(centre) + Checked(radius) * direction).value());
  };
  step(row.leftX, [&] { return onRay(e.centreX, e.leftRadius, cosPhi); });
  step(row.leftY, [&] { return onRay(e.centreY, e.leftRadius, sinPhi); });
  step(row.centreLineX, [&] { return onRay(e.centreX, in.radius, cosPhi); });
  step(row.centreLineY, [&] { return onRay(e.centreY, in.radius, sinPhi); });
  step(row.rightX, [&] { return onRay(e.centreX, e.rightRadius, cosPhi); });
  step(row.rightY, [&] { return onRay(e.centreY, e.rightRadius, sinPhi); });
}

void visitSingleChainage(const CurveInputs& in, const CurveElements& e, const StakeVisitor& visit) {
  const double c = in.singleChainage;
  double theta = 0;
  step(theta, [&] { return centralAngleOf((Checked(c) - in.startChainage).value(), in.radius); });
  StakeRow row;
  row.chainage = c;
  placeStakes(in, e, theta, row);
  visit(row, kNoTableRow);
}

void visitSeries(const CurveInputs& in, const CurveElements& e, const StakeVisitor& visit) {
  const double l = in.startChainage;
  const double v = in.stakeInterval;
  const double wholeStart = truncateTowardZero(l);
  const double L = e.curveLength;

  // One row and one θ for the whole series: a step that fails leaves the value of the
  // stake before it.
  StakeRow row;
  double arc = 0;
  double theta = 0;
  const auto stakeAt = [&](std::int16_t k) -> const StakeRow& {
    step(row.chainage, [&] { return Checked(wholeStart) + Checked(v) * k; });
    step(arc, [&] { return Checked(v) * k - (Checked(l) - wholeStart); });
    step(theta, [&] { return centralAngleOf(arc, in.radius); });
    placeStakes(in, e, theta, row);
    return row;
  };

  // The stake count and index are 16-bit: the series ends after stake 32767.
  std::int16_t n = 0;
  std::int32_t finalIndex = 1;
  if (step(n, [&] { return require(roundToInt16((Checked(L) / v - 1).value())); })) {
    for (std::int32_t k = 1; k <= n; ++k) visit(stakeAt(static_cast<std::int16_t>(k)), k);
    // With exactly 32767 stakes the final row still gets a row of its own, 32768.
    finalIndex = n >= 0 ? std::int32_t{n} + 1 : 1;
  } else {
    // A count that cannot be formed places the stake once, at index 0, which has no table row;
    // the curve end then takes row 1.
    visit(stakeAt(0), kNoTableRow);
  }

  step(theta, [&] { return centralAngleOf(L, in.radius); });
  step(row.chainage, [&] { return roundTo3((Checked(l) + L).value()); });
  placeStakes(in, e, theta, row);
  visit(row, finalIndex);
}

}  // namespace

void forEachStake(const CurveInputs& in, const CurveElements& e, const StakeVisitor& visit) {
  if (in.singleMode) {
    visitSingleChainage(in, e, visit);
  } else {
    visitSeries(in, e, visit);
  }
}

}  // namespace curvestake
