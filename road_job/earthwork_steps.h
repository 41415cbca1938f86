#pragma once

#include <optional>
#include <span>
#include <vector>

#include "alignment_files/points_csv.h"
#include "road_job/built_road.h"
#include "road_job/earthwork_answers.h"
#include "road_job/job_refusal.h"
#include "road_job/staked_road.h"

// The earthwork steps of stakeRoad.
namespace curvestake::roadjob::detail {

// stakeSlopes's refusals, or none; then a station (`stations`, by index) inside a short chain or
// off the road.
std::optional<JobRefusal> checkSlopeStakes(
    const BuiltRoad& road, std::span<const road::MeasuredPoint> points,
    std::span<const std::optional<ExtraStakeRequest>> stations = {});

// stakeSlopes's answers, for points that passed checkSlopeStakes.
std::vector<SlopeStakeAnswer> slopeStakeAnswers(
    const BuiltRoad& road, std::span<const road::MeasuredPoint> points,
    std::span<const std::optional<ExtraStakeRequest>> stations = {});

// The surveyed stations' catch points and areas, and the volumes between them, on the staked
// road whose stakes include every station.
void addEarthwork(StakedRoad& staked);

}  // namespace curvestake::roadjob::detail
