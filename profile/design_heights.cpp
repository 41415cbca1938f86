#include "profile/design_heights.h"

#include <limits>
#include <optional>

namespace curvestake::road {

namespace {

constexpr double kNoHeight = std::numeric_limits<double>::quiet_NaN();

}  // namespace

double designElevation(const Profile* profile, const CrossSlopes& slopes, double continuous,
                       double offset) {
  if (profile == nullptr) return kNoHeight;
  const std::optional<ProfileHeight> centre = heightAt(*profile, continuous);
  if (!centre) return kNoHeight;
  return elevationAtOffset(slopes, continuous, centre->elevation, offset);
}

StakeElevations stakeElevations(const Profile* profile, const CrossSlopes& slopes,
                                const StakeOptions& options, double continuous) {
  if (profile == nullptr) return {kNoHeight, kNoHeight, kNoHeight};
  const std::optional<ProfileHeight> centre = heightAt(*profile, continuous);
  if (!centre) return {kNoHeight, kNoHeight, kNoHeight};
  return {centre->elevation,
          elevationAtOffset(slopes, continuous, centre->elevation, -options.leftOffset),
          elevationAtOffset(slopes, continuous, centre->elevation, options.rightOffset)};
}

}  // namespace curvestake::road
