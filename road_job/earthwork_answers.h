#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "alignment/alignment.h"
#include "alignment_files/points_csv.h"
#include "earthwork/catch_point.h"
#include "earthwork/slope_stake.h"
#include "earthwork/station_earthwork.h"
#include "road_job/built_road.h"
#include "road_job/job_refusal.h"

// The earthworks of a staked road: catch points and areas at its surveyed stations, the volumes
// between them, and the field slope stake of measured ground points. Offsets are signed as
// everywhere (negative left); distances that count outward from the centre line say so.
namespace curvestake::roadjob {

// One side's catch point (坡脚 of a fill, 坡口 of a cut).
struct CatchAnswer {
  std::optional<earthwork::SlopeKind> kind;  // none when the surveyed section misses the hinge
  earthwork::CatchMiss miss;                 // None when found; else why there is no point
  // Where it lies; NaN when missed.
  double offset;  // m, negative left
  double z;       // m
  double x, y;    // m, square off the centre line at the station
};

// A surveyed station: its catch points and areas, and the engine's answer for drawing it.
struct SurveyedStation {
  std::size_t stake;  // the stake it is staked as, index into StakedRoad::stakes
  double chainage;    // m, broken, as the job gives it
  double continuous;  // m
  CatchAnswer left;
  CatchAnswer right;
  std::optional<earthwork::CutFill> areas;  // m²; none unless both catch points were found
  // The design line as far as it goes (slope, surface, slope) and the cut and fill pieces.
  earthwork::StationEarthwork section;
};

// The earthwork between two neighbouring surveyed stations, by average end areas over their
// distance along the road: a long chain between them counts its length once, a short one none.
struct EarthworkRow {
  double from;                               // m, broken, the first station's chainage as given
  double to;                                 // m, broken
  double length;                             // m along the road
  std::optional<earthwork::CutFill> volume;  // m³; none unless both stations have areas
  earthwork::CutFill total;                  // m³ from the first station to `to`
  bool totalComplete;                        // false once a row without volume lies behind
};

// The field slope stake for one measured ground point.
struct SlopeStakeAnswer {
  road::MeasuredPoint point;  // as measured, z given
  // The foot of the perpendicular, or the station the point was measured for (RoadJob::
  // slopeStakeStations) with the offset square off the centre line there; chainage continuous.
  road::Location location;
  double chainage;  // m, its chainage in the broken stationing
  // Side (by the offset's sign), kind, hinge, the estimate of the catch point's distance
  // outward and the move outward to it, from the section at the foot; none where the profile
  // gives the foot no height (before or past it).
  std::optional<earthwork::SlopeStake> stake;
};

// The slope stakes of `points` on `road`. Refused, naming the point: none without a profile or
// side slopes (NeedsInput), a point without a ground height (MissingValue "z"), a coordinate or
// height beyond kLargestCoordinate.
std::variant<std::vector<SlopeStakeAnswer>, JobRefusal> stakeSlopes(
    const BuiltRoad& road, std::span<const road::MeasuredPoint> points);

}  // namespace curvestake::roadjob
