#pragma once

#include <span>
#include <string>
#include <vector>

#include "alignment/alignment.h"
#include "alignment/design_table.h"
#include "drawing/display_list.h"
#include "drawing/frame.h"
#include "drawing/text_measure.h"

// The plan of a road as a display list: what the road window shows, made once for the screen, the
// SVG and the DXF alike.
namespace curvestake::drawing {

struct NamedPoint {
  std::string name;  // UTF-8, may be empty
  double x = 0;      // northing, m
  double y = 0;      // easting, m
};

// What a plan shows of a road. Spans point into the caller's data, which outlives the call.
struct PlanRoad {
  const road::Alignment* alignment = nullptr;  // not null
  std::span<const road::Stake> stakes;
  road::StakeOptions stakeOptions;  // the interval and side offsets the stakes were set out with
  // The start point, the JDs and the end point, joined by the dashed tangents, the JDs marked and
  // named; empty for a road given element by element (see jdTangentPoints).
  std::span<const road::DesignPoint> tangentPoints;
  std::span<const NamedPoint> measuredPoints;
};

// The plan's own words, in the reader's language.
struct PlanTexts {
  std::string straight = "直线";
  std::string transition = "缓和曲线";
  std::string arc = "圆曲线";
  std::string north = "北 N";
};

struct PlanLook {
  PlanTexts texts;
  std::string title;       // at the top left; none when empty
  bool stale = false;      // the road is the last good one: drawn in greys
  int selectedStake = -1;  // index into the stakes, -1 for none
  // The greatest distance (m) of a spiral's chords from the curve; not positive: a quarter pixel,
  // which looks round at any zoom.
  double chordError = 0;
  bool surveyPoints = false;  // fill DisplayList::points (for CAD files)
  // Each curved element's radius beside its middle ("R 250"), or a spiral's radii and parameter
  // ("R ∞→250", "A 150"), where it is long enough on the page: the plan of a road given element by
  // element, whose elements have no JD to be told by.
  bool elementData = false;
};

// The plan seen through `frame`: the tangents through the JDs, the centre line element by element
// in the colour of its kind (straights, spirals, arcs — arcs exact, spirals as chords), main
// points, stake ticks and side stakes, whole-station labels that thin out as the scale shrinks (a
// round multiple of the interval, at least 70 px apart, and the kilometres while that step is at
// most one), measured points, the selected stake, a
// north arrow, a scale bar and a legend. What lies out of view is left out. Labels are placed
// with `measure` first come, first served, no label over another: the selected stake, kilometre
// stations, JD names, main point codes, the elements' data, measured points, then the other
// whole stations.
DisplayList planDrawing(const PlanRoad& road, const PlanLook& look, const Frame& frame,
                        const TextMeasure& measure);

// The box of the road on a plan: the centre line, the tangent points and the side stakes, for
// fitting a frame to it (measured points far off do not shrink the road).
WorldBox planBox(const PlanRoad& road);

// The start point, each JD and the end point of a road built by the JD method, from the alignment
// alone (a JD where the tangents meet before its curve); empty for an alignment without JD curves.
// A JD without deflection has no curve to find it by and is left out.
std::vector<road::DesignPoint> jdTangentPoints(const road::Alignment& alignment);

}  // namespace curvestake::drawing
