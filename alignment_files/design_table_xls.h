#pragma once

#include <cstdint>
#include <span>

#include "alignment/design_table.h"
#include "alignment_files/read_result.h"

namespace curvestake::road {

// The design table from the first sheet of an Excel 97-2003 workbook (.xls), laid out as the
// CSV file is (see design_table_csv.h): a header row, then one point a row. Cells may hold
// numbers or texts. Rows and columns in errors are the sheet's own (row 1, column A = 1).
ReadResult<DesignTable> readDesignTableXls(std::span<const std::uint8_t> fileBytes);

}  // namespace curvestake::road
