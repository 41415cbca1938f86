#pragma once

#include "alignment/design_table.h"
#include "alignment_files/delimited_text.h"
#include "alignment_files/read_result.h"

namespace curvestake::road {

// The design table from a grid of cell texts, wherever the grid came from (a CSV file, a
// sheet): the header row is the first row that names an x and a y column; rows above it are
// titles and skipped, empty rows are skipped, see design_table_csv.h for the columns.
ReadResult<DesignTable> designTableFromCells(const CellRows& rows);

}  // namespace curvestake::road
