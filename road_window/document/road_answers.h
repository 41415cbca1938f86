#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "alignment_files/points_csv.h"
#include "road_job/built_road.h"
#include "road_job/earthwork_answers.h"
#include "road_job/placed_points.h"
#include "road_window/document/road_result.h"
#include "road_window/tables/element_columns.h"
#include "road_window/tables/jd_columns.h"
#include "road_window/tables/profile_columns.h"
#include "road_window/tables/section_columns.h"
#include "road_window/tables/text_table.h"

namespace curvestake::roadui {

// The road job asked for the window's typed tables and parameters: the window's one way to a road,
// its stakes and heights, and the place of a measured point, so that none of them can differ from
// the command line's. The road built for the JD table, the start chainage, the cross slopes and the
// profile is kept, and an edit of the stake layout alone (the interval, the offsets) stakes it
// again without building it. A profile the job refuses leaves the heights of the last one it took
// on show (when that one still covers the road), and the road without heights otherwise.
class RoadAnswers {
 public:
  struct Answer {
    // The road staked, or why the JD table or a parameter gives none.
    std::variant<SharedRoadResult, RoadProblem> road;
    // Why the typed profile gives no heights: a cell that is no number, or the job's refusal with
    // the row (and, where it names one, the column) to blame.
    std::optional<TableProblem> profileProblem;
  };

  Answer answer(const std::vector<JdRow>& jdRows, const std::vector<ProfileRow>& profileRows,
                const SectionInputs& sections, const RoadParameters& parameters);
  // The same for an element road: its start chainage is the first element's, whatever
  // `parameters` says (the result's parameters carry it).
  Answer answer(const std::vector<ElementTextRow>& elementRows,
                const std::vector<ProfileRow>& profileRows, const SectionInputs& sections,
                const RoadParameters& parameters);

  // The last profile the job took; null before the first.
  const SharedProfile& lastGoodProfile() const { return lastGoodProfile_; }

  // The points placed on the road of the last answer's result, with its heights; none before
  // there is one. Refused: a coordinate or a height beyond the job's limits.
  std::optional<std::variant<std::vector<roadjob::PlacedPoint>, roadjob::JobRefusal>> place(
      std::span<const road::MeasuredPoint> points) const;

  // The slope stakes of ground points measured on the road of the last answer's result, as the
  // command line answers them; none before there is one. Refused: no profile or no side slopes,
  // a point without its ground height, a coordinate or a height beyond the job's limits.
  std::optional<std::variant<std::vector<roadjob::SlopeStakeAnswer>, roadjob::JobRefusal>>
  stakeSlopes(std::span<const road::MeasuredPoint> points) const;

  // Forgets the road: an emptied JD table is a new start. The last good profile stays while the
  // profile table holds one.
  void forgetRoad();
  // Forgets the last good profile: an emptied profile table asks for no heights.
  void forgetProfile();

 private:
  // What the road was built from; equal keys build equal roads.
  struct BuildKey {
    std::vector<JdRow> jdRows;
    std::vector<ElementTextRow> elementRows;
    std::vector<ProfileRow> profileRows;
    double startChainage = 0;
    double leftSlopePercent = 0;
    double rightSlopePercent = 0;
    SectionInputs sections;

    bool operator==(const BuildKey&) const = default;
  };

  // A road built, with the profile its heights come from.
  struct Built {
    BuildKey key;
    roadjob::BuiltRoad road;  // road.profile: the heights' profile
    SharedProfile heights;    // the same profile, shared with the results; null for none
    bool heightsAreTyped = false;
    std::optional<TableProblem> profileProblem;
  };

  // The typed profile read: none for an empty table (no heights), the problem for one that
  // cannot be read.
  std::optional<road::ProfileTable> readProfile(const std::vector<ProfileRow>& profileRows,
                                                Answer& answer);
  // The job staked (and built first unless the key is the last one's).
  Answer answerFor(const roadjob::RoadJob& job, BuildKey key, Answer answer,
                   const RoadParameters& parameters);
  std::variant<Built, RoadProblem> build(const roadjob::RoadJob& job, BuildKey key,
                                         std::optional<TableProblem> profileProblem) const;
  void useLastGoodHeights(Built& built) const;
  std::variant<roadjob::StakedRoad, RoadProblem> stake(const roadjob::RoadJob& job);

  std::optional<Built> built_;
  std::shared_ptr<const roadjob::StakedRoad> shownRoad_;  // the road of the last result
  SharedProfile lastGoodProfile_;
  std::vector<ProfileRow> lastGoodProfileRows_;  // the table lastGoodProfile_ was built from
};

}  // namespace curvestake::roadui
