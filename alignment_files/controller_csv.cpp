#include "alignment_files/controller_csv.h"

#include <cmath>
#include <unordered_set>

#include "alignment_files/cell_text.h"
#include "alignment_files/csv_fields.h"
#include "alignment_files/stake_points.h"
#include "road_text/number_reading.h"
#include "road_text/number_writing.h"

namespace curvestake::road {

namespace {

// Stake lists are printed and set out to the millimetre; one more digit keeps a point that is
// read back and computed with from drifting by rounding.
constexpr int kCoordinateDecimals = 4;

void appendRow(std::string& out, const std::string& name, double x, double y, bool withZ, double z,
               const std::string& code) {
  out += textField(name);
  out += ',' + fixedText(x, kCoordinateDecimals);
  out += ',' + fixedText(y, kCoordinateDecimals);
  if (withZ) {
    out += ',';
    if (std::isfinite(z)) out += fixedText(z, kCoordinateDecimals);
  }
  out += ',' + textField(code);
  out += kRowEnd;
}

// `name`, or with "_2", "_3", … after it when a point before has it; `taken` keeps every name
// given.
std::string unusedName(std::string name, std::unordered_set<std::string>& taken) {
  if (taken.insert(name).second) return name;
  for (int n = 2;; ++n) {
    std::string numbered = name + "_" + std::to_string(n);
    if (taken.insert(numbered).second) return numbered;
  }
}

}  // namespace

std::string writeControllerCsv(std::span<const Stake> stakes, const StakeOptions& options) {
  return writeControllerCsv(stakes, options, {}, {});
}

std::string writeControllerCsv(std::span<const Stake> stakes, const StakeOptions& options,
                               std::span<const StakeElevations> elevations) {
  return writeControllerCsv(stakes, options, elevations, {});
}

std::string writeControllerCsv(std::span<const Stake> stakes, const StakeOptions& options,
                               std::span<const StakeElevations> elevations,
                               std::span<const StakeSectionPoint> sectionPoints) {
  const bool withZ = !elevations.empty();
  std::string out(kUtf8Bom);
  out += withZ ? "name,x,y,z,code" : "name,x,y,code";
  out += kRowEnd;
  // stakePoints gives each stake its centre, then its left and right points when they exist.
  const std::size_t pointsPerStake = 1 + (options.leftOffset != 0) + (options.rightOffset != 0);
  const std::vector<StakePoint> points = stakePoints(stakes, options);
  // The stake points' names are unique among themselves; only the section points' may meet one.
  std::unordered_set<std::string> taken;
  if (!sectionPoints.empty()) {
    taken.reserve(points.size() + sectionPoints.size());
    for (const StakePoint& point : points) taken.insert(point.name);
  }
  std::size_t next = 0;  // the next section point to write
  for (std::size_t i = 0; i < points.size(); ++i) {
    const StakePoint& point = points[i];
    const std::size_t stake = i / pointsPerStake;
    double z = NAN;
    if (withZ) {
      const StakeElevations& heights = elevations[stake];
      z = point.side == StakeSide::Left    ? heights.leftZ
          : point.side == StakeSide::Right ? heights.rightZ
                                           : heights.z;
    }
    appendRow(out, point.name, point.x, point.y, withZ, z, point.code);
    if ((i + 1) % pointsPerStake != 0) continue;
    // The stake's station as its points are named: the centre's name without its "C".
    const std::string& centre = points[i + 1 - pointsPerStake].name;
    const std::string station = centre.substr(0, centre.size() - 1);
    for (; next < sectionPoints.size() && sectionPoints[next].stake <= stake; ++next) {
      const StakeSectionPoint& extra = sectionPoints[next];
      if (extra.stake != stake) continue;
      appendRow(out, unusedName(station + extra.suffix, taken), extra.x, extra.y, withZ, extra.z,
                extra.code);
    }
  }
  return out;
}

}  // namespace curvestake::road
