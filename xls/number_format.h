#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "xls/record.h"

// Cell formats of the globals substream: each XF record (2.4.353) names a number format by its
// ifmt, built in (0-163) or given by a FORMAT record (2.4.126) of the globals.
namespace curvestake::xls::detail {

// Whether the number format code shows a number as a percentage: a '%' outside quoted text,
// brackets and backslash escapes, which multiplies the shown value by 100.
bool formatCodeShowsPercent(std::u16string_view code);

// Whether the cell format `xf` (an index into the globals' XF records) shows numbers as a
// percentage: the built-in formats 9 (0%) and 10 (0.00%), or a FORMAT record whose code does.
bool xfShowsPercent(std::span<const Record> globals, std::uint16_t xf);

}  // namespace curvestake::xls::detail
