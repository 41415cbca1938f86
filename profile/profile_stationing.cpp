#include "profile/profile_stationing.h"

#include <cmath>
#include <limits>

#include "road_text/chainage_text.h"

namespace curvestake::road {

std::variant<ProfileTable, ProfileError> continuousProfileTable(const ProfileTable& broken,
                                                                const Stationing& stationing) {
  ProfileTable table = broken;
  double previous = -std::numeric_limits<double>::infinity();
  for (std::size_t r = 0; r < table.points.size(); ++r) {
    ProfilePoint& point = table.points[r];
    if (point.name.empty()) point.name = chainageText(point.chainage);
    const StationLookup found = lookupStation(stationing, point.chainage);
    if (found.match == StationMatch::InGap) {
      const PlacedBreak& b = stationing.breaks[found.breakIndex];
      const std::string label = "point " + point.name;
      return ProfileError{.row = r,
                          .pointName = label,
                          .message = label + ": the chainage lies in the short chain " +
                                     chainageText(b.back) + " = " + chainageText(b.ahead) +
                                     " and names no point of the road",
                          .problem = ProfileProblem::InShortChain,
                          .field = "chainage",
                          .otherRow = r,
                          .amount = 0};
    }
    point.chainage = found.back > previous ? found.back : found.ahead;
    previous = point.chainage;
  }
  return table;
}

}  // namespace curvestake::road
