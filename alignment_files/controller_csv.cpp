#include "alignment_files/controller_csv.h"

#include <cmath>

#include "alignment_files/cell_text.h"
#include "alignment_files/csv_fields.h"
#include "alignment_files/stake_points.h"
#include "road_text/number_reading.h"
#include "road_text/number_writing.h"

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
    out += ',' + fixedText(point.x, kCoordinateDecimals);
    out += ',' + fixedText(point.y, kCoordinateDecimals);
    out += ',' + textField(point.code);
    out += kRowEnd;
  }
  return out;
}

std::string writeControllerCsv(std::span<const Stake> stakes, const StakeOptions& options,
                               std::span<const StakeElevations> elevations) {
  std::string out(kUtf8Bom);
  out += "name,x,y,z,code";
  out += kRowEnd;
  // stakePoints gives each stake its centre, then its left and right points when they exist.
  const std::size_t pointsPerStake = 1 + (options.leftOffset != 0) + (options.rightOffset != 0);
  const std::vector<StakePoint> points = stakePoints(stakes, options);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const StakePoint& point = points[i];
    const StakeElevations& stake = elevations[i / pointsPerStake];
    const double z = point.side == StakeSide::Left    ? stake.leftZ
                     : point.side == StakeSide::Right ? stake.rightZ
                                                      : stake.z;
    out += textField(point.name);
    out += ',' + fixedText(point.x, kCoordinateDecimals);
    out += ',' + fixedText(point.y, kCoordinateDecimals);
    out += ',';
    if (std::isfinite(z)) out += fixedText(z, kCoordinateDecimals);
    out += ',' + textField(point.code);
    out += kRowEnd;
  }
  return out;
}

}  // namespace curvestake::road
