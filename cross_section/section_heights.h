#pragma once

#include <optional>

#include "alignment/alignment.h"
#include "alignment/stake_out.h"
#include "cross_section/cross_section.h"
#include "profile/vertical_profile.h"

// The heights every front end asks of a road with a cross-section, as profile/design_heights.h
// answers them for one cross slope a side: one function each, so that a height on screen, in a
// file and in a workbook is one and the same number.
namespace curvestake::road {

// The section at `continuous` m on the profile's height there; none without a profile or
// outside it.
std::optional<Section> sectionOnProfile(const Profile* profile, const CrossSectionDesign& design,
                                        double continuous /*m*/);

// The same into `section` (sectionAt's refilling form): false, and `section` left as it was,
// where there is none.
bool sectionOnProfile(const Profile* profile, const CrossSectionDesign& design,
                      double continuous /*m*/, Section& section);

// A stake's design elevations (m) from its section: its own the centre line's (which an edge
// rotation moves), its side stakes' at the options' offsets (beyond the section's edges the last
// part's slope runs on); all NaN without a section.
StakeElevations sectionElevations(const std::optional<Section>& section,
                                  const StakeOptions& options);

}  // namespace curvestake::road
