#pragma once

#include <string_view>

// What a spreadsheet makes of a text cell.
namespace curvestake::road {

// The cell's text with the apostrophe that writers put before text that would otherwise read
// as a formula ("'=A1" → "=A1") taken off.
std::string_view withoutFormulaGuard(std::string_view cell);

// Whether a spreadsheet program would take this text cell for a formula.
bool looksLikeFormula(std::string_view text);

}  // namespace curvestake::road
