#include "road_window/window_exports.h"

#include "alignment_files/cass_points.h"
#include "drawing/road_plan_files.h"

namespace curvestake::roadui {

std::string windowFileBytes(WindowFile kind, const RoadResult& result,
                            const std::vector<MeasuredPointRow>& measured, const QString& title) {
  const road::StakeOptions options = stakeOptionsOf(result.parameters);
  if (kind == WindowFile::CassPoints) {
    // Without a profile the elevations are empty and every point's height reads 0.000.
    return road::writeCassPoints(result.stakes, options, result.elevations);
  }
  std::vector<drawing::NamedPoint> points;
  points.reserve(measured.size());
  for (std::size_t i = 0; i < measured.size(); ++i) {
    const MeasuredPointRow& point = measured[i];
    const QString name = point.name.isEmpty() ? QString::number(i + 1) : point.name;
    points.push_back({name.toStdString(), point.x, point.y});
  }
  drawing::RoadPlanFile file;
  file.stakeOptions = options;
  file.tangentPoints = result.table.points;
  file.measuredPoints = points;
  file.title = title.toStdString();
  return kind == WindowFile::PlanSvg ? drawing::roadPlanSvg(result.alignment, result.stakes, file)
                                     : drawing::roadPlanDxf(result.alignment, result.stakes, file);
}

}  // namespace curvestake::roadui
