#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "alignment/alignment.h"
#include "alignment_files/points_csv.h"
#include "cross_section/section_words.h"
#include "road_job/built_road.h"
#include "road_job/job_refusal.h"

namespace curvestake::roadjob {

// The template's part a point lies on.
struct PlacedPart {
  road::SectionSide side = road::SectionSide::Left;  // Left or Right
  std::string code;                                  // the part's code, as the template names it
  bool beyondEdge = false;  // beyond the section's outer edge, on the part's continuation
};

// A measured point placed on the road.
struct PlacedPoint {
  road::Location location{};  // the foot of the perpendicular; chainage continuous
  double chainage = 0;        // m, the foot's chainage in the broken stationing
  double designZ = 0;         // m, the design elevation at the foot's chainage and offset, from the
                              // section there; NaN without a profile, a measured Z, or off it
  double cutFill = 0;  // m, measured Z − designZ: positive cut (the ground above the design)
  std::optional<PlacedPart> part;  // none without a template, or for a point that cannot be
                                   // placed (a coordinate that is no number)
};

// The chainage, offset and cut or fill of every point, in order. Refused, naming the point: a
// coordinate or height beyond kLargestCoordinate.
std::variant<std::vector<PlacedPoint>, JobRefusal> placePoints(
    const BuiltRoad& road, std::span<const road::MeasuredPoint> points);

// For a front end that places points as it writes them, without holding every answer: the
// refusal placePoints would give, then each point's answer, the same as placePoints gives.
std::optional<JobRefusal> checkPointsToPlace(std::span<const road::MeasuredPoint> points);
PlacedPoint placePoint(const BuiltRoad& road, const road::MeasuredPoint& point);

// Places one point after another as placePoint does, filling one section again for each
// instead of making one per point: for a day's points.
class PointPlacer {
 public:
  explicit PointPlacer(const BuiltRoad& road) : road_(road) {}
  PlacedPoint place(const road::MeasuredPoint& point);

 private:
  const BuiltRoad& road_;
  road::Section section_{};
};

}  // namespace curvestake::roadjob
