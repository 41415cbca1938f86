#include "road_job/earthwork_answers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "alignment/stake_out.h"
#include "cross_section/section_heights.h"
#include "earthwork/volumes.h"
#include "road_job/build_steps.h"
#include "road_job/earthwork_steps.h"
#include "road_job/job_checks.h"

namespace curvestake::roadjob {

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// The finished surface of the section, from its left edge (the left hinge) to its right edge.
earthwork::DesignSurface surfaceOf(const road::Section& section) {
  earthwork::DesignSurface surface;
  surface.points.reserve(section.points.size());
  for (const road::SectionPoint& point : section.points) {
    surface.points.push_back({point.offset, point.z});
  }
  return surface;
}

// The section at a surveyed station: stations lie within the road, which the profile covers.
road::Section stationSection(const BuiltRoad& road, double continuous) {
  const std::optional<road::Section> section =
      road::sectionOnProfile(&*road.profile, road.section, continuous);
  return section ? *section : road::sectionAt(road.section, continuous, kNone);
}

CatchAnswer catchAnswer(const road::Alignment& alignment, double continuous,
                        const earthwork::SideCatch& side) {
  CatchAnswer answer{side.kind, side.miss, kNone, kNone, kNone, kNone};
  if (side.point) {
    const road::PlanePoint at = alignment.pointAt(continuous, side.point->offset);
    answer.offset = side.point->offset;
    answer.z = side.point->z;
    answer.x = at.x;
    answer.y = at.y;
  }
  return answer;
}

// The stake a station is staked as: among the stakes that coincide with it the one named after
// its chainage (the two stakes of a break point lie at one place), else the nearest.
std::size_t stakeOfStation(const StakedRoad& staked, const GroundStation& station) {
  const std::vector<double>& at = staked.continuous;
  const double c = station.ground.chainage;
  const auto index = [&at](std::vector<double>::const_iterator i) {
    return static_cast<std::size_t>(i - at.begin());
  };
  for (auto i = std::lower_bound(at.begin(), at.end(), c - road::kStakeCoincidence);
       i != at.end() && *i <= c + road::kStakeCoincidence; ++i) {
    if (staked.stakes[index(i)].chainage == station.chainage) return index(i);
  }
  const auto after = std::lower_bound(at.begin(), at.end(), c);
  if (after == at.begin()) return 0;
  if (after == at.end() || c - *(after - 1) <= *after - c) return index(after - 1);
  return index(after);
}

}  // namespace

namespace detail {

std::optional<JobRefusal> checkSlopeStakes(
    const BuiltRoad& road, std::span<const road::MeasuredPoint> points,
    std::span<const std::optional<ExtraStakeRequest>> stations) {
  if (points.empty()) return std::nullopt;
  if (!road.profile) return JobRefusal{JobInput::SlopeStake, 0, {}, NeedsInput{JobInput::Profile}};
  if (!road.sideSlopes) {
    return JobRefusal{JobInput::SlopeStake, 0, {}, NeedsInput{JobInput::SideSlopes}};
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!points[i].z) return JobRefusal{JobInput::SlopeStake, i, points[i].name, MissingValue{"z"}};
  }
  if (auto refusal = checkPoints(points, JobInput::SlopeStake)) return refusal;
  for (std::size_t i = 0; i < stations.size() && i < points.size(); ++i) {
    if (!stations[i]) continue;
    if (auto refusal = checkMagnitude(JobInput::SlopeStake, "chainage", stations[i]->chainage)) {
      refusal->item = i;
      refusal->itemName = points[i].name;
      return refusal;
    }
    auto continuous = continuousChainage(road.stationing, stations[i]->chainage, stations[i]->side,
                                         JobInput::SlopeStake, i);
    if (auto* refusal = std::get_if<JobRefusal>(&continuous)) return std::move(*refusal);
    const double c = std::get<double>(continuous);
    if (!(c >= road.alignment.startChainage() - road::kStakeCoincidence &&
          c <= road.alignment.endChainage() + road::kStakeCoincidence)) {
      const double end = road::stationAt(road.stationing, road.alignment.endChainage()).chainage;
      return JobRefusal{JobInput::SlopeStake, i, points[i].name,
                        OffTheRoad{stations[i]->chainage, road.alignment.startChainage(), end}};
    }
  }
  return std::nullopt;
}

