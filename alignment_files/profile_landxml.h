#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "alignment_files/read_result.h"
#include "profile/vertical_profile.h"

// The profile of a LandXML 1.2 file: the first <Alignment> whose <Profile> holds a <ProfAlign>.
// Its children, in station order, are the start <PVI>, then a <PVI> (no curve), <ParaCurve
// length="L"> (a symmetric parabola) or <CircCurve radius="R" length="L"> at each PVI, then the
// end <PVI>; each holds "station elevation". A circular vertical curve is read as the parabola
// of that radius (or of that length when it gives no radius), which departs from the circle by
// about x⁴/8R³ at x from the curve's end (a millimetre at the middle of a curve of R = 2000 m and
// L = 180 m), and the answer carries a note saying so. Refused, naming
// the line: <UnsymParaCurve> (curves of unequal tangents), a curve at the start or end, texts
// that are not two numbers, attributes that are not numbers.
namespace curvestake::road {

struct LandXmlProfile {
  std::string name;                // the ProfAlign's name attribute; may be empty
  ProfileTable table;              // stations as the file gives them
  std::vector<std::string> notes;  // English, one per circular curve read as a parabola
};

ReadResult<LandXmlProfile> readProfileLandXml(std::string_view fileBytes);

}  // namespace curvestake::road
