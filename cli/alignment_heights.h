#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "alignment/alignment.h"
#include "alignment/chain_breaks.h"
#include "alignment/stake_out.h"
#include "alignment_files/points_csv.h"
#include "cli/alignment_options.h"
#include "profile/cross_slope.h"
#include "profile/vertical_profile.h"

// What --profile, --chain-breaks, the cross slopes and --at add to a road: its broken
// stationing and its heights, read and checked against the alignment before anything is staked.
namespace curvestake::cli {

struct RoadHeights {
  road::Stationing stationing;           // without breaks when none were given
  std::optional<road::Profile> profile;  // chainages continuous
  road::CrossSlopes crossSlopes;         // chainages continuous
  std::vector<std::string> notes;        // English, one line each: what the reader changed
};

// Why the command refuses: `subject` is the file (or the option) the message is about.
struct Refusal {
  std::string subject;
  std::string message;
};

std::variant<RoadHeights, Refusal> loadRoadHeights(const AlignmentOptions& options,
                                                   const road::Alignment& alignment);

// The --at stakes in both stationings. Refused, naming the chainage as typed: one inside a short
// chain (no point has it) or off the road.
std::variant<std::vector<road::ExtraStake>, Refusal> atStakes(const AlignmentOptions& options,
                                                              const RoadHeights& heights,
                                                              const road::Alignment& alignment);

// Why the profile cannot give the stakes their heights (it ends before the road does), naming
// the profile's start or end point; none without a profile.
std::optional<Refusal> profileCoverageRefusal(const AlignmentOptions& options,
                                              const RoadHeights& heights,
                                              const road::Alignment& alignment);

// The profile the heights come from; null without --profile.
const road::Profile* profileOf(const RoadHeights& heights);

// A staked road as the outputs show it; the spans run parallel to `stakes`.
struct StakedRoad {
  const road::Alignment& alignment;
  const road::StakeOptions& stakeOptions;
  const RoadHeights& heights;
  std::span<const road::Stake> stakes;  // chainages in the broken stationing
  std::span<const double> continuous;   // m, each stake's continuous chainage
  std::span<const road::StakeElevations> stakeHeights;
};

// A measured point placed on the road.
struct PointAnswer {
  road::Location location;  // chainage continuous
  double chainage;          // m, broken
  double designZ;           // m, the design elevation at the foot's chainage and offset; NaN
                            // without a profile or a measured height, or off the profile
  double cutFill;           // m, measured Z − designZ: positive cut (ground above the design)
};

PointAnswer placePoint(const road::Alignment& alignment, const RoadHeights& heights,
                       const road::MeasuredPoint& point);

}  // namespace curvestake::cli