std::vector<SlopeStakeAnswer> slopeStakeAnswers(
    const BuiltRoad& road, std::span<const road::MeasuredPoint> points,
    std::span<const std::optional<ExtraStakeRequest>> stations) {
  std::vector<SlopeStakeAnswer> answers;
  answers.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const road::MeasuredPoint& point = points[i];
    SlopeStakeAnswer answer{point, {}, kNone, std::nullopt};
    if (i < stations.size() && stations[i]) {
      // Square off the centre line at the station: the offset is the point's distance along
      // the station's normal, whichever way the crew stands off it.
      const double c =
          road::lookupStation(road.stationing, stations[i]->chainage).on(stations[i]->side);
      const road::PlanePoint centre = road.alignment.pointAt(c, 0);
      const road::PlanePoint right = road.alignment.pointAt(c, 1);
      const double offset =
          (point.x - centre.x) * (right.x - centre.x) + (point.y - centre.y) * (right.y - centre.y);
      answer.location = {c, offset, road::LocateStatus::On};
      answer.chainage = stations[i]->chainage;
    } else {
      answer.location = road.alignment.locate(point.x, point.y);
      answer.chainage = road::stationAt(road.stationing, answer.location.chainage).chainage;
    }
    const double continuous = answer.location.chainage;
    const std::optional<road::Section> section =
        road::sectionOnProfile(&*road.profile, road.section, continuous);
    if (section && std::isfinite(answer.location.offset)) {
      answer.stake = earthwork::slopeStake({answer.location.offset, *point.z}, surfaceOf(*section),
                                           *road.sideSlopes);
    }
    answers.push_back(std::move(answer));
  }
  return answers;
}

void addEarthwork(StakedRoad& staked) {
  const BuiltRoad& road = staked.road;
  if (road.ground.empty()) return;
  std::vector<earthwork::GroundSection> grounds;
  std::vector<earthwork::DesignSurface> surfaces;
  grounds.reserve(road.ground.size());
  surfaces.reserve(road.ground.size());
  for (const GroundStation& station : road.ground) {
    grounds.push_back(station.ground);
    surfaces.push_back(surfaceOf(stationSection(road, station.ground.chainage)));
  }
  earthwork::RoadEarthwork found = earthwork::earthworkAlong(grounds, surfaces, *road.sideSlopes);

  staked.stations.reserve(road.ground.size());
  for (std::size_t k = 0; k < road.ground.size(); ++k) {
    const GroundStation& station = road.ground[k];
    earthwork::StationEarthwork& section = found.stations[k];
    const double continuous = station.ground.chainage;
    std::optional<earthwork::CutFill> areas;
    if (section.areas) areas = earthwork::CutFill{section.areas->cut, section.areas->fill};
    staked.stations.push_back({stakeOfStation(staked, station), station.chainage, continuous,
                               catchAnswer(road.alignment, continuous, section.left),
                               catchAnswer(road.alignment, continuous, section.right), areas,
                               std::move(section)});
  }
  staked.earthwork.reserve(found.intervals.size());
  for (const earthwork::EarthworkInterval& interval : found.intervals) {
    staked.earthwork.push_back({road.ground[interval.from].chainage,
                                road.ground[interval.to].chainage, interval.length, interval.volume,
                                interval.total, interval.totalComplete});
  }
}

}  // namespace detail

std::variant<std::vector<SlopeStakeAnswer>, JobRefusal> stakeSlopes(
    const BuiltRoad& road, std::span<const road::MeasuredPoint> points) {
  if (auto refusal = detail::checkSlopeStakes(road, points)) return std::move(*refusal);
  return detail::slopeStakeAnswers(road, points);
}

}  // namespace curvestake::roadjob
