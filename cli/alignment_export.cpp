#include "cli/alignment_export.h"

#include <cstdio>
#include <filesystem>

#include "cli/cli_language.h"
#include "cli/export_failure_text.h"
#include "core/utf.h"
#include "stakebook/road_stake_rows.h"
#include "stakebook/stake_workbook.h"

namespace curvestake::cli {

bool exportAlignmentStakes(const std::string& workbookPath, const std::string& designFile,
                           const road::Alignment& alignment, const road::StakeOptions& options,
                           std::span<const road::Stake> stakes,
                           std::span<const road::StakeElevations> elevations) {
  // A workbook that cannot be made is told here rather than as the failure to find it.
  if (prepareStakeWorkbook(workbookPath) == PreparationOutcome::NotCreated) {
    std::fprintf(stderr, "curvestake-cli alignment: %s%s%s\n", workbookPath.c_str(),
                 said(": ", "：").c_str(), workbookNotCreatedText().c_str());
    return false;
  }
  const RoadExportResult exported = exportRoadStakes(
      std::filesystem::path(workbookPath),
      roadExportParameters(fromUtf8(std::filesystem::path(designFile).filename().string()),
                           alignment, options),
      stakes, elevations);
  if (exported.failure) {
    std::fprintf(stderr, "curvestake-cli alignment: %s%s%s\n",
                 exported.failure->file.string().c_str(), said(": ", "：").c_str(),
                 exportFailureText(*exported.failure).c_str());
    return false;
  }
  return true;
}

}  // namespace curvestake::cli
