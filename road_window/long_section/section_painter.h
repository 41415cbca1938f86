#pragma once

#include <vector>

#include "road_window/document/measured_point.h"
#include "road_window/document/road_result.h"
#include "road_window/long_section/section_transform.h"

class QPainter;
class QFontMetricsF;

namespace curvestake::roadui {

// What the long section shows besides the profile itself.
struct SectionMarks {
  bool stale = false;         // the road is the last good one
  bool heightsStale = false;  // the profile is the last good one
  int selectedStake = -1;     // index into the result's stakes, -1 for none
  // Measured points: those with a height stand at their chainage and height, joined to the
  // design elevation below or above them (挖 or 填).
  const std::vector<MeasuredPointRow>* measuredPoints = nullptr;
};

// The room the axes need at the edges of the view with this font; with ground sections in
// `result`, the band of fill and cut heights under the chainages too.
SectionMargins sectionMargins(const QFontMetricsF& metrics, const RoadResult* result = nullptr);
// The room a fit leaves around the profile: the axes' and the PVIs' labels.
SectionMargins sectionFitMargins(const QFontMetricsF& metrics, const RoadResult* result = nullptr);

// Draws the long section (纵断面) of `result` into `painter` over the transform's viewport: grade
// lines, the design line with its vertical curves drawn as the parabola, PVIs with their
// chainage, elevation and curve labels, the grades, curve starts, ends and highest or lowest
// points, measured points with their cut or fill, stake ticks along the bottom, the chainage axis
// in K-form and the elevation axis, the selected stake and the exaggeration; with ground
// sections the ground on the centre line at the surveyed stations (joined between neighbouring
// ones) and, under the chainages, a band of fill heights (填高) and cut depths (挖深) there. Labels
// thin out as it is zoomed out (none covers another). Without a profile it says how to give one.
void paintSection(QPainter& painter, const RoadResult* result, const SectionTransform& transform,
                  const SectionMarks& marks);

// The chainages and elevations of the profile and of the road's stakes.
SectionBounds sectionBounds(const RoadResult& result);

}  // namespace curvestake::roadui
