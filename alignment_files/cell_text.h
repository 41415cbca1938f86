#pragma once

#include <string>
#include <string_view>

// What one cell of a table holds, as this program reads it.
namespace curvestake::road {

enum class NumberStatus { Number, Empty, NotANumber, NotFinite, OutOfRange };

struct CellNumber {
  NumberStatus status = NumberStatus::Empty;
  double value = 0;
};

// A decimal number in C locale form, the whole cell ("12", "-3.5", "+1e3", ".5"); blanks
// around it are allowed. "nan" and "inf" are NotFinite, a number past the double range (or
// so small that it would lose digits) OutOfRange.
CellNumber parseCellNumber(std::string_view cell);

// The cell's text with the apostrophe that writers put before text that would otherwise read
// as a formula ("'=A1" → "=A1") taken off.
std::string_view withoutFormulaGuard(std::string_view cell);

// Whether a spreadsheet program would take this text cell for a formula.
bool looksLikeFormula(std::string_view text);

// The shortest text that reads back to the same double (std::to_chars).
std::string shortestNumberText(double value);

// Fixed-point text with `decimals` decimals; a value that rounds to zero reads without a
// minus sign ("0.0000", never "-0.0000").
std::string fixedNumberText(double value, int decimals);

}  // namespace curvestake::road
