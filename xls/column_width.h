#pragma once

#include <cstdint>

// Column widths: what Excel shows (characters of the standard font's digit width, padding
// excluded) against what COLINFO stores (1/256 of that digit width, padding included). The
// standard font is taken as Arial 10: 7 pixels per digit and 5 pixels of padding at 96 dpi.
namespace curvestake::xls::detail {

// characters in [0, 255]. Whole widths give 256·w + 182, as Excel writes them.
std::uint16_t coldxFromCharacters(double characters);
double charactersFromColdx(std::uint16_t coldx);
// DEFCOLWIDTH counts characters without padding and Excel rounds the result up to 8 pixels,
// which is why a default of 8 shows as 8.43.
double charactersFromDefaultWidth(std::uint16_t defaultCharacters);

}  // namespace curvestake::xls::detail
