#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "alignment_files/delimited_text.h"
#include "alignment_files/read_result.h"

namespace curvestake::road {

// A cell of a sheet that holds an error value instead of a value: a formula whose last result
// was an error (#DIV/0!, #N/A, ...), or an error typed in.
struct ErrorValueCell {
  std::size_t row = 0;     // 0-based, an index into SheetCells::rows
  std::size_t column = 0;  // 0-based
  std::string text;        // "#DIV/0!", as spreadsheet programs show it
};

struct SheetCells {
  CellRows rows;
  std::vector<ErrorValueCell> errorValues;  // in row and column order; each cell's text in
                                            // `rows` is the error's text
};

// The first sheet of an Excel 97-2003 workbook (.xls) as a grid of cell texts, row 1 of the
// sheet being rows[0]: numbers as their shortest text (one formatted as a percentage as the
// sheet shows it, "-2%" for −0.02), texts trimmed of blanks, booleans TRUE or FALSE, so that a
// table on a sheet reads as it does from a CSV file; error values listed apart, so that a reader
// never takes them for empty cells.
ReadResult<SheetCells> firstSheetCells(std::span<const std::uint8_t> fileBytes);

}  // namespace curvestake::road
