#include "road_window/document/road_result.h"

#include <utility>

namespace curvestake::roadui {

road::StakeOptions stakeOptionsOf(const RoadParameters& parameters) {
  road::StakeOptions options;
  options.interval = parameters.interval;
  options.leftOffset = parameters.leftOffset;
  options.rightOffset = parameters.rightOffset;
  return options;
}

roadjob::RoadJob roadJobOf(road::DesignTable design, const RoadParameters& parameters,
                           std::optional<road::ProfileTable> profile) {
  roadjob::RoadJob job;
  job.design = std::move(design);
  job.startChainage = parameters.startChainage;
  job.profile = std::move(profile);
  job.crossSlopes = road::SideSlopes{parameters.leftSlopePercent, parameters.rightSlopePercent};
  job.interval = parameters.interval;
  job.leftOffset = parameters.leftOffset;
  job.rightOffset = parameters.rightOffset;
  return job;
}

roadjob::RoadJob roadJobOf(road::ElementTable elements, const RoadParameters& parameters,
                           std::optional<road::ProfileTable> profile) {
  roadjob::RoadJob job = roadJobOf(road::DesignTable{}, parameters, std::move(profile));
  job.elements = std::move(elements);
  return job;
}

SharedRoadResult resultOf(roadjob::StakedRoad& staked, const RoadParameters& parameters,
                          const road::DesignTable& table, SharedProfile profile) {
  // Without a profile the elevations are no one's: the stake table and the exports leave them out.
  std::vector<road::StakeElevations> elevations;
  if (profile) elevations = std::move(staked.elevations);
  std::vector<road::Stake> stakes = std::move(staked.stakes);
  staked.stakes.clear();
  staked.elevations.clear();
  const road::CrossSlopes crossSlopes = staked.road.crossSlopes;
  road::Alignment alignment = staked.road.alignment;
  return std::make_shared<const RoadResult>(RoadResult{
      parameters, table, std::move(alignment), std::move(stakes), std::move(profile), crossSlopes,
      std::move(elevations), std::make_shared<const roadjob::StakedRoad>(std::move(staked))});
}

roadjob::StakeSection sectionOfStake(const RoadResult& result, std::size_t index) {
  return roadjob::stakeSection(*result.staked, index);
}

const roadjob::SurveyedStation* stationOfStake(const RoadResult& result, std::size_t index) {
  const auto station = roadjob::stationOfStake(*result.staked, index);
  return station ? &result.staked->stations[*station] : nullptr;
}

}  // namespace curvestake::roadui
