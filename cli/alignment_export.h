#pragma once

#include <span>
#include <string>

#include "alignment/alignment.h"
#include "alignment/stake_out.h"

namespace curvestake::cli {

// Appends the road's stakes to the stake workbook at `workbookPath`, creating the workbook
// first when nothing is there, as start-up does: each stake to the sheet of its element, one
// dated block a sheet. On failure says why on standard error, naming the workbook, and returns
// false; the workbook is then as it was. `elevations` runs parallel to `stakes` for a road
// with a profile (the blocks then carry the design elevations) and is empty without one.
bool exportAlignmentStakes(const std::string& workbookPath, const std::string& designFile,
                           const road::Alignment& alignment, const road::StakeOptions& options,
                           std::span<const road::Stake> stakes,
                           std::span<const road::StakeElevations> elevations);

}  // namespace curvestake::cli
