#pragma once

#include <span>
#include <string_view>

#include "alignment/alignment.h"
#include "alignment_files/points_csv.h"
#include "cli/alignment_table.h"
#include "road_job/placed_points.h"
#include "road_job/staked_road.h"

namespace curvestake::cli {

// The readable report of a road: a summary, the element table of every JD (turn, α in d°m′s″,
// R, Ls1, Ls2, T1, T2, L, E, D and the main points as K-chainages), or for a road given element
// by element (`elementRoad`) its element table (start chainage, X, Y and azimuth, length, R1, R2
// with ∞ for a straight end, turn and A of a spiral), a table of the chain breaks
// and one of the PVIs when there are any, the stake table (name, chainage, centre X, Y,
// azimuth, left and right X, Y; coordinates to 4 decimals; with a profile z, left z and right z
// to the millimetre) and, when points were asked, their chainages and offsets, with Z, design Z
// and cut (+) / fill (−) when a point has a height and there is a profile. Every chainage in
// the broken stationing. UTF-8, lines end in "\n". `answers[i]` answers `points[i]`.
void writeAlignmentReport(std::string_view designFile, const roadjob::StakedRoad& road,
                          std::span<const road::MeasuredPoint> points,
                          std::span<const roadjob::PlacedPoint> answers, const Writer& write,
                          bool elementRoad = false);

}  // namespace curvestake::cli
