#include "cli/results_output.h"

#include "cli/piece_writer.h"
#include "core/compute_curve.h"
#include "core/utf.h"

namespace curvestake::cli {

void writeResultsText(const CurveInputs& inputs,
                      const std::function<void(std::string_view)>& write) {
  const CurveSummary summary = summarizeCurve(inputs);
  PieceWriter writer(write);
  appendUtf8(writer.out(), summary.elementLines);
  forEachStakeLine(inputs, summary.elements, [&](const StakeLine& line, std::int32_t) {
    appendUtf8(writer.out(), line.text);
    appendUtf8(writer.out(), kLineEnd);
    writer.handOnWhenFull();
  });
  writer.handOn();
}

}  // namespace curvestake::cli
