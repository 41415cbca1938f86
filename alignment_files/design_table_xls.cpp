#include "alignment_files/design_table_xls.h"

#include <exception>
#include <string>

#include "alignment_files/design_table_cells.h"
#include "alignment_files/first_sheet_cells.h"

namespace curvestake::road {

// The sheet is read as a grid of cell texts, and the table from that grid as from a CSV file;
// first_sheet_cells.cpp stays the one file that knows the workbook component.
ReadResult<DesignTable> readDesignTableXls(std::span<const std::uint8_t> fileBytes) {
  try {
    auto cells = firstSheetCells(fileBytes);
    if (!cells.ok()) return cells.error();
    return designTableFromCells(cells.value());
  } catch (const std::exception& e) {  // memory running out
    return ReadError{std::string("the table could not be read: ") + e.what(), 0, 0};
  }
}

}  // namespace curvestake::road
