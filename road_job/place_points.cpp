#include <cmath>
#include <limits>

#include "cross_section/section_heights.h"
#include "road_job/job_checks.h"
#include "road_job/placed_points.h"

namespace curvestake::roadjob {

std::optional<JobRefusal> checkPointsToPlace(std::span<const road::MeasuredPoint> points) {
  return checkPoints(points);
}

PlacedPoint PointPlacer::place(const road::MeasuredPoint& point) {
  constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  const BuiltRoad& road = road_;
  PlacedPoint answer{road.alignment.locate(point.x, point.y), kNone, kNone, kNone, std::nullopt};
  const double continuous = answer.location.chainage;
  const double offset = answer.location.offset;
  answer.chainage = road::stationAt(road.stationing, continuous).chainage;
  const road::Profile* profile = road.profile ? &*road.profile : nullptr;
  bool haveSection = false;
  if (point.z) haveSection = road::sectionOnProfile(profile, road.section, continuous, section_);
  if (haveSection) {
    answer.designZ = road::heightAt(section_, offset);
    answer.cutFill = *point.z - answer.designZ;
  }
  if (road.templateGiven && std::isfinite(continuous) && std::isfinite(offset)) {
    // The parts' widths do not depend on the heights.
    if (!haveSection) road::sectionAt(road.section, continuous, kNone, section_);
    const road::PartAtOffset at = road::partAt(section_, offset);
    const road::SectionPart& part = section_.parts[at.part];
    answer.part = PlacedPart{part.side, part.code, at.beyondEdge};
  }
  return answer;
}

PlacedPoint placePoint(const BuiltRoad& road, const road::MeasuredPoint& point) {
  return PointPlacer(road).place(point);
}

std::variant<std::vector<PlacedPoint>, JobRefusal> placePoints(
    const BuiltRoad& road, std::span<const road::MeasuredPoint> points) {
  if (auto refusal = checkPoints(points)) return std::move(*refusal);
  std::vector<PlacedPoint> placed;
  placed.reserve(points.size());
  PointPlacer placer(road);
  for (const road::MeasuredPoint& point : points) placed.push_back(placer.place(point));
  return placed;
}

}  // namespace curvestake::roadjob
