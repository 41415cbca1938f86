#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "stakebook/stake_block.h"

// Appending a whole road's stakes to the stake workbook: one dated block on each named sheet
// that receives stakes (straight-line, transition-curve and circular-arc stakes each to their
// own sheet), all written together or none.
namespace curvestake {

enum class RoadSheet { StraightLine, TransitionCurve, CircularCurve };

// One stake as the caller's road engine sets it out. X northing, Y easting, in metres.
struct RoadStakeRow {
  RoadSheet sheet;         // the element the stake lies on; a boundary stake is the next one's
  double chainage = 0;     // m
  std::u16string name;     // "K0+020", "ZH JD1"
  std::u16string azimuth;  // the tangent azimuth as the caller's report shows it, d°mm′ss.s″
  double x = 0, y = 0;     // centre stake
  double leftX = 0, leftY = 0, rightX = 0, rightY = 0;
  // m, the centre stake's design elevation; none for a stake outside the profile (an empty
  // cell). Written only when the request asks for the elevation column.
  std::optional<double> elevation = std::nullopt;
};

// The parameter cells of every block, as texts the caller shows them in.
struct RoadExportParameters {
  std::u16string designFile;     // the design file's name
  std::u16string startChainage;  // the road's, "K0+000.000"
  std::u16string endChainage;
  std::u16string stakeInterval;  // m
  std::u16string leftOffset;     // m
  std::u16string rightOffset;    // m
};

struct RoadExportRequest {
  RoadExportParameters parameters;
  std::span<const RoadStakeRow> rows;  // in chainage order; borrowed for the call
  ExportTimestamp timestamp;
  // A road with a profile: the column 设计高程 after the seven coordinate columns. Without it
  // the blocks are laid out as before heights existed.
  bool withElevations = false;
};

struct RoadBlockPlacement {
  RoadSheet sheet;
  ExportPlacement placement;
};

struct RoadExportResult {
  std::vector<RoadBlockPlacement> blocks;  // one per sheet that received stakes, on success
  std::optional<ExportFailure> failure;    // set on failure
};

// Appends the road's blocks to the workbook at `path` under one lock and with one atomic save;
// a sheet that receives no stakes gets no block. When any block cannot be written (its sheet is
// missing, or full), the file stays exactly as it was.
RoadExportResult exportRoadToStakeWorkbook(const std::filesystem::path& path,
                                           const RoadExportRequest& request);

}  // namespace curvestake
