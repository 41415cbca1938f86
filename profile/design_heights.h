#pragma once

#include "alignment/alignment.h"
#include "alignment/stake_out.h"
#include "profile/cross_slope.h"
#include "profile/vertical_profile.h"

// The road's design surface: the profile's centre-line elevation with the cross slope carried
// out to a side point. Every front end asks these, so that a height on screen, in a file and in a
// workbook is one and the same number.
namespace curvestake::road {

// The design elevation (m) of the point `offset` m square off the centre line (positive right) at
// `continuous` m, cross slope included; NaN without a profile or outside it.
double designElevation(const Profile* profile, const CrossSlopes& slopes, double continuous /*m*/,
                       double offset /*m, + right*/);

// The design elevations (m) of a stake at `continuous` m and of its side stakes at the options'
// offsets; all NaN without a profile or outside it.
StakeElevations stakeElevations(const Profile* profile, const CrossSlopes& slopes,
                                const StakeOptions& options, double continuous /*m*/);

}  // namespace curvestake::road
