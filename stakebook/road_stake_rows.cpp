#include "stakebook/road_stake_rows.h"

#include <cmath>
#include <optional>
#include <utility>

#include "core/utf.h"
#include "road_text/chainage_text.h"
#include "road_text/dms_text.h"
#include "road_text/number_writing.h"
#include "stakebook/stake_workbook.h"

namespace curvestake {

namespace {

RoadSheet sheetOf(road::ElementKind element) {
  switch (element) {
    case road::ElementKind::Spiral:
      return RoadSheet::TransitionCurve;
    case road::ElementKind::Arc:
      return RoadSheet::CircularCurve;
    default:
      return RoadSheet::StraightLine;
  }
}

std::u16string shortestText(double value) { return fromUtf8(road::shortestText(value)); }

}  // namespace

std::vector<RoadStakeRow> roadStakeRows(std::span<const road::Stake> stakes,
                                        std::span<const road::StakeElevations> elevations) {
  std::vector<RoadStakeRow> rows;
  rows.reserve(stakes.size());
  for (std::size_t i = 0; i < stakes.size(); ++i) {
    const road::Stake& stake = stakes[i];
    rows.push_back({sheetOf(stake.element), stake.chainage, fromUtf8(stake.name),
                    fromUtf8(road::dmsText(stake.azimuth)), stake.x, stake.y, stake.leftX,
                    stake.leftY, stake.rightX, stake.rightY, std::nullopt});
    if (i < elevations.size() && std::isfinite(elevations[i].z)) {
      rows.back().elevation = elevations[i].z;
    }
  }
  return rows;
}

RoadExportParameters roadExportParameters(std::u16string designFile,
                                          const road::Alignment& alignment,
                                          const road::StakeOptions& options) {
  return {
      std::move(designFile),
      fromUtf8(road::chainageText(alignment.startChainage())),
      fromUtf8(road::chainageText(alignment.endChainage())),
      shortestText(options.interval),
      shortestText(options.leftOffset),
      shortestText(options.rightOffset),
  };
}

RoadExportResult exportRoadStakes(const std::filesystem::path& workbook,
                                  const RoadExportParameters& parameters,
                                  std::span<const road::Stake> stakes,
                                  std::span<const road::StakeElevations> elevations) {
  const std::vector<RoadStakeRow> rows = roadStakeRows(stakes, elevations);
  RoadExportRequest request;
  request.parameters = parameters;
  request.rows = rows;
  request.withElevations = !elevations.empty();
  request.timestamp = currentExportTimestamp();
  prepareStakeWorkbook(workbook);  // a failure to create shows as the export's own failure
  return exportRoadToStakeWorkbook(workbook, request);
}

}  // namespace curvestake
