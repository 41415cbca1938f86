#pragma once

#include <string>
#include <string_view>

#include "alignment/dms_text.h"
#include "cli/json_text.h"

// Number and angle texts of the alignment outputs (UTF-8). The road works in full double
// precision, so these are not the calculator's 15-digit texts.
//
// Sign of zero: a value that shows as zero at the chosen places shows without "-" («0.0000»,
// «0°00′00.0″»), so a side stake on the axis never reads as a negative coordinate.
namespace curvestake::cli {

// The shortest text that reads back as the same double (JSON numbers, CSV cells).
void appendShortest(std::string& out, double value);

// `decimals` places, halves as the binary value lies: appendFixed(out, 2.5, 0) → «2».
void appendFixed(std::string& out, double value, int decimals);
std::string fixedText(double value, int decimals);

// The report's angles are the stake workbook's: one text for both.
using road::dmsText;

// Terminal columns of UTF-8 text: East Asian wide characters (漢字, full-width forms) take two.
std::size_t displayWidth(std::string_view text);

}  // namespace curvestake::cli
