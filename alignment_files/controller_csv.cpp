#include "alignment_files/controller_csv.h"

#include "alignment_files/cell_text.h"
#include "alignment_files/csv_fields.h"
#include "alignment_files/stake_points.h"

namespace curvestake::road {

// Stake lists are printed and set out to the millimetre; one more digit keeps a point that is
// read back and computed with from drifting by rounding.
constexpr int kCoordinateDecimals = 4;

std::string writeControllerCsv(std::span<const Stake> stakes, const StakeOptions& options) {
  std::string out(kUtf8Bom);
  out += "name,x,y,code";
  out += kRowEnd;
  for (const StakePoint& point : stakePoints(stakes, options)) {
    out += textField(point.name);
    out += ',' + fixedNumberText(point.x, kCoordinateDecimals);
    out += ',' + fixedNumberText(point.y, kCoordinateDecimals);
    out += ',' + textField(point.code);
    out += kRowEnd;
  }
  return out;
}

}  // namespace curvestake::road
