#include "stakebook/curve_export.h"

#include <array>
#include <string_view>

#include "core/curve_fields.h"
#include "core/stake.h"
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

// The block without its data rows.
StakeBlock blockOf(const ExportParameters& parameters, const ExportTimestamp& timestamp) {
  StakeBlock block;
  block.sheet = kCircularCurveSheet;
  block.titlePrefix = kTitlePrefix;
  block.timestamp = timestamp;
  for (const ParameterCell& cell : kParameterCells) {
    const CaptionedText& field = parameters.*cell.field;
    std::u16string text = field.caption;
    text += kCaptionGap;
    text += field.text;
    block.parameters.push_back({cell.rowOffset, cell.column, std::move(text)});
  }
  block.headingRowOffset = kHeadingRowOffset;
  block.headings = kHeadings;
  return block;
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

ExportResult exportToStakeWorkbook(const std::filesystem::path& path,
                                   const ExportRequest& request) {
  StakeBlock block = blockOf(request.parameters, request.timestamp);
  if (request.table) {
    const StakeTable& table = *request.table;
    block.rowCount = table.rowCount();
    block.cell = [&table](std::int32_t row, int column) -> BlockCell {
      return std::u16string_view(table.cell(row, column));
    };
  }
  return appendStakeBlock(path, block);
}

ExportResult exportComputationToStakeWorkbook(const std::filesystem::path& path,
                                              const CurveFieldTexts& fields,
                                              const CurveInputs& inputs,
                                              ExportTimestamp timestamp) {
  const CurveSummary summary = summarizeCurve(inputs);
  StakeBlock block =
      blockOf(parametersOf(fields, summary.endChainageText, summary.tangentAzimuthText), timestamp);
  // As in the window's table: rows only for a row count of at least 1, each filled by its line;
  // the series fills them once each, in ascending order.
  if (summary.elements.rowCount >= 1) {
    block.rowCount = summary.elements.rowCount;
    block.rows = [&](const StakeBlock::RowSink& put) {
      std::array<std::u16string_view, kStakeColumns> texts;
      forEachStakeLine(inputs, summary.elements, [&](const StakeLine& line, std::int32_t row) {
        if (row == kNoTableRow) return;
        for (int column = 1; column <= kStakeColumns; ++column) {
          texts[static_cast<std::size_t>(column - 1)] = line.cell(column);
        }
        put(row, texts);
      });
    };
  }
  return appendStakeBlock(path, block);
}

}  // namespace curvestake
