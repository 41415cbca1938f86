#include "cli/alignment_export.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "alignment/chainage_text.h"
#include "cli/alignment_text.h"
#include "core/utf.h"
#include "stakebook/road_export.h"
#include "stakebook/stake_workbook.h"

namespace curvestake::cli {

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

std::u16string shortestText(double value) {
  std::string text;
  appendShortest(text, value);
  return fromUtf8(text);
}

}  // namespace

bool exportAlignmentStakes(const std::string& workbookPath, const std::string& designFile,
                           const road::Alignment& alignment, const road::StakeOptions& options,
                           std::span<const road::Stake> stakes) {
  std::vector<RoadStakeRow> rows;
  rows.reserve(stakes.size());
  for (const road::Stake& stake : stakes) {
    rows.push_back({sheetOf(stake.element), stake.chainage, fromUtf8(stake.name),
                    fromUtf8(dmsText(stake.azimuth)), stake.x, stake.y, stake.leftX, stake.leftY,
                    stake.rightX, stake.rightY});
  }
  RoadExportRequest request;
  request.parameters = {
      fromUtf8(std::filesystem::path(designFile).filename().string()),
      fromUtf8(road::chainageText(alignment.startChainage())),
      fromUtf8(road::chainageText(alignment.endChainage())),
      shortestText(options.interval),
      shortestText(options.leftOffset),
      shortestText(options.rightOffset),
  };
  request.rows = rows;
  request.timestamp = currentExportTimestamp();

  const std::filesystem::path workbook(workbookPath);
  prepareStakeWorkbook(workbook);  // a failure to create shows as the export's own failure
  const RoadExportResult exported = exportRoadToStakeWorkbook(workbook, request);
  if (exported.failure) {
    std::fprintf(stderr, "curvestake-cli alignment: %s: %s\n",
                 exported.failure->file.string().c_str(), toUtf8(exported.failure->reason).c_str());
    return false;
  }
  return true;
}

}  // namespace curvestake::cli
