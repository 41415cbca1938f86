#include "core/chainage_range.h"

#include "core/angle_constants.h"
#include "core/angle_text.h"
#include "core/number_text.h"
#include "core/step.h"

namespace curvestake {

// Rounding of the tangent length in the range check: three decimals, where the compute
// command uses four.
constexpr int kRangeCheckDecimals = 3;
constexpr double kUpperTolerance = 0.001;

double rangeCheckCurveLength(const ChainageRangeFields& f) {
  const double radius = readNumber(f.radius);
  // Coordinates whose difference overflows fail the tangent's step: the tangent, and so the
  // deflection and the length, stay 0.
  double tangent = 0;
  step(tangent, [&] {
    const Checked dY = Checked(readNumber(f.zyY)) - readNumber(f.jdY);
    const Checked dX = Checked(readNumber(f.zyX)) - readNumber(f.jdX);
    return roundToFixed(sqrt(dY * dY + dX * dX).value(), kRangeCheckDecimals);
  });
  double alphaDegrees = 0;  // a radius of 0 leaves the deflection angle at 0
  step(alphaDegrees, [&] { return Radtodeg10((atan(Checked(tangent) / radius) * 2).value()); });
  double length = 0;
  step(length, [&] { return Checked(kPi) * radius * alphaDegrees / 180; });
  return length;
}

bool singleChainageInRange(const ChainageRangeFields& f) {
  const double s = readNumber(f.startChainage);
  const double c = readNumber(f.singleChainage);
  const double length = rangeCheckCurveLength(f);
  return !(s > c || c > (s + length) + kUpperTolerance);
}

}  // namespace curvestake
