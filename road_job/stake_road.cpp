#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "cross_section/section_heights.h"
#include "cross_section/section_plan.h"
#include "road_job/earthwork_steps.h"
#include "road_job/job_checks.h"
#include "road_job/job_limits.h"
#include "road_job/staked_road.h"

namespace curvestake::roadjob {

namespace {

std::optional<JobRefusal> checkLayout(const RoadJob& job) {
  if (auto refusal = checkMagnitude(JobInput::LeftOffset, "offset", job.leftOffset)) return refusal;
  if (auto refusal = checkMagnitude(JobInput::RightOffset, "offset", job.rightOffset))
    return refusal;
  return checkInterval(job.interval);
}

// Stakes from their first to their last must take their heights from the profile.
std::optional<JobRefusal> checkCoverage(const BuiltRoad& road) {
  if (!road.profile) return std::nullopt;
  const std::optional<road::ProfileError> error = road::coverageError(
      *road.profile, road.alignment.startChainage(), road.alignment.endChainage());
  if (!error) return std::nullopt;
  return JobRefusal{JobInput::Profile, error->row, error->pointName,
                    EngineRefused{error->message, *error}};
}

// The extra stakes in both stationings; one in a short chain or off the road is refused.
std::variant<std::vector<road::ExtraStake>, JobRefusal> extraStakes(const BuiltRoad& road,
                                                                    const RoadJob& job) {
  const road::Alignment& alignment = road.alignment;
  std::vector<road::ExtraStake> stakes;
  stakes.reserve(job.extraStakes.size());
  for (std::size_t i = 0; i < job.extraStakes.size(); ++i) {
    const ExtraStakeRequest& asked = job.extraStakes[i];
    const road::StationLookup found = road::lookupStation(road.stationing, asked.chainage);
    if (found.match == road::StationMatch::InGap) {
      const road::PlacedBreak& gap = road.stationing.breaks[found.breakIndex];
      return JobRefusal{
          JobInput::ExtraStake, i, {}, InShortChain{asked.chainage, gap.back, gap.ahead}};
    }
    const double continuous = found.on(asked.side);
    // The same half millimetre as the stakes' own coincidence lets a typed end chainage through.
    if (!(continuous >= alignment.startChainage() - road::kStakeCoincidence &&
          continuous <= alignment.endChainage() + road::kStakeCoincidence)) {
      const double end = road::stationAt(road.stationing, alignment.endChainage()).chainage;
      return JobRefusal{
          JobInput::ExtraStake, i, {}, OffTheRoad{asked.chainage, alignment.startChainage(), end}};
    }
    stakes.push_back({continuous, asked.chainage});
  }
  // Each surveyed station is staked, so that its catch points are.
  for (const GroundStation& station : road.ground) {
    stakes.push_back({station.ground.chainage, station.chainage});
  }
  return stakes;
}

}  // namespace

double stakeCount(const BuiltRoad& road, const RoadJob& job) {
  const double start = road.alignment.startChainage();
  const double end = road.alignment.endChainage();
  double count =
      2 + static_cast<double>(job.extraStakes.size()) + static_cast<double>(road.ground.size());
  for (const road::CurveElements& curve : road.alignment.curves())
    count += static_cast<double>(curve.mainPoints.size());
  for (const road::PlacedBreak& b : road.stationing.breaks) {
    if (b.continuous >= start && b.continuous <= end) count += 2;
  }
  return count + road::wholeStationCount(road.stationing, start, end, job.interval);
}

std::variant<StakedRoad, JobRefusal> stakeRoad(BuiltRoad road, const RoadJob& job) {
  if (auto refusal = checkLayout(job)) return std::move(*refusal);
  if (auto refusal = checkCoverage(road)) return std::move(*refusal);
  auto extra = extraStakes(road, job);
  if (auto* refusal = std::get_if<JobRefusal>(&extra)) return std::move(*refusal);
  if (const double count = stakeCount(road, job); count > kMostStakes) {
    return JobRefusal{JobInput::Interval, 0, {}, TooManyStakes{count, kMostStakes}};
  }
  if (auto refusal = detail::checkSlopeStakes(road, job.slopeStakePoints, job.slopeStakeStations)) {
    return std::move(*refusal);
  }

  // The road may have been built for other side stakes.
  if (!road.templateGiven) road.section = crossSlopeSection(road.crossSlopes, job);
  const road::StakeOptions options{job.interval, job.leftOffset, job.rightOffset};
  road::StationedStakes staked = road::stakeOut(road.alignment, options, road.stationing,
                                                std::get<std::vector<road::ExtraStake>>(extra));
  std::vector<road::StakeElevations> elevations;
  elevations.reserve(staked.continuous.size());
  const road::Profile* profile = road.profile ? &*road.profile : nullptr;
  for (const double continuous : staked.continuous) {
    elevations.push_back(road::sectionElevations(
        road::sectionOnProfile(profile, road.section, continuous), options));
  }
  StakedRoad answer{std::move(road),
                    options,
                    std::move(staked.stakes),
                    std::move(staked.continuous),
                    std::move(elevations),
                    {},
                    {},
                    {}};
  detail::addEarthwork(answer);
  answer.slopeStakes =
      detail::slopeStakeAnswers(answer.road, job.slopeStakePoints, job.slopeStakeStations);
  return answer;
}

std::variant<StakedRoad, JobRefusal> stakeRoad(const RoadJob& job) {
  auto built = buildRoad(job);
  if (auto* refusal = std::get_if<JobRefusal>(&built)) return std::move(*refusal);
  return stakeRoad(std::get<BuiltRoad>(std::move(built)), job);
}

StakeSection stakeSection(const StakedRoad& staked, std::size_t stake) {
  const BuiltRoad& road = staked.road;
  const double continuous = staked.continuous.at(stake);
  const road::Profile* profile = road.profile ? &*road.profile : nullptr;
  std::optional<road::Section> section = road::sectionOnProfile(profile, road.section, continuous);
  if (!section) {
    section = road::sectionAt(road.section, continuous, std::numeric_limits<double>::quiet_NaN());
  }
  std::vector<road::PlanePoint> plan = road::sectionPlan(road.alignment, *section);
  return {std::move(*section), std::move(plan)};
}

std::optional<std::size_t> stationOfStake(const StakedRoad& staked, std::size_t stake) {
  const auto& stations = staked.stations;
  const auto found = std::lower_bound(
      stations.begin(), stations.end(), stake,
      [](const SurveyedStation& station, std::size_t index) { return station.stake < index; });
  if (found == stations.end() || found->stake != stake) return std::nullopt;
  return static_cast<std::size_t>(found - stations.begin());
}

}  // namespace curvestake::roadjob
