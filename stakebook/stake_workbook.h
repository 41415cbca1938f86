#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The stake workbook: the .xls file beside the program that keeps a running record of the
// computations, one sheet per kind of alignment element.
namespace curvestake {

inline constexpr std::u16string_view kStakeWorkbookName = u"里程坐标数据";
inline constexpr std::u16string_view kStakeWorkbookExtension = u".xls";

inline constexpr std::u16string_view kCircularCurveSheet = u"圆曲线里程坐标数据";
inline constexpr std::u16string_view kStraightLineSheet = u"直线里程坐标数据";
inline constexpr std::u16string_view kTransitionCurveSheet = u"缓合曲线里程坐标数据";

// Each named sheet keeps its next free row at AA100, right of every column a block uses, so
// blocks that run past row 100 never touch it. 0 means the sheet holds no block yet.
inline constexpr int kNextRowCellRow = 100;
inline constexpr int kNextRowCellColumn = 27;

// The workbook's file in the program's folder: "…/里程坐标数据.xls".
std::filesystem::path stakeWorkbookPath(const std::filesystem::path& programFolder);

// The file a workbook name without its extension stands for: the ".xls" file that start-up
// creates, also when a file of the bare name exists beside it.
std::filesystem::path resolveWorkbookName(const std::filesystem::path& bareName);

enum class PreparationOutcome {
  AlreadyPresent,  // a regular file is there; it was not even opened
  Created,
  NotCreated,  // something else is at the path (a directory), or the folder refused
};

// Start-up preparation: when no regular file is at `path`, creates the workbook with its three
// named sheets (the transition-curve, straight-line and circular-curve sheets, in this order,
// then the new workbook's default sheets) and the number 0 in each named sheet's next-row cell.
// The file appears whole or not at all.
PreparationOutcome prepareStakeWorkbook(const std::filesystem::path& path);

}  // namespace curvestake
