#pragma once

#include <optional>
#include <span>

#include "alignment/chain_breaks.h"
#include "alignment/design_table.h"
#include "alignment/element_table.h"
#include "alignment_files/points_csv.h"
#include "profile/cross_slope.h"
#include "profile/vertical_profile.h"
#include "road_job/job_refusal.h"
#include "road_job/road_job.h"

// The job's values against the limits of job_limits.h, one input at a time: each answer is the
// refusal of the first value beyond a limit, in table order, or none. Values that are not finite
// pass: the engines refuse them in their own words.
namespace curvestake::roadjob {

// Coordinates within kLargestCoordinate; radii and transitions 0 or from kShortestCurve to
// kLargestCoordinate.
std::optional<JobRefusal> checkDesign(const road::DesignTable& design);
// The same of an element table: its starts' coordinates and chainages, lengths, radii and A.
std::optional<JobRefusal> checkElements(const road::ElementTable& elements);

// A chainage, coordinate, length or offset of its own, within kLargestCoordinate.
std::optional<JobRefusal> checkMagnitude(JobInput input, const char* field, double value);

std::optional<JobRefusal> checkChainBreaks(std::span<const road::ChainBreak> breaks);

// Slopes within kSteepestCrossSlope, chainages within kLargestCoordinate.
std::optional<JobRefusal> checkCrossSlopes(std::span<const road::CrossSlopeRow> rows);

// Chainages, elevations, radii and lengths within kLargestCoordinate.
std::optional<JobRefusal> checkProfile(const road::ProfileTable& profile);

// Coordinates and heights within kLargestCoordinate; `input` names them (Point, SlopeStake).
std::optional<JobRefusal> checkPoints(std::span<const road::MeasuredPoint> points,
                                      JobInput input = JobInput::Point);

// Widths within kLargestCoordinate, slopes within kSteepestCrossSlope.
std::optional<JobRefusal> checkTemplate(std::span<const road::TemplateRow> rows);

// Chainages and widenings within kLargestCoordinate, slopes within kSteepestCrossSlope.
std::optional<JobRefusal> checkSuperelevation(std::span<const SuperelevationInputRow> rows);

// Ratios (of stages and of a ditch's sides) up to kFlattestSideSlope; heights, berms, widths and
// depths within kLargestCoordinate.
std::optional<JobRefusal> checkSideSlopes(std::span<const earthwork::SlopeTableRow> rows);

// Chainages, offsets, elevations, and a book's distances and rises, within kLargestCoordinate.
std::optional<JobRefusal> checkGround(const GroundInput& ground);

// The interval from kSmallestInterval to kLargestCoordinate.
std::optional<JobRefusal> checkInterval(double interval);

}  // namespace curvestake::roadjob
