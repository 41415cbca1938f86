#pragma once

#include <span>
#include <string_view>

#include "alignment/alignment.h"
#include "alignment_files/points_csv.h"
#include "cli/alignment_heights.h"
#include "cli/alignment_table.h"

namespace curvestake::cli {

// The readable report of a road: a summary, the element table of every JD (turn, α in d°m′s″,
// R, Ls1, Ls2, T1, T2, L, E, D and the main points as K-chainages), the stake table (name,
// chainage, centre X, Y, azimuth, left and right X, Y; coordinates to 4 decimals) and, when
// points were asked, their chainages and offsets. UTF-8, lines end in "\n".
void writeAlignmentReport(std::string_view designFile, const road::Alignment& alignment,
                          const road::StakeOptions& stakeOptions,
                          std::span<const road::Stake> stakes,
                          std::span<const road::MeasuredPoint> points,
                          std::span<const road::Location> locations, const Writer& write);

// The same with heights and broken chainages: every chainage in the broken stationing; the
// stake table gains z, left z and right z (to the millimetre) with a profile; a table of the
// PVIs and one of the chain breaks when there are any; the points' table gains Z, design Z
// and cut (+) / fill (−) when a point has a height and there is a profile.
void writeAlignmentReport(std::string_view designFile, const StakedRoad& road,
                          std::span<const road::MeasuredPoint> points,
                          std::span<const PointAnswer> answers, const Writer& write);

}  // namespace curvestake::cli
