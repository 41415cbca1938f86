#pragma once

#include <cstddef>
#include <variant>
#include <vector>

#include "alignment/alignment.h"
#include "alignment/stake_out.h"
#include "cross_section/cross_section.h"
#include "road_job/built_road.h"
#include "road_job/earthwork_answers.h"
#include "road_job/job_refusal.h"
#include "road_job/road_job.h"

namespace curvestake::roadjob {

// A road staked out: its stakes with their heights, and its earthworks.
struct StakedRoad {
  BuiltRoad road;  // its section made for the stakes' offsets
  road::StakeOptions stakeOptions;
  // Stake::chainage in the broken stationing, named after it ("K1+240"); the start, main points,
  // whole stations, both sides of every chain break, the extra stakes, the surveyed stations
  // and the end (see alignment/stake_out.h).
  std::vector<road::Stake> stakes;
  std::vector<double> continuous;  // m, each stake's continuous chainage, parallel to `stakes`
  // Parallel to `stakes`, m, from each stake's section: the centre line's design elevation
  // (which an edge rotation moves) and the side stakes' (beyond the section's edge its last
  // part's slope runs on); NaN without a profile.
  std::vector<road::StakeElevations> elevations;
  std::vector<SurveyedStation> stations;      // one for each ground section, in road order
  std::vector<EarthworkRow> earthwork;        // between neighbouring stations, in road order
  std::vector<SlopeStakeAnswer> slopeStakes;  // the job's slope stake points, in order
};

// The stakes of the job's road. Refused, after buildRoad's refusals: an offset or an interval
// beyond the limits, a profile that ends before the road does, an extra stake in a short chain
// or off the road, more stakes than kMostStakes (counted before any is made), then the slope
// stakes' refusals (stakeSlopes).
std::variant<StakedRoad, JobRefusal> stakeRoad(const RoadJob& job);

// The same on a road already built from `job` (a front end that keeps the built road while only
// the stake layout changes).
std::variant<StakedRoad, JobRefusal> stakeRoad(BuiltRoad road, const RoadJob& job);

// How many stakes the job's layout gives on `road`, counted without making them: the start and
// end, every main point, both sides of every break, the whole stations, the extra stakes and the
// surveyed stations. Stakes that coincide are counted each, so the stake-out may give a few less.
double stakeCount(const BuiltRoad& road, const RoadJob& job);

// The section at one stake, made when asked (a road may have a million stakes): the template's
// break points from the left edge to the right edge with their heights (NaN without a profile)
// and where each lies in the plane. Its centre line and the stake's elevations are the same
// numbers.
struct StakeSection {
  road::Section section;
  std::vector<road::PlanePoint> plan;  // x, y of each of section.points, in their order
};
StakeSection stakeSection(const StakedRoad& staked, std::size_t stake);

// The index of the surveyed station staked as `stake`; none for a stake without one.
std::optional<std::size_t> stationOfStake(const StakedRoad& staked, std::size_t stake);

}  // namespace curvestake::roadjob
