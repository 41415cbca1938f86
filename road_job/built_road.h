#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "alignment/alignment.h"
#include "alignment/chain_breaks.h"
#include "cross_section/cross_section.h"
#include "earthwork/section_geometry.h"
#include "earthwork/slope_table.h"
#include "profile/cross_slope.h"
#include "profile/vertical_profile.h"
#include "road_job/job_refusal.h"
#include "road_job/road_job.h"

namespace curvestake::roadjob {

// A surveyed ground section, placed on the road.
struct GroundStation {
  double chainage;                  // m, broken, as the job gives it
  earthwork::GroundSection ground;  // its chainage continuous
};

// A road built from a job: what every answer about it is computed on. Chainages here are
// continuous (see alignment/chain_breaks.h); `stationing` turns them into the broken ones.
struct BuiltRoad {
  road::Alignment alignment;
  road::Stationing stationing;           // without breaks when the job has none
  std::optional<road::Profile> profile;  // none without one in the job
  road::CrossSlopes crossSlopes;         // the job's; level without them, and with a template
  // The cross-section every height comes from: the job's template (`templateGiven`), or its
  // cross slopes as one rotating part a side coded "edge" that reaches the side stake
  // (cross_section/cross_slope_section.h), which gives the heights of one cross slope a side
  // to the bit. Either way with the job's layer depth.
  road::CrossSectionDesign section;
  bool templateGiven = false;
  std::optional<earthwork::SlopeTable> sideSlopes;  // none without side slopes in the job
  std::vector<GroundStation> ground;                // in road order; none without ground
};

// The job's road, or the first thing in its way, in this order: the design table (its values
// within the limits, then the JD method), the start chainage and the road's end within the
// largest coordinate, the chain breaks, a template given with cross slopes, the cross slopes (a
// chainage in a short chain names no point), the profile, the template, the superelevation
// table (its chainages as the cross slopes'), the layer depth, the side slopes, the ground
// sections (a profile and side slopes needed; a station in a short chain or off the road). The
// interval and extra stakes are not looked at, nor the offsets but as the widths of the cross
// slopes' section: stakeRoad checks them and makes that section again for its layout.
std::variant<BuiltRoad, JobRefusal> buildRoad(const RoadJob& job);

// The cross slopes' section for the job's side stakes and layer depth.
road::CrossSectionDesign crossSlopeSection(const road::CrossSlopes& slopes, const RoadJob& job);

}  // namespace curvestake::roadjob
