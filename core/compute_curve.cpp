#include "core/compute_curve.h"

#include "core/angle_constants.h"
#include "core/angle_text.h"
#include "core/number_text.h"
#include "core/results_text.h"
#include "core/stake.h"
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

// The geometry of the curve, every value its own step, in the order that fixes each digit.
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

// The element lines above the stake rows. Each line is its own step: a line that cannot be
// written is left out and the next one still follows.
std::u16string elementLines(const CurveElements& e, bool rightTurn) {
  std::u16string text;
  step([&] { text = u"切线长T=" + fixed4Text(e.tangentLength); });
  step([&] { text += u"         切线方位:" + Radtodeg(e.tangentAzimuth) + kLineEnd; });
  step([&] {
    text += u"圆心X坐标:" + fixed4Text(e.centreX) + u"    圆心Y坐标:" + fixed4Text(e.centreY) +
            kLineEnd;
  });
  step([&] {
    text += u"圆曲线总长: " + plainNumberText(roundTo3(e.curveLength)) + u"      转角=" +
            Radtodeg(e.deflectionAngle) + kLineEnd;
  });
  step([&] { text += kStakeHeaderLine + kLineEnd; });
  step([&] {
    text += (rightTurn ? u"曲线右转      圆心至ZY方位:" : u"曲线左转      圆心至ZY方位:") +
            Radtodeg(e.centreToZyAzimuth) + kLineEnd;
  });
  return text;
}

}  // namespace

CurveResult computeCurve(const CurveInputs& in) {
  CurveResult out;
  out.elements = curveElementsOf(in);
  const CurveElements& e = out.elements;
  step([&] { out.tangentAzimuthText = Radtodeg(e.tangentAzimuth); });
  step([&] { out.endChainageText = plainNumberText(e.endChainage); });
  out.resultsText = elementLines(e, in.rightTurn);
  if (e.rowCount >= 1) out.table.emplace(e.rowCount);

  if (in.singleMode) {
    computeSingleChainage(in, e, out.resultsText);
  } else {
    computeStakeSeries(in, e, out.resultsText, out.table);
  }
  return out;
}

}  // namespace curvestake
