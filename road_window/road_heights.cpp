#include "road_window/road_heights.h"

#include <limits>

#include "road_window/profile_table_reading.h"

namespace curvestake::roadui {

namespace {

constexpr double kNoHeight = std::numeric_limits<double>::quiet_NaN();

}  // namespace

std::variant<SharedProfile, TableProblem> computeProfile(const std::vector<ProfileRow>& rows) {
  if (rows.empty()) return SharedProfile();
  auto read = readProfileRows(rows);
  if (auto* problem = std::get_if<TableProblem>(&read)) return std::move(*problem);
  auto built = road::buildProfile(std::get<road::ProfileTable>(read));
  if (auto* error = std::get_if<road::ProfileError>(&built)) {
    return TableProblem{static_cast<int>(error->row), -1, QString::fromStdString(error->message)};
  }
  return std::make_shared<const road::Profile>(std::get<road::Profile>(std::move(built)));
}

double designElevation(const road::Profile* profile, const road::CrossSlopes& slopes,
                       double continuous, double offset) {
  if (!profile) return kNoHeight;
  const auto centre = road::heightAt(*profile, continuous);
  if (!centre) return kNoHeight;
  return road::elevationAtOffset(slopes, continuous, centre->elevation, offset);
}

road::StakeElevations stakeElevations(const road::Profile* profile, const road::CrossSlopes& slopes,
                                      const road::StakeOptions& options, double continuous) {
  if (!profile) return {kNoHeight, kNoHeight, kNoHeight};
  const auto centre = road::heightAt(*profile, continuous);
  if (!centre) return {kNoHeight, kNoHeight, kNoHeight};
  return {centre->elevation,
          road::elevationAtOffset(slopes, continuous, centre->elevation, -options.leftOffset),
          road::elevationAtOffset(slopes, continuous, centre->elevation, options.rightOffset)};
}

}  // namespace curvestake::roadui
