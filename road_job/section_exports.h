#pragma once

#include <vector>

#include "alignment_files/controller_csv.h"
#include "alignment_files/landxml.h"
#include "road_job/staked_road.h"

namespace curvestake::roadjob {

// The points a crew sets out at each stake besides its centre and side stakes, for the
// controller's list: with a template, the section's break points from the left edge to the
// right edge (the centre line is the centre stake already), named by code and side letter
// ("行车道L"); at a surveyed station the catch points found, left before right, named by side
// letter and PJ for a fill's 坡脚 or PK for a cut's 坡口 ("LPJ"). In stake order; heights NaN
// without a profile.
std::vector<road::StakeSectionPoint> stakeSectionPoints(const StakedRoad& staked);

// The surveyed stations for LandXML's <CrossSects>, in road order: the ground, the design line
// from catch point to catch point (as far as it goes where one is missing) with the template's
// codes on its break points and 坡脚/坡口 on the catch points, the areas, and the volumes from
// the station before. Empty without ground sections.
std::vector<road::LandXmlCrossSection> landXmlCrossSections(const StakedRoad& staked);

}  // namespace curvestake::roadjob
