#pragma once

#include <string>

// Conversions between radians, decimal degrees and degree-minute-second text.
//
// These are steps' helpers: an angle that is not finite, or overflows on the way, throws
// StepFailed (core/step.h), so they are called only inside a step.
namespace curvestake {

// Radians → decimal degrees: sign × ((|radian| + 1e-14) × 57.2957795130823). 0 gives 0.
double Radtodeg10(double radian);

// Decimal degrees → radians: sign × ((|angle| + 1e-14) × 0.0174532925199433). 0 gives 0.
double deg10toRad(double angle);

// Radians → «D°MM′S″» with a leading blank or "-" before the whole degrees. The 1e-11 nudge
// makes an angle that is a whole number of degrees in exact arithmetic show as that number
// (π/2 → « 90°00′0″» rather than « 89°59′60″»). A magnitude of 2π or more is reduced once.
// The sign shows only through the whole degrees, so -0.5° gives « 0°30′0″»; seconds are rounded
// on their own and may show «60».
std::u16string Radtodeg(double radian);
// The same text at the end of `text`; an angle that fails leaves `text` as it was.
void appendRadtodeg(std::u16string& text, double radian);

}  // namespace curvestake
