#pragma once

#include <vector>

#include "drawing/plan_drawing.h"
#include "road_window/document/road_result.h"
#include "road_window/plan/plan_transform.h"

namespace curvestake::roadui {

// The result the plan shows and the box it is fitted to, found once per result.
class PlanScene {
 public:
  void setResult(SharedRoadResult result);
  const SharedRoadResult& result() const { return result_; }

  // The road as the drawing sees it (see drawing/plan_drawing.h), without measured points; only
  // while there is a result.
  drawing::PlanRoad planRoad() const;

  // The road, its JDs and its side stakes; empty without a result.
  const WorldBounds& bounds() const { return bounds_; }

 private:
  SharedRoadResult result_;
  WorldBounds bounds_;
};

}  // namespace curvestake::roadui
