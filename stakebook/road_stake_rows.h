#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "alignment/alignment.h"
#include "alignment/stake_out.h"
#include "stakebook/road_export.h"

// The road engine's stakes as the stake workbook takes them, shared by every front end that
// exports a road, so that the command line and the road window write the same cells.
namespace curvestake {

// Each stake to the sheet of its element (a boundary stake to the element that starts there),
// its azimuth as the road's report shows it. `elevations` runs parallel to `stakes` when the
// road has a profile and is empty when it has none; a NaN centre elevation (a stake outside the
// profile) gives the row none.
std::vector<RoadStakeRow> roadStakeRows(std::span<const road::Stake> stakes,
                                        std::span<const road::StakeElevations> elevations = {});

// The parameter cells: `designFile` is the file's name without its folder; the chainages as
// "K0+000.000", the interval and offsets (m) as the shortest texts that read back as them.
RoadExportParameters roadExportParameters(std::u16string designFile,
                                          const road::Alignment& alignment,
                                          const road::StakeOptions& options);

// Creates the workbook at `workbook` when nothing is there, as start-up does, then appends the
// road's blocks stamped now. A workbook that cannot be created fails as the export itself, so
// the answer always names the file and the reason; on failure the file is as it was.
// With `elevations` (parallel to `stakes`; empty for a road without a profile) each block has
// the column of design elevations.
RoadExportResult exportRoadStakes(const std::filesystem::path& workbook,
                                  const RoadExportParameters& parameters,
                                  std::span<const road::Stake> stakes,
                                  std::span<const road::StakeElevations> elevations = {});

}  // namespace curvestake
