#include "road_window/document/road_answers.h"

#include <string_view>
#include <utility>

#include "road_job/staked_road.h"
#include "road_window/document/job_refusal_text.h"
#include "road_window/tables/element_table_reading.h"
#include "road_window/tables/jd_table_reading.h"
#include "road_window/tables/profile_table_reading.h"

namespace curvestake::roadui {

namespace {

using roadjob::JobInput;
using roadjob::JobRefusal;

// The field a refusal names within its row ("radius", "ls_in", …), or "" for the whole row.
std::string_view fieldOf(const JobRefusal& refusal) {
  if (const auto* range = std::get_if<roadjob::OutOfRange>(&refusal.reason)) return range->field;
  if (const auto* engine = std::get_if<roadjob::EngineRefused>(&refusal.reason)) {
    if (const auto* error = std::get_if<road::BuildError>(&engine->error)) return error->field;
    if (const auto* error = std::get_if<road::ProfileError>(&engine->error)) return error->field;
    if (const auto* error = std::get_if<road::ElementTableError>(&engine->error)) {
      return error->field;
    }
  }
  return {};
}

template <std::size_t Columns>
int columnOf(const std::array<TableColumn, Columns>& columns, std::string_view field) {
  for (std::size_t column = 0; column < Columns; ++column) {
    if (!field.empty() && field == columns[column].field) return static_cast<int>(column);
  }
  return -1;
}

std::optional<Parameter> parameterOf(const JobRefusal& refusal) {
  switch (refusal.input) {
    case JobInput::StartChainage:
      return Parameter::StartChainage;
    case JobInput::Interval:
      return Parameter::Interval;
    case JobInput::LeftOffset:
      return Parameter::LeftOffset;
    case JobInput::RightOffset:
      return Parameter::RightOffset;
    case JobInput::CrossSlopes:
      return fieldOf(refusal) == "right" ? Parameter::RightSlope : Parameter::LeftSlope;
    default:
      return std::nullopt;
  }
}

// A refusal of the road as the window marks it: the JD table's cell or row, or a parameter.
RoadProblem roadProblemOf(const JobRefusal& refusal, const roadjob::RoadJob& job) {
  RoadProblem problem{-1, -1, parameterOf(refusal), jobRefusalText(refusal, job)};
  if (refusal.input != JobInput::Design) return problem;
  if (job.elements) {
    if (refusal.item < job.elements->rows.size()) {
      problem.row = static_cast<int>(refusal.item);
      problem.column = columnOf(kElementColumns, fieldOf(refusal));
    }
  } else if (refusal.item < job.design.points.size()) {
    problem.row = static_cast<int>(refusal.item);
    problem.column = columnOf(kJdColumns, fieldOf(refusal));
  }
  return problem;
}

TableProblem profileProblemOf(const JobRefusal& refusal, const roadjob::RoadJob& job) {
  const bool hasRow = job.profile && refusal.item < job.profile->points.size();
  return {hasRow ? static_cast<int>(refusal.item) : -1, columnOf(kProfileColumns, fieldOf(refusal)),
          jobRefusalText(refusal, job)};
}

}  // namespace

std::optional<road::ProfileTable> RoadAnswers::readProfile(
    const std::vector<ProfileRow>& profileRows, Answer& answer) {
  if (profileRows.empty()) {
    forgetProfile();  // no profile is no heights, not a refused one
    return std::nullopt;
  }
  auto read = readProfileRows(profileRows);
  if (auto* problem = std::get_if<TableProblem>(&read)) {
    answer.profileProblem = std::move(*problem);
    return std::nullopt;
  }
  return std::get<road::ProfileTable>(std::move(read));
}

RoadAnswers::Answer RoadAnswers::answer(const std::vector<JdRow>& jdRows,
                                        const std::vector<ProfileRow>& profileRows,
                                        const RoadParameters& parameters) {
  Answer answer;
  std::optional<road::ProfileTable> typedProfile = readProfile(profileRows, answer);
  auto design = readJdRows(jdRows);
  if (auto* problem = std::get_if<TableProblem>(&design)) {
    answer.road = RoadProblem{problem->row, problem->column, std::nullopt, problem->message};
    return answer;
  }
  const roadjob::RoadJob job = roadJobOf(std::get<road::DesignTable>(std::move(design)), parameters,
                                         std::move(typedProfile));
  BuildKey key{jdRows,
               {},
               profileRows,
               parameters.startChainage,
               parameters.leftSlopePercent,
               parameters.rightSlopePercent};
  return answerFor(job, std::move(key), std::move(answer), parameters);
}

RoadAnswers::Answer RoadAnswers::answer(const std::vector<ElementTextRow>& elementRows,
                                        const std::vector<ProfileRow>& profileRows,
                                        const RoadParameters& parameters) {
  Answer answer;
  std::optional<road::ProfileTable> typedProfile = readProfile(profileRows, answer);
  auto elements = readElementRows(elementRows);
  if (auto* problem = std::get_if<TableProblem>(&elements)) {
    answer.road = RoadProblem{problem->row, problem->column, std::nullopt, problem->message};
    return answer;
  }
  road::ElementTable& table = std::get<road::ElementTable>(elements);
  // The road starts where its first element does: the table is the design, chainage and all.
  RoadParameters used = parameters;
  if (!table.rows.empty() && table.rows.front().chainage) {
    used.startChainage = *table.rows.front().chainage;
  }
  const roadjob::RoadJob job = roadJobOf(std::move(table), used, std::move(typedProfile));
  BuildKey key{{},
               elementRows,
               profileRows,
               used.startChainage,
               used.leftSlopePercent,
               used.rightSlopePercent};
  return answerFor(job, std::move(key), std::move(answer), used);
}

RoadAnswers::Answer RoadAnswers::answerFor(const roadjob::RoadJob& job, BuildKey key, Answer answer,
                                           const RoadParameters& parameters) {
  const std::vector<ProfileRow> profileRows = key.profileRows;
  if (!built_ || !(built_->key == key)) {
    auto built = build(job, std::move(key), answer.profileProblem);
    if (auto* problem = std::get_if<RoadProblem>(&built)) {
      answer.road = std::move(*problem);
      return answer;
    }
    built_ = std::get<Built>(std::move(built));
  }
  auto staked = stake(job);
  answer.profileProblem = built_->profileProblem;
  if (auto* problem = std::get_if<RoadProblem>(&staked)) {
    answer.road = std::move(*problem);
    return answer;
  }
  if (built_->heightsAreTyped && lastGoodProfile_ != built_->heights) {
    lastGoodProfile_ = built_->heights;
    lastGoodProfileRows_ = profileRows;
  }
  roadjob::StakedRoad& road = std::get<roadjob::StakedRoad>(staked);
  answer.road = resultOf(road, parameters, job.design, built_->heights);
  shownRoad_ = std::move(road.road);
  return answer;
}

std::variant<RoadAnswers::Built, RoadProblem> RoadAnswers::build(
    const roadjob::RoadJob& job, BuildKey key, std::optional<TableProblem> profileProblem) const {
  auto built = roadjob::buildRoad(job);
  if (const auto* refusal = std::get_if<JobRefusal>(&built);
      refusal && refusal->input == JobInput::Profile) {
    // A refused profile leaves the road: it is built again without one.
    profileProblem = profileProblemOf(*refusal, job);
    roadjob::RoadJob withoutProfile = job;
    withoutProfile.profile.reset();
    built = roadjob::buildRoad(withoutProfile);
  }
  if (const auto* refusal = std::get_if<JobRefusal>(&built)) return roadProblemOf(*refusal, job);

  Built answer{std::move(key), std::get<roadjob::BuiltRoad>(std::move(built)), nullptr, false,
               std::move(profileProblem)};
  if (!answer.road.profile) {
    if (answer.profileProblem) useLastGoodHeights(answer);
  } else if (lastGoodProfile_ && answer.key.profileRows == lastGoodProfileRows_) {
    // The same table builds the same profile: the one on show stays, for whoever compares them.
    answer.heights = lastGoodProfile_;
    answer.heightsAreTyped = true;
  } else {
    answer.heights = std::make_shared<const road::Profile>(*answer.road.profile);
    answer.heightsAreTyped = true;
  }
  return answer;
}

void RoadAnswers::useLastGoodHeights(Built& built) const {
  built.heightsAreTyped = false;
  built.heights = lastGoodProfile_;
  built.road.profile.reset();
  if (lastGoodProfile_) built.road.profile = *lastGoodProfile_;
}

std::variant<roadjob::StakedRoad, RoadProblem> RoadAnswers::stake(const roadjob::RoadJob& job) {
  for (;;) {
    auto staked = roadjob::stakeRoad(built_->road, job);
    const auto* refusal = std::get_if<JobRefusal>(&staked);
    if (!refusal) return std::get<roadjob::StakedRoad>(std::move(staked));
    if (refusal->input != JobInput::Profile || !built_->road.profile) {
      return roadProblemOf(*refusal, job);
    }
    // A profile that does not reach over every stake gives the road no heights: the last good
    // one stands in for the typed one, and none for that.
    if (built_->heightsAreTyped) {
      built_->profileProblem = profileProblemOf(*refusal, job);
      const SharedProfile typed = built_->heights;
      useLastGoodHeights(*built_);
      if (built_->heights != typed) continue;
    }
    built_->heights = nullptr;
    built_->road.profile.reset();
  }
}

std::optional<std::variant<std::vector<roadjob::PlacedPoint>, JobRefusal>> RoadAnswers::place(
    std::span<const road::MeasuredPoint> points) const {
  if (!shownRoad_) return std::nullopt;
  return roadjob::placePoints(*shownRoad_, points);
}

void RoadAnswers::forgetRoad() {
  built_.reset();
  shownRoad_.reset();
}

void RoadAnswers::forgetProfile() {
  lastGoodProfile_.reset();
  lastGoodProfileRows_.clear();
}

}  // namespace curvestake::roadui
