#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "alignment/alignment.h"
#include "alignment/stake_out.h"
#include "profile/cross_slope.h"
#include "profile/vertical_profile.h"
#include "road_job/road_job.h"
#include "road_job/staked_road.h"
#include "road_window/document/road_parameters.h"
#include "road_window/tables/jd_columns.h"
#include "road_window/tables/profile_columns.h"

// The road the window shows: the road job's answer for the typed tables and the parameters, as
// every table and drawing reads it. The window computes none of it: road_answers.h asks the job.
namespace curvestake::roadui {

using SharedProfile = std::shared_ptr<const road::Profile>;

road::StakeOptions stakeOptionsOf(const RoadParameters& parameters);

struct RoadResult {
  RoadParameters parameters;  // as staked
  road::DesignTable table;    // as built: the plan draws its JDs and tangents; empty for an
                              // element road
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

// Why there is no road for the tables and parameters on show: a cell of the JD table to mark
// (row and column -1 when none, column -1 for the whole row), or a parameter to blame, and one
// line that names the point or the parameter and says why.
struct RoadProblem {
  int row = -1;
  int column = -1;
  std::optional<Parameter> parameter;
  QString message;
};

// The job the window asks for its tables and parameters: the window has no chain breaks, one
// pair of cross slopes for the whole road and no extra stakes.
roadjob::RoadJob roadJobOf(road::DesignTable design, const RoadParameters& parameters,
                           std::optional<road::ProfileTable> profile);
// The same for an element road, which starts at `parameters.startChainage`.
roadjob::RoadJob roadJobOf(road::ElementTable elements, const RoadParameters& parameters,
                           std::optional<road::ProfileTable> profile);

// The staked road as the window shows it, its heights from `profile` (the staked road's own,
// shared; null when it has none). The stakes and elevations move out of `staked`; its road stays,
// to place measured points on.
SharedRoadResult resultOf(roadjob::StakedRoad& staked, const RoadParameters& parameters,
                          const road::DesignTable& table, SharedProfile profile);

}  // namespace curvestake::roadui
