#include "core/angle_text.h"

#include <cmath>
#include <string>

#include "core/angle_constants.h"
#include "core/number_text.h"
#include "core/step.h"

namespace curvestake {

// The nudges make angles that are whole in exact arithmetic come out whole after the
// rounding of the constants.
constexpr double kRadianNudge = 1e-14;
constexpr double kDegreeNudge = 1e-14;
constexpr double kTextNudge = 1e-11;

double Radtodeg10(double radian) {
  return sign(radian) * ((Checked(std::fabs(radian)) + kRadianNudge) * kDegreesPerRadian).value();
}

double deg10toRad(double angle) {
  return sign(angle) * ((Checked(std::fabs(angle)) + kDegreeNudge) * kRadiansPerDegree).value();
}

std::u16string Radtodeg(double radian) {
  std::u16string text;
  text.reserve(16);  // room for the padding of a stake field
  appendRadtodeg(text, radian);
  return text;
}

void appendRadtodeg(std::u16string& text, double radian) {
  double a = (Checked(std::fabs(radian)) + kTextNudge).value();
  if (a >= kTwoPi) a = a - kTwoPi;
  const double s = sign(radian);
  const double deg = (Checked(a) * kDegreesPerRadian).value();
  const double wholeDegrees = std::trunc(deg);
  const double minutesAndFraction = (deg - wholeDegrees) * kMinutesPerDegree;
  const double wholeMinutes = std::trunc(minutesAndFraction);
  const double seconds = (minutesAndFraction - wholeMinutes) * kSecondsPerMinute;

  appendSignedNumberText(text, s * wholeDegrees);
  text += u'°';
  appendWholeNumberText(text, wholeMinutes, 2);
  text += u'′';
  // Seconds are brought to whole seconds on their own, with no carry into the minutes, and
  // written without a leading zero.
  appendWholeNumberText(text, seconds, 1);
  text += u'″';
}

}  // namespace curvestake
