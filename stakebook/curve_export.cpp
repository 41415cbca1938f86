#include "stakebook/curve_export.h"

#include <string_view>
#include <type_traits>

#include "core/curve_fields.h"
#include "core/utf.h"
#include "stakebook/stake_workbook.h"

namespace curvestake {
namespace {

constexpr std::u16string_view kTitlePrefix = u"圆曲线里程坐标数据记录   ";
constexpr std::u16string_view kCaptionGap = u"  ";

// Column 8 is the stakes' central angle; the sheet has always headed it "转角".
constexpr BlockHeading kHeadings[kStakeColumns] = {
    {u"桩号 里程", 9},  {u"左桩X坐标", 11},    {u"左桩Y坐标", 11},
    {u"中桩X坐标", 11}, {u"中桩Y坐标", 11},    {u"右桩X坐标", 11},
    {u"右桩Y坐标", 11}, {u"转角(度分秒)", 13}, {u"方位角(度分秒)", 13},
};

struct ParameterCell {
  int rowOffset;
  int column;
  CaptionedText ExportParameters::*field;
};
constexpr ParameterCell kParameterCells[] = {
    {2, 1, &ExportParameters::startChainage}, {3, 1, &ExportParameters::endChainage},
    {2, 4, &ExportParameters::zyX},           {3, 4, &ExportParameters::jdX},
    {2, 8, &ExportParameters::zyY},           {3, 8, &ExportParameters::jdY},
    {4, 1, &ExportParameters::radius},        {4, 4, &ExportParameters::tangentAzimuth},
    {5, 1, &ExportParameters::stakeInterval}, {6, 1, &ExportParameters::leftOffset},
    {6, 4, &ExportParameters::rightOffset},
};
constexpr int kHeadingRowOffset = 7;

CaptionedText captioned(CurveField field, std::u16string_view text) {
  return {std::u16string(curveField(field).caption), std::u16string(text)};
}

ExportParameters parametersOf(const CurveFieldTexts& fields, std::u16string_view endChainageText,
                              std::u16string_view tangentAzimuthText) {
  return {
      captioned(CurveField::StartChainage, fields.startChainage),
      captioned(CurveField::EndChainage, endChainageText),
      captioned(CurveField::ZyX, fields.zyX),
      captioned(CurveField::JdX, fields.jdX),
      captioned(CurveField::ZyY, fields.zyY),
      captioned(CurveField::JdY, fields.jdY),
      captioned(CurveField::Radius, fields.radius),
      captioned(CurveField::TangentAzimuth, tangentAzimuthText),
      captioned(CurveField::StakeInterval, fields.stakeInterval),
      captioned(CurveField::LeftOffset, fields.leftOffset),
      captioned(CurveField::RightOffset, fields.rightOffset),
  };
}

// The block's cells straight from a UTF-16 table.
std::function<BlockCell(std::int32_t, int)> cellsOf(const StakeTable& table) {
  return [&table](std::int32_t row, int column) -> BlockCell {
    return std::u16string_view(table.cell(row, column));
  };
}

// The block's cells from a UTF-8 table, each row converted whole when its first cell is asked
// for, so that its texts stay valid until its last cell has been asked for.
std::function<BlockCell(std::int32_t, int)> cellsOf(const Utf8StakeTable& table) {
  return [&table, line = StakeLine(), lineRow = std::int32_t{0}](std::int32_t row,
                                                                 int column) mutable -> BlockCell {
    if (row != lineRow) {
      line.text.clear();
      for (int c = 1; c <= kStakeColumns; ++c) {
        appendUtf16(line.text, table.cell(row, c));
        line.cellEnds[static_cast<std::size_t>(c - 1)] =
            static_cast<std::uint32_t>(line.text.size());
      }
      lineRow = row;
    }
    return line.cell(column);
  };
}

}  // namespace

ExportRequest makeExportRequest(const CurveFieldTexts& fields, const CurveResult& result,
                                ExportTimestamp timestamp) {
  ExportRequest request;
  request.parameters = parametersOf(fields, result.endChainageText, result.tangentAzimuthText);
  if (result.table) request.table = std::cref(*result.table);
  request.timestamp = std::move(timestamp);
  return request;
}

ExportRequest makeExportRequest(const CurveFieldTexts& fields, const CurveSummary& summary,
                                const Utf8StakeTable* table, ExportTimestamp timestamp) {
  ExportRequest request;
  request.parameters = parametersOf(fields, summary.endChainageText, summary.tangentAzimuthText);
  if (table) request.table = std::cref(*table);
  request.timestamp = std::move(timestamp);
  return request;
}

ExportResult exportToStakeWorkbook(const std::filesystem::path& path,
                                   const ExportRequest& request) {
  StakeBlock block;
  block.sheet = kCircularCurveSheet;
  block.titlePrefix = kTitlePrefix;
  block.timestamp = request.timestamp;
  for (const ParameterCell& cell : kParameterCells) {
    const CaptionedText& field = request.parameters.*cell.field;
    std::u16string text = field.caption;
    text += kCaptionGap;
    text += field.text;
    block.parameters.push_back({cell.rowOffset, cell.column, std::move(text)});
  }
  block.headingRowOffset = kHeadingRowOffset;
  block.headings = kHeadings;
  std::visit(
      [&block](const auto& table) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(table)>, std::monostate>) {
          block.rowCount = table.get().rowCount();
          block.cell = cellsOf(table.get());
        }
      },
      request.table);
  return appendStakeBlock(path, block);
}

}  // namespace curvestake
