#pragma once

#include <string_view>
#include <vector>

#include "alignment_files/read_result.h"
#include "alignment_files/table_cells.h"
#include "profile/cross_slope.h"

// A table of cross slopes (超高/横坡表), one row a chainage, under a header row:
//   chainage,left,right
// (桩号/里程, 左侧横坡/左幅横坡/左横坡, 右侧横坡/右幅横坡/右横坡; other columns ignored). Slopes in
// per cent, negative falling away from the centre line (see profile/cross_slope.h), with or
// without a trailing '%'; chainages numbers (m) or K-form in the road's broken stationing. Rows
// stay in file order: makeCrossSlopes checks the order once the chainages are continuous.
namespace curvestake::road {

// fileBytes: the whole file, in the separators and encodings of design_table_csv.h.
ReadResult<std::vector<CrossSlopeRow>> readCrossSlopesCsv(std::string_view fileBytes);

// The same from a table's rows (a CSV file's or a sheet's); refusals are thrown (TableFault),
// as readTable expects.
std::vector<CrossSlopeRow> crossSlopesFromRows(TableRows rows);

}  // namespace curvestake::road
