#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/compute_curve.h"
#include "core/curve_inputs.h"
#include "core/stake_table.h"

// Appending one computation to the circular-curve sheet of the stake workbook, as a dated block:
// title, parameters, headings with column widths, the stake table, and the new next-row number.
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

// The local date and time of a block's title, in fixed forms whatever the user's settings.
struct ExportTimestamp {
  std::u16string date;  // MM-dd-yyyy
  std::u16string time;  // HH:mm:ss, hours 00 to 23
};

// Now, on the local clock; the date is read before the time.
ExportTimestamp currentExportTimestamp();

struct ExportRequest {
  ExportParameters parameters;
  const StakeTable* table = nullptr;  // none when the row count was below 1
  ExportTimestamp timestamp;
};

// Where a block landed.
struct ExportPlacement {
  std::int32_t baseRow = 0;       // b: the title is at b + 1
  std::int32_t nextRowValue = 0;  // the next-row cell's new value
};

// Why a block could not be written; the workbook is then exactly as it was.
struct ExportFailure {
  std::filesystem::path file;
  std::u16string reason;  // one sentence for the user, in Chinese
};

struct ExportResult {
  std::optional<ExportPlacement> placement;  // set on success
  std::optional<ExportFailure> failure;      // set on failure
};

// Appends the block to the circular-curve sheet of the workbook at `path`, under a lock and
// with an atomic save. Nothing is written unless the whole block can be.
ExportResult exportToStakeWorkbook(const std::filesystem::path& path, const ExportRequest& request);

// The window's own captions with the texts of `fields` and of the two fields a computation
// fills: what the window would export for these texts. For the command-line tool.
ExportParameters parametersWithWindowCaptions(const CurveFieldTexts& fields,
                                              const CurveResult& result);

}  // namespace curvestake
