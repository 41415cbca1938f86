#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reading field texts as numbers and writing numbers as the texts the program shows.
// Texts are UTF-16; every width counts UTF-16 code units.
//
// The decimal form used by the writers is the value correctly rounded to 15 significant
// digits, without trailing zeros of the fraction or a bare trailing point. Magnitudes from 1E+15
// up, or below 0.0001, are written in exponent form: the mantissa by the same rules, "E", the
// exponent's sign and at least two digits («1E+15», «-1.5E-05»).
//
// Sign of zero: zero and negative zero are written alike («0», « 0», «0.0000»); a value that
// rounds to zero but is negative keeps its "-" in fixedText, for any number of decimals
// («-0.0000», «-0»).
namespace curvestake {

// Lenient reading of a field: blanks, tabs and line feeds are ignored wherever they stand; an
// optional sign, digits with at most one ".", and an optional exponent ("E" or "D", either case)
// are read up to the first character that cannot continue the number. A text without digits,
// or whose number overflows a double, reads as 0.
double readNumber(std::u16string_view text);

// The decimal form with a leading blank for zero and positive values, "-" for negative ones,
// and a lone "0" before the point dropped: 0.5 → « .5», -9.45 → «-9.45», 0 → « 0».
std::u16string signedNumberText(double x);
void appendSignedNumberText(std::u16string& out, double x);  // the same text, at the end of out

// The decimal form as it is: 157.08 → «157.08», 0.5 → «0.5», 0 → «0».
std::u16string plainNumberText(double x);

// The 15-digit decimal form brought to `decimals` places, halves away from zero, with at least
// one digit before the point: fixedText(2.00005, 4) → «2.0001», fixedText(-1.8e-14, 4) →
// «-0.0000». Zero and negative zero give «0.0000».
std::u16string fixedText(double x, int decimals);
std::u16string fixed4Text(double x);

// fixedText(x, decimals) read back as the nearest double; a zero result is +0.
double roundToFixed(double x, int decimals);
double roundTo4(double x);

// x × 1000 to the nearest whole number, an exact half to the even neighbour, ÷ 1000.
// A step's helper: throws StepFailed when x × 1000 overflows, so it is called inside a step.
double roundTo3(double x);

// The 15-digit decimal form brought to a whole number, halves away from zero, with at least
// two digits: 5.5 → «06», 59.6 → «60».
std::u16string twoDigitText(double x);

// The same with at least `minDigits` digits: wholeNumberText(5.5, 1) → «6».
std::u16string wholeNumberText(double x, int minDigits);
void appendWholeNumberText(std::u16string& out, double x, int minDigits);  // at the end of out

// The nearest integer, an exact half to the even neighbour; empty when out of range.
std::optional<std::int16_t> roundToInt16(double x);
std::optional<std::int32_t> roundToInt32(double x);

// The whole part of x with its sign: 12.7 → 12, -12.7 → -12.
double truncateTowardZero(double x);

// -1, 0 or 1.
double sign(double x);

}  // namespace curvestake
