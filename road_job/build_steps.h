#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "alignment/alignment.h"
#include "alignment/chain_breaks.h"
#include "cross_section/cross_section.h"
#include "earthwork/slope_table.h"
#include "profile/cross_slope.h"
#include "road_job/built_road.h"
#include "road_job/job_refusal.h"
#include "road_job/road_job.h"

// The steps of buildRoad for the cross-section and the earthworks, each refusing as buildRoad
// says.
namespace curvestake::roadjob::detail {

// The continuous chainage of the broken `chainage` on `side`; refused, naming `input` and
// `item`, inside a short chain. NaN stays NaN, for the engines to refuse.
std::variant<double, JobRefusal> continuousChainage(const road::Stationing& stationing,
                                                    double chainage, road::ChainSide side,
                                                    JobInput input, std::size_t item);

// The template with its superelevation table and axis, or the cross slopes' section; with the
// job's layer depth either way.
std::variant<road::CrossSectionDesign, JobRefusal> buildSection(const RoadJob& job,
                                                                const road::CrossSlopes& slopes,
                                                                const road::Stationing& stationing);

// None for a job without side slopes.
std::variant<std::optional<earthwork::SlopeTable>, JobRefusal> buildSideSlopes(
    std::span<const earthwork::SlopeTableRow> rows);

// Every station within the road, in road order.
std::variant<std::vector<GroundStation>, JobRefusal> buildGround(
    const GroundInput& ground, const road::Alignment& alignment,
    const road::Stationing& stationing);

}  // namespace curvestake::roadjob::detail
