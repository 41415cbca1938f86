#pragma once

#include <span>

#include "alignment/alignment.h"
#include "alignment_files/points_csv.h"
#include "cli/alignment_table.h"

namespace curvestake::cli {

// The whole road as one JSON object, handed to `write` in pieces of about 64 KiB:
//   start_chainage, end_chainage,
//   elements: [{name, turn, deflection, radius, ls_in, ls_out, t_in, t_out, curve_length,
//               external, difference, points: {ZH: {chainage, x, y}, …}}],
//   stakes: [{name, chainage, x, y, azimuth, left_x, left_y, right_x, right_y, element}],
//   inverse: [{x, y, chainage, offset, status}]
// Numbers are the shortest texts that read back as the same doubles; angles in radians.
// `locations[i]` answers `points[i]`.
void writeAlignmentJson(const road::Alignment& alignment, std::span<const road::Stake> stakes,
                        std::span<const road::MeasuredPoint> points,
                        std::span<const road::Location> locations, const Writer& write);

}  // namespace curvestake::cli
