#include "road_window/window_exports.h"

#include <cmath>

#include "alignment_files/cass_points.h"
#include "drawing/road_plan_files.h"
#include "drawing/section_drawing.h"
#include "drawing/svg_writer.h"
#include "road_window/long_section/centre_ground.h"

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

std::string sectionSvgBytes(const RoadResult& result, const std::vector<MeasuredPointRow>& measured,
                            std::optional<double> exaggeration, double width, double height) {
  std::vector<drawing::SectionMeasuredPoint> points;
  for (const MeasuredPointRow& point : measured) {
    if (!point.z || !point.placed || point.placed->location.status != road::LocateStatus::On) {
      continue;
    }
    points.push_back({point.name.toStdString(), point.placed->location.chainage, *point.z,
                      point.placed->designZ});
  }
  std::vector<drawing::SectionGroundPoint> ground;
  for (const CentreGround& point : centreGround(result)) {
    ground.push_back({point.chainage, point.ground.value_or(std::nan("")), point.design});
  }
  drawing::SectionRoad road;
  road.ground = ground;
  road.profile = result.profile.get();
  road.stakes = result.stakes;
  road.elevations = result.elevations;
  road.interval = result.parameters.interval;
  road.measuredPoints = points;
  const drawing::EstimatedTextMeasure measure;
  drawing::Frame frame = drawing::fitSection(road, width, height, measure);
  if (exaggeration) {
    // The elevation in the middle of the plot stays there.
    const drawing::SectionMargins margins = drawing::sectionFitMargins(measure, !ground.empty());
    const double middle = margins.top + 0.5 * (height - margins.top - margins.bottom);
    const double elevation = frame.toWorld({0, middle}).y;
    frame.exaggeration = *exaggeration;
    frame.top = elevation + middle / frame.pxPerMetreUp();
  }
  return drawing::svgDocument(drawing::sectionDrawing(road, {}, frame, measure), frame);
}

}  // namespace curvestake::roadui
