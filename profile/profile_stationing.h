#pragma once

#include <variant>

#include "alignment/chain_breaks.h"
#include "profile/vertical_profile.h"

namespace curvestake::road {

// A profile table whose chainages are in the road's broken stationing, as design drawings give
// them, with each chainage turned continuous for buildProfile. A point without a name is named
// after its broken chainage ("K1+234.560") so that refusals show what the table shows.
// A chainage inside a long chain names two points: the table's order decides, taking the first
// of them beyond the point before (so that a table may run through the repeated stretch twice).
// Refused, naming the point: a chainage inside a short chain, which names no point.
std::variant<ProfileTable, ProfileError> continuousProfileTable(const ProfileTable& broken,
                                                                const Stationing& stationing);

}  // namespace curvestake::road
