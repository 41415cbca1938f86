#pragma once

#include "alignment_files/delimited_text.h"
#include "alignment_files/read_result.h"
#include "profile/vertical_profile.h"

namespace curvestake::road {

// The profile table from a grid of cell texts, wherever the grid came from (a CSV file, a
// sheet): the header row is the first row that names a chainage and an elevation column; rows
// above it are titles and skipped, empty rows are skipped; see profile_csv.h for the columns.
// The chainages stay as the table gives them, in the road's broken stationing.
ReadResult<ProfileTable> profileTableFromCells(const CellRows& rows);

}  // namespace curvestake::road
