#include "core/curve_elements.h"

#include "core/angle_constants.h"
#include "core/angle_text.h"
#include "core/number_text.h"
#include "core/step.h"

namespace curvestake {
namespace {

// arctan(dy ÷ dx) brought into [0, 2π). Due east or west (dx = 0) has no quotient: the
// direction then comes from the sign of dy; with dy = 0 as well there is no tangent and the
// step fails.
double tangentAzimuthOf(double dx, double dy) {
  double az = 0;
  step(az, [&] {
    if (dx == 0) {
      if (dy > 0) return Checked(kHalfPi);
      if (dy < 0) return Checked(kThreeHalvesPi);
    }
    return atan(Checked(dy) / dx);
  });
  if (dx < 0) az = az + kPi;
  if (dx > 0 && dy < 0) az = az + kTwoPi;
  return az;
}

}  // namespace

CurveElements curveElementsOf(const CurveInputs& in) {
  CurveElements e;
  const double R = in.radius;

  step(e.dy, [&] { return Checked(in.jdY) - in.zyY; });
  step(e.dx, [&] { return Checked(in.jdX) - in.zyX; });
  step(e.tangentLength,
       [&] { return roundTo4(sqrt(Checked(e.dy) * e.dy + Checked(e.dx) * e.dx).value()); });
  e.tangentAzimuth = tangentAzimuthOf(e.dx, e.dy);

  double o = 0;
  step(o, [&] {
    return in.rightTurn ? Checked(e.tangentAzimuth) + kHalfPi : Checked(e.tangentAzimuth) - kHalfPi;
  });
  if (o < 0) o = o + kTwoPi;
  if (o > kTwoPi) o = o - kTwoPi;
  e.centreDirection = o;

  step(e.centreX, [&] { return Checked(in.zyX) + Checked(R) * cos(Checked(o)); });
  step(e.centreY, [&] { return Checked(in.zyY) + Checked(R) * sin(Checked(o)); });

  step(e.deflectionAngle, [&] { return atan(Checked(e.tangentLength) / R) * 2; });
  step(e.curveLength,
       [&] { return Checked(kPi) * R * Radtodeg10(e.deflectionAngle) / kDegreesPerHalfTurn; });
  step(e.endChainage,
       [&] { return roundTo3((Checked(in.startChainage) + e.curveLength).value()); });

  step(o, [&] { return Checked(o) + kPi; });
  if (o > kTwoPi) o = o - kTwoPi;
  e.centreToZyAzimuth = o;

  step(e.rowCount, [&] {
    return require(roundToInt32((Checked(e.curveLength) / in.stakeInterval + 1).value()));
  });

  // The stake on the outside of the curve lies farther from the centre than the centre line.
  if (in.rightTurn) {
    step(e.leftRadius, [&] { return Checked(R) + in.leftOffset; });
    step(e.rightRadius, [&] { return Checked(R) - in.rightOffset; });
  } else {
    step(e.leftRadius, [&] { return Checked(R) - in.leftOffset; });
    step(e.rightRadius, [&] { return Checked(R) + in.rightOffset; });
  }
  return e;
}

}  // namespace curvestake
