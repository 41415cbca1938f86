#include "stakebook/road_export.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

#include "road_text/number_writing.h"
#include "stakebook/stake_workbook.h"

namespace curvestake {
namespace {

constexpr std::u16string_view kCaptionGap = u"  ";

struct SheetOfRoad {
  RoadSheet kind;
  std::u16string_view sheet;
  std::u16string_view titlePrefix;
};
// The order the blocks are written in; the circular sheet last, as its blocks interleave with
// the calculator's.
constexpr std::array<SheetOfRoad, 3> kSheets = {{
    {RoadSheet::StraightLine, kStraightLineSheet, u"直线里程坐标数据记录   "},
    {RoadSheet::TransitionCurve, kTransitionCurveSheet, u"缓合曲线里程坐标数据记录   "},
    {RoadSheet::CircularCurve, kCircularCurveSheet, u"圆曲线里程坐标数据记录   "},
}};

// The first seven columns and the widths are the calculator's, so that on the circular sheet
// a road's block and a curve's block share their columns, and without heights column 9 is the
// azimuth in both. The chainage is a number, as the calculator's is, so that a sheet sorts and
// subtracts; the K-form is in the stake's name.
constexpr BlockHeading kHeadings[] = {
    {u"桩号 里程", 9},  {u"左桩X坐标", 11}, {u"左桩Y坐标", 11},
    {u"中桩X坐标", 11}, {u"中桩Y坐标", 11}, {u"右桩X坐标", 11},
    {u"右桩Y坐标", 11}, {u"桩名", 13},      {u"方位角(度分秒)", 13},
};
// With a profile the design elevation follows the coordinates it belongs with, as wide as they.
constexpr BlockHeading kHeadingsWithElevation[] = {
    {u"桩号 里程", 9},  {u"左桩X坐标", 11},      {u"左桩Y坐标", 11}, {u"中桩X坐标", 11},
    {u"中桩Y坐标", 11}, {u"右桩X坐标", 11},      {u"右桩Y坐标", 11}, {u"设计高程", 11},
    {u"桩名", 13},      {u"方位角(度分秒)", 13},
};
constexpr int kElevationColumn = 8;

struct ParameterCell {
  int rowOffset;
  int column;
  std::u16string_view caption;
  std::u16string RoadExportParameters::*field;
};
constexpr ParameterCell kParameterCells[] = {
    {2, 1, u"设计文件:", &RoadExportParameters::designFile},
    {3, 1, u"起点桩号:", &RoadExportParameters::startChainage},
    {3, 4, u"终点桩号:", &RoadExportParameters::endChainage},
    {4, 1, u"桩  距:", &RoadExportParameters::stakeInterval},
    {5, 1, u"中至左边距:", &RoadExportParameters::leftOffset},
    {5, 4, u"中至右边距:", &RoadExportParameters::rightOffset},
};
constexpr int kHeadingRowOffset = 6;

// The double nearest to the value's text at 4 decimals, halves as the binary value lies: the
// number the road's report prints, so that the sheet and the report agree to the last digit.
// Zero has no sign, so a stake on an axis never reads "-0".
double toFourDecimals(double value) {
  const std::string text = road::fixedText(value, 4);
  double rounded = 0;
  std::from_chars(text.data(), text.data() + text.size(), rounded);
  return rounded == 0 ? 0.0 : rounded;
}

BlockCell coordinateOrTextCell(const RoadStakeRow& row, int column) {
  switch (column) {
    case 1:
      return toFourDecimals(row.chainage);
    case 2:
      return toFourDecimals(row.leftX);
    case 3:
      return toFourDecimals(row.leftY);
    case 4:
      return toFourDecimals(row.x);
    case 5:
      return toFourDecimals(row.y);
    case 6:
      return toFourDecimals(row.rightX);
    case 7:
      return toFourDecimals(row.rightY);
    case 8:
      return std::u16string_view(row.name);
    default:
      return std::u16string_view(row.azimuth);
  }
}

BlockCell cellOf(const RoadStakeRow& row, int column, bool withElevations) {
  if (!withElevations || column < kElevationColumn) return coordinateOrTextCell(row, column);
  if (column > kElevationColumn) return coordinateOrTextCell(row, column - 1);
  if (!row.elevation) return std::u16string_view();
  return toFourDecimals(*row.elevation);
}

}  // namespace

RoadExportResult exportRoadToStakeWorkbook(const std::filesystem::path& path,
                                           const RoadExportRequest& request) {
  std::vector<std::u16string> parameterTexts;
  for (const ParameterCell& cell : kParameterCells) {
    std::u16string text(cell.caption);
    text += kCaptionGap;
    text += request.parameters.*cell.field;
    parameterTexts.push_back(std::move(text));
  }

  std::array<std::vector<const RoadStakeRow*>, kSheets.size()> rowsOfSheet;
  for (const RoadStakeRow& row : request.rows) {
    rowsOfSheet[static_cast<std::size_t>(row.sheet)].push_back(&row);
  }

  std::vector<StakeBlock> blocks;
  std::vector<RoadSheet> sheetOfBlock;
  for (const SheetOfRoad& sheet : kSheets) {
    const std::vector<const RoadStakeRow*>& rows =
        rowsOfSheet[static_cast<std::size_t>(sheet.kind)];
    if (rows.empty()) continue;
    StakeBlock block;
    block.sheet = sheet.sheet;
    block.titlePrefix = sheet.titlePrefix;
    block.timestamp = request.timestamp;
    for (std::size_t i = 0; i < std::size(kParameterCells); ++i) {
      block.parameters.push_back(
          {kParameterCells[i].rowOffset, kParameterCells[i].column, parameterTexts[i]});
    }
    block.headingRowOffset = kHeadingRowOffset;
    block.headings = request.withElevations ? std::span<const BlockHeading>(kHeadingsWithElevation)
                                            : std::span<const BlockHeading>(kHeadings);
    // A count past the 32-bit range is past a sheet's last row all the same.
    block.rowCount = static_cast<std::int32_t>(
        std::min<std::size_t>(rows.size(), std::numeric_limits<std::int32_t>::max()));
    block.cell = [&rows, withElevations = request.withElevations](std::int32_t row, int column) {
      return cellOf(*rows[static_cast<std::size_t>(row - 1)], column, withElevations);
    };
    blocks.push_back(std::move(block));
    sheetOfBlock.push_back(sheet.kind);
  }

  StakeBlocksResult appended = appendStakeBlocks(path, blocks);
  RoadExportResult result;
  result.failure = std::move(appended.failure);
  for (std::size_t i = 0; i < appended.placements.size(); ++i) {
    result.blocks.push_back({sheetOfBlock[i], appended.placements[i]});
  }
  return result;
}

}  // namespace curvestake
