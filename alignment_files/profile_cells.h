#pragma once

#include "alignment_files/table_cells.h"
#include "profile/vertical_profile.h"

namespace curvestake::road {

// The profile table from a table's rows, wherever they came from (a CSV file, a sheet): the
// header row is the first row that names a chainage and an elevation column; rows above it are
// titles and skipped, empty rows are skipped; see profile_csv.h for the columns. The chainages
// stay as the table gives them, in the road's broken stationing. Refusals are thrown
// (TableFault), as readTable expects.
ProfileTable profileTableFromRows(TableRows rows);

}  // namespace curvestake::road
