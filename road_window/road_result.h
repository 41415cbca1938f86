#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "alignment/alignment.h"
#include "profile/cross_slope.h"
#include "profile/design_heights.h"
#include "road_window/jd_table_reading.h"
#include "road_window/road_heights.h"

// One computation of the whole road: what every table and the plan show.
namespace curvestake::roadui {

struct RoadParameters {
  double startChainage = 0;  // m, of the start point
  double interval = 20;      // m between whole stations
  double leftOffset = 0;     // m to the left of the centre line, ≥ 0
  double rightOffset = 0;    // m to the right, ≥ 0
  // Cross slopes, % (negative falling away from the centre line, see profile/cross_slope.h).
  double leftSlopePercent = 0;
  double rightSlopePercent = 0;
};

road::StakeOptions stakeOptionsOf(const RoadParameters& parameters);

struct RoadResult {
  RoadParameters parameters;
  road::DesignTable table;  // as built: the plan draws its JDs and tangents
  road::Alignment alignment;
  std::vector<road::Stake> stakes;
  // Heights: the profile the stakes were given their elevations from (null for none; it may be
  // the last good one while the typed profile is refused), the cross slopes, and the design
  // elevations parallel to `stakes` (empty without a profile).
  SharedProfile profile;
  road::CrossSlopes crossSlopes;
  std::vector<road::StakeElevations> elevations;
};

using SharedRoadResult = std::shared_ptr<const RoadResult>;

// Whether two sets of parameters give the same stakes (they may differ in cross slopes).
bool sameStakes(const RoadParameters& a, const RoadParameters& b);

// A stake list longer than this is refused: at ten million stakes the list alone would take
// gigabytes, and no stake-out needs more than a stake a metre over a few hundred kilometres.
inline constexpr double kMostStakes = 2e6;

// The road the typed table describes, or the first thing in the way: a cell that is no number,
// or the engine's refusal with the row and field it names.
std::variant<SharedRoadResult, TableProblem> computeRoad(const std::vector<JdRow>& rows,
                                                         const RoadParameters& parameters,
                                                         SharedProfile profile = nullptr);

// The same road with its heights from `profile` and the cross slopes of `parameters`, which give
// `road`'s stakes: an edit of the profile or the slopes recomputes no geometry.
SharedRoadResult withHeights(const RoadResult& road, const RoadParameters& parameters,
                             SharedProfile profile);

}  // namespace curvestake::roadui
