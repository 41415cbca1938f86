#include <cmath>
#include <utility>
#include <vector>

#include "profile/profile_stationing.h"
#include "road_job/build_steps.h"
#include "road_job/built_road.h"
#include "road_job/job_checks.h"

namespace curvestake::roadjob {

namespace {

JobRefusal engineRefusal(JobInput input, std::size_t item, std::string itemName,
                         std::string message) {
  return {input, item, std::move(itemName), EngineRefused{std::move(message)}};
}

template <typename EngineError>
JobRefusal engineRefusal(JobInput input, const EngineError& error) {
  return {input, error.row, error.pointName, EngineRefused{error.message, error}};
}

// The JD method's road or the element method's.
std::variant<road::Alignment, JobRefusal> layOut(const RoadJob& job) {
  if (job.elements) {
    auto built = road::Alignment::build(*job.elements, job.startChainage);
    if (auto* error = std::get_if<road::ElementTableError>(&built)) {
      return JobRefusal{JobInput::Design, error->row, error->rowName,
                        EngineRefused{error->message, *error}};
    }
    return std::get<road::Alignment>(std::move(built));
  }
  auto built = road::Alignment::build(job.design, job.startChainage);
  if (auto* error = std::get_if<road::BuildError>(&built)) {
    return engineRefusal(JobInput::Design, *error);
  }
  return std::get<road::Alignment>(std::move(built));
}

std::variant<road::Alignment, JobRefusal> buildAlignment(const RoadJob& job) {
  if (auto refusal = job.elements ? checkElements(*job.elements) : checkDesign(job.design))
    return std::move(*refusal);
  if (auto refusal = checkMagnitude(JobInput::StartChainage, "start_chainage", job.startChainage))
    return std::move(*refusal);
  auto built = layOut(job);
  if (auto* refusal = std::get_if<JobRefusal>(&built)) return std::move(*refusal);
  road::Alignment& alignment = std::get<road::Alignment>(built);
  // A start within the limit may still leave the end beyond it.
  if (auto refusal =
          checkMagnitude(JobInput::StartChainage, "end_chainage", alignment.endChainage())) {
    return std::move(*refusal);
  }
  return std::move(alignment);
}

std::variant<road::Stationing, JobRefusal> buildStationing(const RoadJob& job,
                                                           double startChainage) {
  if (auto refusal = checkChainBreaks(job.chainBreaks)) return std::move(*refusal);
  auto built = road::buildStationing(job.chainBreaks, startChainage);
  if (auto* error = std::get_if<road::ChainBreakError>(&built)) {
    return engineRefusal(JobInput::ChainBreaks, error->index, {}, error->message);
  }
  return std::get<road::Stationing>(std::move(built));
}

// The table's chainages turned continuous; one inside a short chain names no point.
std::variant<road::CrossSlopes, JobRefusal> buildCrossSlopes(std::vector<road::CrossSlopeRow> rows,
                                                             const road::Stationing& stationing) {
  if (auto refusal = checkCrossSlopes(rows)) return std::move(*refusal);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    auto continuous = detail::continuousChainage(stationing, rows[r].chainage,
                                                 road::ChainSide::Ahead, JobInput::CrossSlopes, r);
    if (auto* refusal = std::get_if<JobRefusal>(&continuous)) return std::move(*refusal);
    rows[r].chainage = std::get<double>(continuous);
  }
  auto made = road::makeCrossSlopes(rows);
  if (auto* error = std::get_if<road::CrossSlopeError>(&made)) {
    return engineRefusal(JobInput::CrossSlopes, error->row, {}, error->message);
  }
  return std::get<road::CrossSlopes>(std::move(made));
}

// Level without cross slopes.
std::variant<road::CrossSlopes, JobRefusal> buildCrossSlopes(
    const std::optional<CrossSlopeInput>& given, const road::Stationing& stationing) {
  const CrossSlopeInput input = given.value_or(road::SideSlopes{});
  if (const auto* pair = std::get_if<road::SideSlopes>(&input)) {
    if (auto refusal = checkCrossSlopes(std::vector<road::CrossSlopeRow>{{0, *pair}}))
      return std::move(*refusal);
    return road::uniformCrossSlopes(*pair);
  }
  return buildCrossSlopes(std::get<std::vector<road::CrossSlopeRow>>(input), stationing);
}

std::variant<road::Profile, JobRefusal> buildProfile(const road::ProfileTable& broken,
                                                     const road::Stationing& stationing) {
  if (auto refusal = checkProfile(broken)) return std::move(*refusal);
  auto continuous = road::continuousProfileTable(broken, stationing);
  if (auto* error = std::get_if<road::ProfileError>(&continuous)) {
    return engineRefusal(JobInput::Profile, *error);
  }
  auto built = road::buildProfile(std::get<road::ProfileTable>(continuous));
  if (auto* error = std::get_if<road::ProfileError>(&built)) {
    return engineRefusal(JobInput::Profile, *error);
  }
  return std::get<road::Profile>(std::move(built));
}

}  // namespace

std::variant<BuiltRoad, JobRefusal> buildRoad(const RoadJob& job) {
  auto alignment = buildAlignment(job);
  if (auto* refusal = std::get_if<JobRefusal>(&alignment)) return std::move(*refusal);
  BuiltRoad road{std::get<road::Alignment>(std::move(alignment)),
                 {},
                 std::nullopt,
                 {},
                 {},
                 job.sectionTemplate.has_value(),
                 std::nullopt,
                 {}};

  auto stationing = buildStationing(job, road.alignment.startChainage());
  if (auto* refusal = std::get_if<JobRefusal>(&stationing)) return std::move(*refusal);
  road.stationing = std::get<road::Stationing>(std::move(stationing));

  if (job.sectionTemplate && job.crossSlopes) {
    return JobRefusal{JobInput::Template, 0, {}, BothGiven{JobInput::CrossSlopes}};
  }
  auto slopes = buildCrossSlopes(job.crossSlopes, road.stationing);
  if (auto* refusal = std::get_if<JobRefusal>(&slopes)) return std::move(*refusal);
  road.crossSlopes = std::get<road::CrossSlopes>(std::move(slopes));

  if (job.profile) {
    auto profile = buildProfile(*job.profile, road.stationing);
    if (auto* refusal = std::get_if<JobRefusal>(&profile)) return std::move(*refusal);
    road.profile = std::get<road::Profile>(std::move(profile));
  }

  auto section = detail::buildSection(job, road.crossSlopes, road.stationing);
  if (auto* refusal = std::get_if<JobRefusal>(&section)) return std::move(*refusal);
  road.section = std::get<road::CrossSectionDesign>(std::move(section));

  auto sideSlopes = detail::buildSideSlopes(job.sideSlopes);
  if (auto* refusal = std::get_if<JobRefusal>(&sideSlopes)) return std::move(*refusal);
  road.sideSlopes = std::get<std::optional<earthwork::SlopeTable>>(std::move(sideSlopes));

  if (job.ground) {
    // Without heights or slopes a surveyed section has nothing to meet.
    if (!road.profile) return JobRefusal{JobInput::Ground, 0, {}, NeedsInput{JobInput::Profile}};
    if (!road.sideSlopes) {
      return JobRefusal{JobInput::Ground, 0, {}, NeedsInput{JobInput::SideSlopes}};
    }
    auto ground = detail::buildGround(*job.ground, road.alignment, road.stationing);
    if (auto* refusal = std::get_if<JobRefusal>(&ground)) return std::move(*refusal);
    road.ground = std::get<std::vector<GroundStation>>(std::move(ground));
  }
  return road;
}

}  // namespace curvestake::roadjob
