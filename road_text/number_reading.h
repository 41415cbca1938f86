#pragma once

#include <string_view>

// Numbers and chainages as every reader of the road takes them: table cells, the command line's
// option values and the road window's cells all read a text by these rules and no others.
//
// A number is a decimal in C locale form, the whole text: an optional sign, digits with at most
// one point, an optional exponent ("12", "-3.5", "+1e3", ".5", "5."). Blanks around it are
// allowed (spaces, tabs, line breaks, the no-break and ideographic spaces: what a spreadsheet
// or a copied cell leaves there); nothing else is. Refused: a second sign ("+-5", "--5"), a
// decimal comma ("1,5"), hexadecimal ("0x10"), an unfinished exponent ("1e"), full-width
// digits ("１２"), and units or words after the number ("5m").
namespace curvestake::road {

enum class NumberStatus {
  Number,
  Empty,       // nothing but blanks
  NotANumber,  // text that is not a number (or not a chainage)
  NotFinite,   // "nan", "inf", "infinity" in any case, with or without a sign
  OutOfRange,  // past the largest double ("1e400"), or so small that it would lose digits
};

struct NumberReading {
  NumberStatus status = NumberStatus::Empty;
  double value = 0;  // only when status is Number

  bool ok() const { return status == NumberStatus::Number; }
};

NumberReading readNumber(std::string_view text);

// A chainage (m): a number as readNumber takes it, or the form of Chinese stake lists,
// kilometres and metres joined by '+': "K1+234.56" = 1234.56 m. Letters before the K name the
// line ("DK", "ZK", "YK", "CK"), in any case; blanks may stand around the '+'. The kilometres
// are digits; the metres are digits with at most one point, below 1000 ("K1+1000" and
// "K1+5e2" are refused: no stake list writes them, so they are typing mistakes). A leading '-'
// makes the K-form negative, as chainageText writes a chainage before the start of a road:
// "-K0+012.3" = -12.3 m.
NumberReading readChainage(std::string_view text);

// The text without the blanks that readNumber allows around a number.
std::string_view trimmedBlanks(std::string_view text);

}  // namespace curvestake::road
