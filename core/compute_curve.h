#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "curve_elements.h"
#include "curve_inputs.h"
#include "results_text.h"
#include "stake_table.h"

// The compute command: from one set of inputs to every text the window shows.
namespace curvestake {

struct CurveResult {
  std::u16string resultsText;         // Text1: element lines and stake lines, each ending CR LF
  std::u16string endChainageText;     // Text3: plainNumberText(endChainage)
  std::u16string tangentAzimuthText;  // Text13: Radtodeg(tangentAzimuth)
  CurveElements elements;
  std::optional<StakeTable> table;  // absent when the row count is below 1
};

// Everything of a computation that comes before its stakes. Never throws.
struct CurveSummary {
  CurveElements elements;
  std::u16string elementLines;        // the results text up to the first stake line
  std::u16string endChainageText;     // as in CurveResult
  std::u16string tangentAzimuthText;  // as in CurveResult
};
CurveSummary summarizeCurve(const CurveInputs& inputs);

// Hands each stake's line to `take` as soon as it is laid out, with the table row it fills
// (core/stake.h: kNoTableRow, or a row that may lie past the table's last). A stake whose line
// cannot be laid out is left out, and so is its table row. Never throws.
using StakeLineVisitor = std::function<void(const StakeLine& line, std::int32_t tableRow)>;
void forEachStakeLine(const CurveInputs& inputs, const CurveElements& elements,
                      const StakeLineVisitor& take);

// The whole result at once, as the window shows it. Never throws: every step that fails is
// skipped inside (see core/step.h), whatever the inputs.
CurveResult computeCurve(const CurveInputs& inputs);

}  // namespace curvestake
