#pragma once

#include "alignment/design_table.h"
#include "alignment_files/table_cells.h"

namespace curvestake::road {

// The design table from a table's rows, wherever they came from (a CSV file, a sheet): the
// header row is the first row that names an x and a y column; rows above it are titles and
// skipped, empty rows are skipped, see design_table_csv.h for the columns. Refusals are thrown
// (TableFault), as readTable expects.
DesignTable designTableFromRows(TableRows rows);

}  // namespace curvestake::road
