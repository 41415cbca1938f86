#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/compute_curve.h"
#include "core/curve_inputs.h"
#include "core/stake_table.h"
#include "stakebook/stake_block.h"

// Appending one circular-curve computation to its sheet of the stake workbook, as a dated
// block: title, parameters, headings with column widths, the stake table, and the new
// next-row number.
namespace curvestake {

// A label's caption and the text of the field it captions, both as the window shows them.
struct CaptionedText {
  std::u16string caption;
  std::u16string text;
};

// The parameter cells of a block, in the order they are written.
struct ExportParameters {
  CaptionedText startChainage;   // "圆曲线起点桩号:"
  CaptionedText endChainage;     // "圆曲线终点桩号:"
  CaptionedText zyX;             // "曲线起点X坐标:"
  CaptionedText jdX;             // "交点X坐标:"
  CaptionedText zyY;             // "曲线起点Y坐标:"
  CaptionedText jdY;             // "交点Y坐标:"
  CaptionedText radius;          // "曲线半径:"
  CaptionedText tangentAzimuth;  // "切线方位"
  CaptionedText stakeInterval;   // "桩  距:"
  CaptionedText leftOffset;      // "中至左边距:"
  CaptionedText rightOffset;     // "中至右边距:"
};

struct ExportRequest {
  ExportParameters parameters;
  // The computation's stake table, borrowed from its result, which outlives the request; none
  // when the row count was below 1.
  std::optional<std::reference_wrapper<const StakeTable>> table;
  ExportTimestamp timestamp;
};

// What the window exports after computing `result` from `fields`: the captions of the labels
// with the texts of their fields (the two a computation fills taken from the result) and the
// result's stake table.
ExportRequest makeExportRequest(const CurveFieldTexts& fields, const CurveResult& result,
                                ExportTimestamp timestamp = currentExportTimestamp());

// Appends the block to the circular-curve sheet of the workbook at `path`, under a lock and
// with an atomic save. Nothing is written unless the whole block can be.
ExportResult exportToStakeWorkbook(const std::filesystem::path& path, const ExportRequest& request);

// The same block for the computation from `inputs` and `fields` without holding its result:
// the stake rows are computed again as the sheet takes them, one at a time. The command line
// exports this way, after printing the results it never held either.
ExportResult exportComputationToStakeWorkbook(const std::filesystem::path& path,
                                              const CurveFieldTexts& fields,
                                              const CurveInputs& inputs,
                                              ExportTimestamp timestamp = currentExportTimestamp());

}  // namespace curvestake
