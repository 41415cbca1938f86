#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <utility>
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
#include "road_window/tables/section_columns.h"

// The road the window shows: the road job's answer for the typed tables and the parameters, as
// every table and drawing reads it. The window computes none of it: road_answers.h asks the job.
namespace curvestake::roadui {

using SharedProfile = std::shared_ptr<const road::Profile>;

// The tables the surveyor types into.
enum class TypedTable { Jd, Profile, Elements, Template, Superelevation };

// What the road's cross-section and earthworks are made of, as the window holds them: the two
// typed tables, the rotation axis, the layer depth, and the side slopes and ground sections
// opened from files (shared, so that comparing two inputs compares the files' rows once read).
struct SectionInputs {
  std::vector<TemplateTextRow> templateRows;  // none: the cross slopes
  std::vector<SuperelevationTextRow> superelevationRows;
  road::RotationAxis axis = road::RotationAxis::Centre;
  double layerDepth = 0;  // m
  std::shared_ptr<const std::vector<earthwork::SlopeTableRow>> sideSlopes;
  std::shared_ptr<const std::vector<roadjob::GroundInputRow>> ground;

  bool operator==(const SectionInputs&) const = default;
};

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
  // The staked road the stakes came from, for what is made when asked (each stake's section, the
  // surveyed stations' catch points and areas, the volumes); its own stakes and elevations are
  // the ones above, moved out. Its road's section is the template's when `templateGiven`.
  std::shared_ptr<const roadjob::StakedRoad> staked;
};

// The section at stake `index` of the result (its points, heights NaN without a profile).
roadjob::StakeSection sectionOfStake(const RoadResult& result, std::size_t index);
// The surveyed station staked as stake `index`; null for none.
const roadjob::SurveyedStation* stationOfStake(const RoadResult& result, std::size_t index);

using SharedRoadResult = std::shared_ptr<const RoadResult>;

// Why there is no road for the tables and parameters on show: a cell of the JD table (or of the
// table `table` names) to mark (row and column -1 when none, column -1 for the whole row), or a
// parameter to blame, or the layer depth, and one line that names the point, the row or the
// parameter and says why.
struct RoadProblem {
  RoadProblem() = default;
  RoadProblem(int atRow, int atColumn, std::optional<Parameter> blamed, QString why,
              TypedTable inTable = TypedTable::Jd)
      : row(atRow), column(atColumn), parameter(blamed), message(std::move(why)), table(inTable) {}

  int row = -1;
  int column = -1;
  std::optional<Parameter> parameter;
  QString message;
  TypedTable table = TypedTable::Jd;
  bool layerDepth = false;
  std::optional<roadjob::JobInput> input;  // the road job's input refused, when it was the job
};

// The job the window asks for its tables and parameters: the window has no chain breaks and no
// extra stakes; one pair of cross slopes for the whole road unless a template is given.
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
