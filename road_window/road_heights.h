#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "alignment/stake_out.h"
#include "profile/cross_slope.h"
#include "profile/vertical_profile.h"
#include "road_window/profile_columns.h"
#include "road_window/text_table.h"

// The heights the window adds to the road: the profile built from the typed table, and the
// design surface's elevations through it.
namespace curvestake::roadui {

using SharedProfile = std::shared_ptr<const road::Profile>;

// The profile the typed table describes, or the first thing in the way: a cell that is no
// number, or the engine's refusal with the point it names (the whole row marked, since the
// engine names the point, not the field). No profile (null) for an empty table.
std::variant<SharedProfile, TableProblem> computeProfile(const std::vector<ProfileRow>& rows);

// The design elevation (m) `offset` m square off the centre line (positive right) at
// `continuous` m, cross slope included; NaN without a profile or outside it.
double designElevation(const road::Profile* profile, const road::CrossSlopes& slopes,
                       double continuous /*m*/, double offset /*m*/);

// The design elevations (m) of a stake at `continuous` m and of its side stakes at the options'
// offsets; all NaN without a profile or outside it.
road::StakeElevations stakeElevations(const road::Profile* profile, const road::CrossSlopes& slopes,
                                      const road::StakeOptions& options, double continuous /*m*/);

}  // namespace curvestake::roadui
