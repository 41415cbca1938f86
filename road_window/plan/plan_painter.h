#pragma once

#include <vector>

#include "road_window/document/measured_point.h"
#include "road_window/plan/plan_scene.h"

class QPainter;

namespace curvestake::roadui {

// What the plan shows besides the road itself.
struct PlanMarks {
  bool stale = false;      // the road is the last good one: drawn in greys
  int selectedStake = -1;  // index into the result's stakes, -1 for none
  const std::vector<MeasuredPointRow>* measuredPoints = nullptr;
};

// Draws the plan into `painter` over the transform's viewport: the display list of
// drawing/plan_drawing.h (the JDs and their tangents, the centre line in the colours of its
// kinds, main points, stake ticks and side stakes, whole-station labels that thin out as the
// scale shrinks, the measured points, the selected stake, a north arrow, a scale bar and a
// legend) made for this view, with labels measured in the painter's face. Without a road, the
// north arrow and the scale bar alone.
void paintPlan(QPainter& painter, const PlanScene& scene, const PlanTransform& transform,
               const PlanMarks& marks);

}  // namespace curvestake::roadui
