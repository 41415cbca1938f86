#pragma once

#include <span>

#include "alignment/alignment.h"
#include "alignment_files/points_csv.h"
#include "cli/alignment_table.h"
#include "road_job/placed_points.h"
#include "road_job/staked_road.h"

namespace curvestake::cli {

// The whole road as one JSON object, handed to `write` in pieces of about 64 KiB. Numbers are the
// shortest texts that read back as the same doubles; angles in radians; every chainage in the
// road's broken stationing (end_chainage, the main points, stakes, inverse answers, the
// profile's points):
//   start_chainage, end_chainage,
//   elements: [{name, turn, deflection, radius, ls_in, ls_out, t_in, t_out, curve_length,
//               external, difference, points: {ZH: {chainage, x, y}, …}}]  (one per JD; empty
//            for a road given element by element)
//   segments: [{kind ("line", "arc", "spiral"), name, start_chainage, length, radius_start,
//              radius_end (null for infinite), turn ("left", "right", null on a straight),
//              start: {x, y, azimuth}, end: {x, y, azimuth}}]  (every element of every road)
//   stakes: [{name, chainage, x, y, azimuth, left_x, left_y, right_x, right_y, element, z,
//            left_z, right_z, distance}]  (distance: m from the start along the road, without
//            breaks; the three heights null without a profile)
//   inverse: [{x, y, chainage, offset, status, z_design, cut_fill}]  (the last two null without
//            a measured Z or a profile)
//   profile: null without one, else [{chainage, elevation, grade_in, grade_out, omega, radius,
//            length, tangent, external, shape, start: {chainage, elevation}, end: {…},
//            extreme: {…} or null}], one per PVI; grades as fractions; shape "convex",
//            "concave", or null for a PVI without a curve (its start and end are the PVI)
//   chain_breaks: [{back, ahead, distance}]
// With a template each inverse answer gains part: {side, code, beyond_edge}, the template's part
// the point lies on, and each stake gains section: [{side, code, offset, x, y, z}], the template's
// break points from the left edge to the right (offset negative left; side "left", "centre"
// or "right"; z null without a profile). With ground sections each stake at a surveyed station
// gains catch: {left, right}, each {kind ("fill", "cut"), offset, z, x, y} or null where the
// slope meets no ground, and areas: {cut, fill} (m²) or null unless both catch points were
// found; the top level gains earthwork: [{from, to, length, cut_volume, fill_volume, cut_total,
// fill_total, total_complete}] between neighbouring stations (volumes null where a station has
// no areas; total_complete false once such a row lies behind). With slope stake points the top
// level gains slope_stakes: [{x, y, z, chainage, offset, side, kind, hinge_offset, hinge_z,
// catch_offset, move}], catch_offset and move counted outward from the centre line (move > 0:
// move outward), null where there is no answer.
// Each of `points` is placed (roadjob::placePoint) as its answer is written: the caller has
// checked them (roadjob::checkPointsToPlace).
void writeAlignmentJson(const roadjob::StakedRoad& road,
                        std::span<const road::MeasuredPoint> points, const Writer& write);

}  // namespace curvestake::cli
