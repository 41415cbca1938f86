#pragma once

#include <cstdint>
#include <span>

#include "alignment_files/delimited_text.h"
#include "alignment_files/read_result.h"

namespace curvestake::road {

// The first sheet of an Excel 97-2003 workbook (.xls) as a grid of cell texts, row 1 of the
// sheet being rows[0]: numbers as their shortest text, texts trimmed of blanks, booleans TRUE or
// FALSE, so that a table on a sheet reads as it does from a CSV file.
ReadResult<CellRows> firstSheetCells(std::span<const std::uint8_t> fileBytes);

}  // namespace curvestake::road
