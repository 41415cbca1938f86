#pragma once

#include <string>

// Quantities as the road's refusals show them.
//
// To the stated places while the value is below 10^15 in magnitude (every length, grade and
// overlap of a real road: there a double still holds a tenth of a millimetre), in the shortest
// form beyond ("1e+60 m": the places would be noise, and a message stays one readable line).
// An overflow reads "more than 1.8e+308 m" (or "less than -1.8e+308 m"), a NaN "an undefined
// length" or "an undefined grade": never "inf" or "nan". A value that shows as zero has no sign.
namespace curvestake::road {

// A length in metres, to the millimetre unless told otherwise: 12.3456 → "12.346 m".
std::string lengthText(double metres, int decimals = 3);

// A grade or change of grade (a fraction) in per cent to 0.001 %: 0.0234567 → "2.346 %".
std::string gradeText(double fraction);

}  // namespace curvestake::road
