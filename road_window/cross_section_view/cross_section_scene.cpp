#include "road_window/cross_section_view/cross_section_scene.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

#include "cross_section/section_heights.h"
#include "road_text/chainage_text.h"
#include "road_window/document/slope_stake_text.h"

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

std::optional<CrossSectionScene> sceneOfSlopeStake(const RoadResult& result,
                                                   const SlopeStakeRow& point, int row) {
  if (!point.answer || !slopeStakeHasAnswer(*point.answer)) return std::nullopt;
  const roadjob::BuiltRoad& road = result.staked->road;
  if (!road.profile || !road.sideSlopes) return std::nullopt;
  const roadjob::SlopeStakeAnswer& answer = *point.answer;
  const auto section =
      road::sectionOnProfile(&*road.profile, road.section, answer.location.chainage);
  if (!section) return std::nullopt;
  CrossSectionScene scene;
  scene.section = *section;
  const earthwork::SlopeStake& stake = *answer.stake;
  // The same stages the estimate went down (or up): the ground taken as level at the point.
  const earthwork::SideCatch level = earthwork::findCatchOnLevelGround(
      stake.hinge, stake.side, earthwork::slopesOn(*road.sideSlopes, stake.side), point.z);
  const QString name = point.name.isEmpty() ? QString::number(row + 1) : point.name;
  scene.slopeStake =
      CrossSectionScene::SlopeStakeMark{name, answer.location.offset, point.z, stake, level.line};
  scene.title = QCoreApplication::translate("CrossSectionView", "边坡放样 %1 · %2")
                    .arg(name, QString::fromStdString(road::chainageText(answer.chainage)));
  return scene;
}

}  // namespace curvestake::roadui
