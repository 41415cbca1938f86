#include "core/compute_curve.h"

#include "core/angle_text.h"
#include "core/number_text.h"
#include "core/stake.h"
#include "core/step.h"

namespace curvestake {
namespace {

// Room for the results text of a series: a stake line is 12 + 8 × 13 code units and CR LF, and
// the series' chainages take up to 17 units of their 12 (15 digits, a sign and a point).
// Longer series than any 16-bit stake index allows, or a count that is no number, reserve
// only a little and grow as written.
constexpr std::size_t kStakeLineUnits = 17 + 8 * 13 + 2;
constexpr double kMostReservedLines = 40000;
constexpr std::size_t kFallbackReserve = 256;

std::size_t resultsTextReserve(const CurveInputs& in, const CurveElements& e) {
  const double stakes = e.curveLength / in.stakeInterval;
  if (in.singleMode || !(stakes >= 0 && stakes < kMostReservedLines)) return kFallbackReserve;
  // About L ÷ v − 1 stakes, the curve end, and room to spare.
  return static_cast<std::size_t>(stakes + 2) * kStakeLineUnits;
}

}  // namespace

CurveSummary summarizeCurve(const CurveInputs& in) {
  CurveSummary out;
  out.elements = curveElementsOf(in);
  const CurveElements& e = out.elements;
  step([&] { out.tangentAzimuthText = Radtodeg(e.tangentAzimuth); });
  step([&] { out.endChainageText = plainNumberText(e.endChainage); });
  out.elementLines = elementLines(e, in.rightTurn);
  return out;
}

void forEachStakeLine(const CurveInputs& in, const CurveElements& e, const StakeLineVisitor& take) {
  StakeLine line;
  forEachStake(in, e, [&](const StakeRow& stake, std::int32_t tableRow) {
    if (step([&] { layOutStakeLine(stake, line); })) take(line, tableRow);
  });
}

CurveResult computeCurve(const CurveInputs& in) {
  CurveSummary summary = summarizeCurve(in);
  CurveResult out;
  out.elements = summary.elements;
  out.endChainageText = std::move(summary.endChainageText);
  out.tangentAzimuthText = std::move(summary.tangentAzimuthText);
  out.resultsText = std::move(summary.elementLines);
  out.resultsText.reserve(out.resultsText.size() + resultsTextReserve(in, out.elements));
  if (out.elements.rowCount >= 1) out.table.emplace(out.elements.rowCount);

  forEachStakeLine(in, out.elements, [&](const StakeLine& line, std::int32_t tableRow) {
    out.resultsText += line.text;
    out.resultsText += kLineEnd;
    if (out.table) out.table->setRow(tableRow, line);  // kNoTableRow writes nothing
  });
  return out;
}

}  // namespace curvestake
