#include "road_window/road_result.h"

#include <cmath>

namespace curvestake::roadui {

road::StakeOptions stakeOptionsOf(const RoadParameters& parameters) {
  road::StakeOptions options;
  options.interval = parameters.interval;
  options.leftOffset = parameters.leftOffset;
  options.rightOffset = parameters.rightOffset;
  return options;
}

std::variant<SharedRoadResult, TableProblem> computeRoad(const std::vector<JdRow>& rows,
                                                         const RoadParameters& parameters,
                                                         SharedProfile profile) {
  auto read = readJdRows(rows);
  if (auto* problem = std::get_if<TableProblem>(&read)) return std::move(*problem);
  road::DesignTable& table = std::get<road::DesignTable>(read);
  auto built = road::Alignment::build(table, parameters.startChainage);
  if (auto* error = std::get_if<road::BuildError>(&built)) {
    return TableProblem{static_cast<int>(error->row), jdColumnOfField(error->field),
                        QString::fromStdString(error->message)};
  }
  road::Alignment& alignment = std::get<road::Alignment>(built);
  const double length = alignment.endChainage() - alignment.startChainage();
  if (!(parameters.interval > 0) || length / parameters.interval > kMostStakes) {
    return TableProblem{-1, -1,
                        QStringLiteral("interval %1 m gives more than %2 stakes")
                            .arg(parameters.interval)
                            .arg(kMostStakes, 0, 'f', 0)};
  }
  const road::StakeOptions options = stakeOptionsOf(parameters);
  std::vector<road::Stake> stakes = road::stakeOut(alignment, options);
  road::CrossSlopes slopes =
      road::uniformCrossSlopes({parameters.leftSlopePercent, parameters.rightSlopePercent});
  std::vector<road::StakeElevations> elevations;
  if (profile) {
    // The window has no chain breaks: a stake's chainage is its continuous one.
    elevations.reserve(stakes.size());
    for (const road::Stake& stake : stakes) {
      elevations.push_back(road::stakeElevations(profile.get(), slopes, options, stake.chainage));
    }
  }
  return std::make_shared<const RoadResult>(
      RoadResult{parameters, std::move(table), std::move(alignment), std::move(stakes),
                 std::move(profile), std::move(slopes), std::move(elevations)});
}

}  // namespace curvestake::roadui
