#include "road_window/cross_section_view/cross_section_scene.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

#include "cross_section/section_heights.h"
#include "road_text/chainage_text.h"

namespace curvestake::roadui {

namespace {

// A section without heights (no profile there) drawn about its centre line at 0.
road::Section withHeights(road::Section section, const roadjob::BuiltRoad& road, bool& relative) {
  relative = std::isnan(section.centreZ);
  if (relative) section = road::sectionAt(road.section, section.chainage, 0.0);
  return section;
}

}  // namespace

CrossSectionScene sceneOfStake(const RoadResult& result, std::size_t index) {
  CrossSectionScene scene;
  const road::Stake& stake = result.stakes.at(index);
  scene.title = QString::fromStdString(stake.name);
  const QString chainage = QString::fromStdString(road::chainageText(stake.chainage));
  if (scene.title != chainage) scene.title += QStringLiteral(" · ") + chainage;
  scene.section = withHeights(sectionOfStake(result, index).section, result.staked->road,
                              scene.relativeHeights);
  if (const roadjob::SurveyedStation* station = stationOfStake(result, index)) {
    const auto& stations = result.staked->stations;
    const auto k = static_cast<std::size_t>(station - stations.data());
    const auto& grounds = result.staked->road.ground;
    if (k < grounds.size()) scene.ground = grounds[k].ground.points;
    scene.leftCatch = station->section.left;
    scene.rightCatch = station->section.right;
    scene.areas = station->section.areas;
  }
  return scene;
}

std::optional<CrossSectionScene> sceneOfPoint(const RoadResult& result,
                                              const MeasuredPointRow& point) {
  if (!point.placed || !std::isfinite(point.placed->location.chainage)) return std::nullopt;
  const roadjob::BuiltRoad& road = result.staked->road;
  const double continuous = point.placed->location.chainage;
  const road::Profile* profile = road.profile ? &*road.profile : nullptr;
  CrossSectionScene scene;
  auto section = road::sectionOnProfile(profile, road.section, continuous);
  scene.section =
      section ? *section
              : road::sectionAt(road.section, continuous, std::numeric_limits<double>::quiet_NaN());
  scene.section = withHeights(std::move(scene.section), road, scene.relativeHeights);
  scene.title =
      QCoreApplication::translate("CrossSectionView", "测点 %1 · %2")
          .arg(point.name, QString::fromStdString(road::chainageText(point.placed->chainage)));
  scene.point = point;
  return scene;
}

}  // namespace curvestake::roadui
