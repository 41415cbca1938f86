#include "road_window/plan/plan_scene.h"

namespace curvestake::roadui {

void PlanScene::setResult(SharedRoadResult result) {
  result_ = std::move(result);
  bounds_ = {};
  if (!result_) return;
  // The box the files are fitted to, so that the window's whole road is the picture's.
  const drawing::WorldBox box = drawing::planBox(planRoad());
  if (box.empty) return;
  bounds_.include({box.minX, box.minY});
  bounds_.include({box.maxX, box.maxY});
}

drawing::PlanRoad PlanScene::planRoad() const {
  drawing::PlanRoad road;
  road.alignment = &result_->alignment;
  road.stakes = result_->stakes;
  road.stakeOptions = stakeOptionsOf(result_->parameters);
  road.tangentPoints = result_->table.points;
  return road;
}

}  // namespace curvestake::roadui
