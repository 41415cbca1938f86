#include "core/stake.h"

#include <cmath>

#include "core/angle_constants.h"
#include "core/angle_text.h"
#include "core/field_fill.h"
#include "core/number_text.h"
#include "core/results_text.h"
#include "core/step.h"

namespace curvestake {
namespace {

// Room for the results text of a series: a stake line is 12 + 8 × 13 code units and CR LF.
// Longer series than any 16-bit stake index allows, or a count that is no number, reserve
// only a little and grow as written.
constexpr std::size_t kStakeLineUnits = 118;
constexpr double kMostReservedLines = 40000;
constexpr std::size_t kFallbackReserve = 256;

// The central angle for an arc length: deg10toRad(((arc × 180) ÷ π) ÷ R), in this order.
Checked centralAngleOf(double arc, double radius) {
  return deg10toRad((Checked(arc) * kDegreesPerHalfTurn / kPi / radius).value());
}

// Places the three stakes of `row` on the ray from the centre at φ = o ± θ, and appends the
// row's line. Each value is its own step: one that fails keeps the value of the stake before.
// Gives the row's texts for the table, or nothing when they could not be formed.
std::optional<StakeFields> setOutStake(const CurveInputs& in, const CurveElements& e, double theta,
                                       StakeRow& row, std::u16string& resultsText) {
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

  std::optional<StakeFields> fields;
  step([&] {
    fields = stakeRowFields(row);
    for (const auto& field : *fields) resultsText += field;
    resultsText += kLineEnd;
  });
  return fields;
}

void writeTableRow(std::optional<StakeTable>& table, std::int32_t index,
                   std::optional<StakeFields> fields) {
  step([&] {
    if (!table || !fields) throw StepFailed{};  // no table: every write into it is skipped
    table->setRow(index, *fields);
  });
}

}  // namespace

StakeFields stakeRowFields(const StakeRow& row) {
  const auto coordinate = [](double v) { return dincang(signedNumberText(roundTo3(v))); };
  return {dincang10(signedNumberText(row.chainage)),
          coordinate(row.leftX),
          coordinate(row.leftY),
          coordinate(row.centreLineX),
          coordinate(row.centreLineY),
          coordinate(row.rightX),
          coordinate(row.rightY),
          dincang(Radtodeg(row.centralAngle)),
          dincang(Radtodeg(row.stakeAzimuth))};
}

void computeStakeSeries(const CurveInputs& in, const CurveElements& e, std::u16string& resultsText,
                        std::optional<StakeTable>& table) {
  const double l = in.startChainage;
  const double v = in.stakeInterval;
  const double wholeStart = truncateTowardZero(l);
  const double L = e.curveLength;

  // One row and one θ for the whole series: a step that fails leaves the value of the
  // stake before it.
  StakeRow row;
  double arc = 0;
  double theta = 0;
  const auto stakeAt = [&](std::int16_t k) {
    step(row.chainage, [&] { return Checked(wholeStart) + Checked(v) * k; });
    step(arc, [&] { return Checked(v) * k - (Checked(l) - wholeStart); });
    step(theta, [&] { return centralAngleOf(arc, in.radius); });
    return setOutStake(in, e, theta, row, resultsText);
  };

  const double lines = L / v + 2;  // about L ÷ v − 1 stakes, the curve end, and room to spare
  resultsText.reserve(resultsText.size() + (L / v >= 0 && L / v < kMostReservedLines
                                                ? static_cast<std::size_t>(lines) * kStakeLineUnits
                                                : kFallbackReserve));

  // The stake count and index are 16-bit: the series ends after stake 32767.
  std::int16_t n = 0;
  std::int32_t finalIndex = 1;
  if (step(n, [&] { return require(roundToInt16((Checked(L) / v - 1).value())); })) {
    for (std::int32_t k = 1; k <= n; ++k) {
      writeTableRow(table, k, stakeAt(static_cast<std::int16_t>(k)));
    }
    // With exactly 32767 stakes the final row still gets a row of its own, 32768.
    finalIndex = n >= 0 ? std::int32_t{n} + 1 : 1;
  } else {
    // A count that cannot be formed runs the stake body once, at index 0, whose table row
    // does not exist; the curve end then takes row 1.
    writeTableRow(table, 0, stakeAt(0));
  }

  step(theta, [&] { return centralAngleOf(L, in.radius); });
  step(row.chainage, [&] { return roundTo3((Checked(l) + L).value()); });
  writeTableRow(table, finalIndex, setOutStake(in, e, theta, row, resultsText));
}

void computeSingleChainage(const CurveInputs& in, const CurveElements& e,
                           std::u16string& resultsText) {
  const double c = in.singleChainage;
  double theta = 0;
  step(theta, [&] { return centralAngleOf((Checked(c) - in.startChainage).value(), in.radius); });
  StakeRow row;
  row.chainage = c;
  setOutStake(in, e, theta, row, resultsText);
}

}  // namespace curvestake
