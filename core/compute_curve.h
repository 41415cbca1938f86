#pragma once

#include <optional>
#include <string>

#include "curve_elements.h"
#include "curve_inputs.h"
#include "stake_table.h"

// The compute command: from one set of inputs to every text the window shows.
namespace curvestake {

struct CurveResult {
  std::u16string resultsText;         // Text1: element lines and stake rows, each ending CR LF
  std::u16string endChainageText;     // Text3: plainNumberText(endChainage)
  std::u16string tangentAzimuthText;  // Text13: Radtodeg(tangentAzimuth)
  CurveElements elements;
  std::optional<StakeTable> table;  // absent when the row count is below 1
};

// Never throws: every step that fails is skipped inside (see core/step.h), whatever the inputs.
CurveResult computeCurve(const CurveInputs& inputs);

}  // namespace curvestake
