#include "cli/alignment_export.h"

#include <cstdio>
#include <filesystem>

#include "core/utf.h"
#include "stakebook/road_stake_rows.h"

namespace curvestake::cli {

bool exportAlignmentStakes(const std::string& workbookPath, const std::string& designFile,
                           const road::Alignment& alignment, const road::StakeOptions& options,
                           std::span<const road::Stake> stakes,
                           std::span<const road::StakeElevations> elevations) {
  const RoadExportResult exported = exportRoadStakes(
      std::filesystem::path(workbookPath),
      roadExportParameters(fromUtf8(std::filesystem::path(designFile).filename().string()),
                           alignment, options),
      stakes, elevations);
  if (exported.failure) {
    std::fprintf(stderr, "curvestake-cli alignment: %s: %s\n",
                 exported.failure->file.string().c_str(), toUtf8(exported.failure->reason).c_str());
    return false;
  }
  return true;
}

}  // namespace curvestake::cli
