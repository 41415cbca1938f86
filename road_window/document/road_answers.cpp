#include "road_window/document/road_answers.h"

#include <string_view>
#include <utility>

#include "road_job/staked_road.h"
#include "road_window/document/job_refusal_text.h"
#include "road_window/tables/element_table_reading.h"
#include "road_window/tables/jd_table_reading.h"
#include "road_window/tables/profile_table_reading.h"
#include "road_window/tables/section_table_reading.h"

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

// The typed column a cross-section engine's refusal names.
int sectionColumnOf(road::SectionColumn column) {
  switch (column) {
    case road::SectionColumn::Side:
    case road::SectionColumn::Chainage:
      return 0;
    case road::SectionColumn::Code:
    case road::SectionColumn::LeftSlope:
      return 1;
    case road::SectionColumn::Width:
    case road::SectionColumn::RightSlope:
      return 2;
    case road::SectionColumn::Slope:
    case road::SectionColumn::LeftWidening:
      return 3;
    case road::SectionColumn::Rotates:
    case road::SectionColumn::RightWidening:
      return 4;
    case road::SectionColumn::Widens:
      return 5;
    case road::SectionColumn::None:
      return -1;
  }
  return -1;
}

// A refusal of the road as the window marks it: the JD table's cell or row, a cross-section
// table's, a parameter, or the layer depth.
RoadProblem roadProblemOf(const JobRefusal& refusal, const roadjob::RoadJob& job) {
  RoadProblem problem{-1, -1, parameterOf(refusal), jobRefusalText(refusal, job)};
  if (refusal.input == JobInput::Design) {
    if (job.elements) {
      if (refusal.item < job.elements->rows.size()) {
        problem.row = static_cast<int>(refusal.item);
        problem.column = columnOf(kElementColumns, fieldOf(refusal));
        problem.table = TypedTable::Elements;
      }
    } else if (refusal.item < job.design.points.size()) {
      problem.row = static_cast<int>(refusal.item);
      problem.column = columnOf(kJdColumns, fieldOf(refusal));
    }
  }
  if (refusal.input == JobInput::Template || refusal.input == JobInput::Superelevation) {
    const bool isTemplate = refusal.input == JobInput::Template;
    problem.table = isTemplate ? TypedTable::Template : TypedTable::Superelevation;
    const auto* section = std::get_if<roadjob::SectionRefused>(&refusal.reason);
    const bool whole = section && section->refusal.kind == road::SectionRefusalKind::NoRows;
    problem.row = whole ? -1 : static_cast<int>(refusal.item);
    problem.column = section      ? sectionColumnOf(section->refusal.column)
                     : isTemplate ? columnOf(kTemplateColumns, fieldOf(refusal))
                                  : columnOf(kSuperelevationColumns, fieldOf(refusal));
  }
  problem.layerDepth = refusal.input == JobInput::LayerDepth;
  problem.input = refusal.input;
  return problem;
}

// The cross-section's typed tables read into the job, or the cell to blame.
std::optional<RoadProblem> addSections(roadjob::RoadJob& job, const SectionInputs& sections) {
  job.layerDepth = sections.layerDepth;
  if (sections.sideSlopes) job.sideSlopes = *sections.sideSlopes;
  // Ground sections are measured against the finished road and its slopes: without either they
  // wait, rather than refuse the road.
  if (sections.ground && job.profile && !job.sideSlopes.empty()) job.ground = *sections.ground;
  if (sections.templateRows.empty()) return std::nullopt;
  auto read = readTemplateRows(sections.templateRows);
  if (auto* problem = std::get_if<TableProblem>(&read)) {
    return RoadProblem{problem->row, problem->column, std::nullopt, problem->message,
                       TypedTable::Template};
  }
  roadjob::SectionTemplateInput input;
  input.rows = std::get<std::vector<road::TemplateRow>>(std::move(read));
  input.axis = sections.axis;
  auto super = readSuperelevationRows(sections.superelevationRows);
  if (auto* problem = std::get_if<TableProblem>(&super)) {
    return RoadProblem{problem->row, problem->column, std::nullopt, problem->message,
                       TypedTable::Superelevation};
  }
  for (const road::SuperelevationRow& row : std::get<std::vector<road::SuperelevationRow>>(super)) {
    input.superelevation.push_back({row, road::ChainSide::Ahead});
  }
  job.sectionTemplate = std::move(input);
  job.crossSlopes.reset();  // a template stands for the cross slopes
  return std::nullopt;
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
                                        const SectionInputs& sections,
                                        const RoadParameters& parameters) {
  Answer answer;
  std::optional<road::ProfileTable> typedProfile = readProfile(profileRows, answer);
  auto design = readJdRows(jdRows);
  if (auto* problem = std::get_if<TableProblem>(&design)) {
    answer.road = RoadProblem{problem->row, problem->column, std::nullopt, problem->message};
    return answer;
  }
  roadjob::RoadJob job = roadJobOf(std::get<road::DesignTable>(std::move(design)), parameters,
                                   std::move(typedProfile));
  if (auto problem = addSections(job, sections)) {
    answer.road = std::move(*problem);
    return answer;
  }
  BuildKey key{jdRows,
               {},
               profileRows,
               parameters.startChainage,
               parameters.leftSlopePercent,
               parameters.rightSlopePercent,
               sections};
  return answerFor(job, std::move(key), std::move(answer), parameters);
}

RoadAnswers::Answer RoadAnswers::answer(const std::vector<ElementTextRow>& elementRows,
                                        const std::vector<ProfileRow>& profileRows,
                                        const SectionInputs& sections,
                                        const RoadParameters& parameters) {
  Answer answer;
  std::optional<road::ProfileTable> typedProfile = readProfile(profileRows, answer);
  auto elements = readElementRows(elementRows);
  if (auto* problem = std::get_if<TableProblem>(&elements)) {
    answer.road = RoadProblem{problem->row, problem->column, std::nullopt, problem->message,
                              TypedTable::Elements};
    return answer;
  }
  road::ElementTable& table = std::get<road::ElementTable>(elements);
  // The road starts where its first element does: the table is the design, chainage and all.
  RoadParameters used = parameters;
  if (!table.rows.empty() && table.rows.front().chainage) {
    used.startChainage = *table.rows.front().chainage;
  }
  roadjob::RoadJob job = roadJobOf(std::move(table), used, std::move(typedProfile));
  if (auto problem = addSections(job, sections)) {
    answer.road = std::move(*problem);
    return answer;
  }
  BuildKey key{{},
               elementRows,
               profileRows,
               used.startChainage,
               used.leftSlopePercent,
               used.rightSlopePercent,
               sections};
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
  auto result = resultOf(road, parameters, job.design, built_->heights);
  shownRoad_ = result->staked;
  answer.road = std::move(result);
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
    withoutProfile.ground.reset();  // measured against heights there are none of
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
  if (!built.road.profile) built.road.ground.clear();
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
    built_->road.ground.clear();
  }
}

std::optional<std::variant<std::vector<roadjob::PlacedPoint>, JobRefusal>> RoadAnswers::place(
    std::span<const road::MeasuredPoint> points) const {
  if (!shownRoad_) return std::nullopt;
  return roadjob::placePoints(shownRoad_->road, points);
}

std::optional<std::variant<std::vector<roadjob::SlopeStakeAnswer>, JobRefusal>>
RoadAnswers::stakeSlopes(std::span<const road::MeasuredPoint> points) const {
  if (!shownRoad_) return std::nullopt;
  return roadjob::stakeSlopes(shownRoad_->road, points);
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
