#include <cmath>
#include <future>
#include <limits>
#include <thread>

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

namespace {

// From this many points on, the second half is placed on a thread of its own where the machine
// has a second core; each point's answer is the same on either thread.
constexpr std::size_t kPointsForTwoThreads = 4096;

}  // namespace

std::variant<std::vector<PlacedPoint>, JobRefusal> placePoints(
    const BuiltRoad& road, std::span<const road::MeasuredPoint> points) {
  if (auto refusal = checkPoints(points)) return std::move(*refusal);
  std::vector<PlacedPoint> placed(points.size());
  const auto placeRange = [&](std::size_t first, std::size_t last) {
    PointPlacer placer(road);
    for (std::size_t i = first; i < last; ++i) placed[i] = placer.place(points[i]);
  };
  if (points.size() < kPointsForTwoThreads || std::thread::hardware_concurrency() < 2) {
    placeRange(0, points.size());
    return placed;
  }
  const std::size_t half = points.size() / 2;
  // Should the first half fail, the future waits for the second before the failure leaves.
  auto second = std::async(std::launch::async, [&] { placeRange(half, points.size()); });
  placeRange(0, half);
  second.get();
  return placed;
}

}  // namespace curvestake::roadjob
