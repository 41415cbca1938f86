#include "alignment_files/plan_svg.h"

#include <cmath>

#include "drawing/road_plan_files.h"
#include "road_text/chainage_text.h"

namespace curvestake::road {

std::string planSvg(const Alignment& alignment, std::span<const Stake> stakes,
                    const PlanSvgOptions& options) {
  drawing::RoadPlanFile file;
  file.stakeOptions.interval = options.stakeInterval;
  // The side stakes' offsets, as the stakes were set out with them.
  if (!stakes.empty()) {
    const Stake& first = stakes.front();
    file.stakeOptions.leftOffset = std::hypot(first.leftX - first.x, first.leftY - first.y);
    file.stakeOptions.rightOffset = std::hypot(first.rightX - first.x, first.rightY - first.y);
  }
  file.title = options.title.empty() ? "" : options.title + "   ";
  file.title +=
      chainageText(alignment.startChainage()) + " – " + chainageText(alignment.endChainage());
  return drawing::roadPlanSvg(alignment, stakes, file, options.maxWidth, options.maxHeight);
}

}  // namespace curvestake::road
