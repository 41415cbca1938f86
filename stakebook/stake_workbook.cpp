#include "stakebook/stake_workbook.h"

#include <system_error>

#include "core/utf.h"
#include "xls/workbook_file.h"

namespace curvestake {

std::filesystem::path stakeWorkbookPath(const std::filesystem::path& programFolder) {
  std::u16string fileName(kStakeWorkbookName);
  fileName += kStakeWorkbookExtension;
  return programFolder / std::filesystem::path(fileName);
}

std::filesystem::path resolveWorkbookName(const std::filesystem::path& bareName) {
  std::filesystem::path resolved = bareName;
  resolved += std::filesystem::path(std::u16string(kStakeWorkbookExtension));
  return resolved;
}

PreparationOutcome prepareStakeWorkbook(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error)) return PreparationOutcome::AlreadyPresent;
  try {
    const bool created = xls::createWorkbookIfMissing(path, [](xls::Workbook& book) {
      // Each sheet goes in front of the active one and becomes active, so the last added
      // stands first.
      for (std::u16string_view name :
           {kCircularCurveSheet, kStraightLineSheet, kTransitionCurveSheet}) {
        book.addWorksheet().setName(name);
      }
      for (std::u16string_view name :
           {kTransitionCurveSheet, kStraightLineSheet, kCircularCurveSheet}) {
        book.sheet(name).setNumber(kNextRowCellRow, kNextRowCellColumn, 0);
      }
    });
    return created ? PreparationOutcome::Created : PreparationOutcome::NotCreated;
  } catch (const xls::WorkbookError&) {
    return PreparationOutcome::NotCreated;  // the next start-up tries again
  }
}

}  // namespace curvestake
