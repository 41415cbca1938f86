#pragma once

#include <string_view>
#include <vector>

#include "alignment/chain_breaks.h"
#include "alignment_files/read_result.h"
#include "alignment_files/table_cells.h"

// A table of chain breaks (断链表), one break a row, in road order:
//   back,ahead
// under a header row (back / 断链前桩号 / 断链前, ahead / 断链后桩号 / 断链后; other columns
// such as 断链长度 or 备注 are ignored), or without a header when the first row's two cells are
// chainages. A table may instead write each break as one equation cell, "K50+622.760 =
// K50+621.166", in a column headed equation / 断链桩号 / 断链, or in the first column of a table
// without a header. Chainages are numbers (m) or K-form ("K1+234.56"). Errors name the row.
namespace curvestake::road {

// fileBytes: the whole file, in the separators and encodings of design_table_csv.h.
ReadResult<std::vector<ChainBreak>> readChainBreaksCsv(std::string_view fileBytes);

// The same from a table's rows (a CSV file's or a sheet's); refusals are thrown (TableFault),
// as readTable expects.
std::vector<ChainBreak> chainBreaksFromRows(TableRows rows);

}  // namespace curvestake::road
