#pragma once

#include <cstddef>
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

// A point set out at a stake besides its centre and side stakes: a break point of the road's
// cross-section or a catch point of its side slopes.
struct StakeSectionPoint {
  std::size_t stake;   // index into the stakes; a stake's points together, in stake order
  std::string suffix;  // follows the stake's station in the name: the code and the side letter
                       // ("行车道L"), or the side letter and PJ (坡脚) or PK (坡口): "RPJ"
  std::string code;    // the code column: the part's code, 坡脚 or 坡口
  double x = 0;        // northing
  double y = 0;        // easting
  double z = 0;        // m; not finite: the cell stays empty
};

// Either list above with each stake's section points after its centre and side stakes, named
// station + suffix ("K0+100行车道L", "K0+100_2RPJ" for a repeated station). Every name in the
// file stays unique: one that a point before has taken already gets "_2", "_3", … at its end.
// With no `elevations` (an empty span) the list has no z column, as the first form.
std::string writeControllerCsv(std::span<const Stake> stakes, const StakeOptions& options,
                               std::span<const StakeElevations> elevations,
                               std::span<const StakeSectionPoint> sectionPoints);

}  // namespace curvestake::road
