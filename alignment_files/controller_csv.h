#pragma once

#include <span>
#include <string>

#include "alignment/alignment.h"
#include "alignment/stake_out.h"

namespace curvestake::road {

// The stakes as field controllers import a point list: a header row "name,x,y,code", then one
// row per stake point (see stake_points.h), x the northing, y the easting, to 4 decimals (0.1 mm).
// UTF-8 with BOM, so that spreadsheet programs show Chinese names; CRLF rows; fields quoted
// when they hold a comma, quote or line break. A text cell that a spreadsheet would take for a
// formula (it starts with = + - @, a tab or a carriage return) gets a leading apostrophe.
std::string writeControllerCsv(std::span<const Stake> stakes, const StakeOptions& options);

// The same with each point's design elevation (m, 4 decimals) after y: "name,x,y,z,code".
// `elevations` runs parallel to `stakes`; an elevation that is not finite leaves its cell empty.
std::string writeControllerCsv(std::span<const Stake> stakes, const StakeOptions& options,
                               std::span<const StakeElevations> elevations);

}  // namespace curvestake::road
