#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "cross_section/cross_section.h"
#include "earthwork/catch_point.h"
#include "earthwork/section_areas.h"
#include "road_window/document/measured_point.h"
#include "road_window/document/road_result.h"
#include "road_window/document/slope_stake_point.h"

// What the cross-section view draws at one place of the road: the section the road job gives
// there, and at a surveyed station its ground, slopes, catch points and areas; a measured point
// on the section through it. Offsets in m, negative left; heights in m.
namespace curvestake::roadui {

struct CrossSectionScene {
  QString title;  // "K0+100", "测点 P3 · K0+123.456"
  road::Section section;
  // Without a profile the section has no heights: it is drawn about the centre line at 0 and
  // its heights are written as rises (+0.075).
  bool relativeHeights = false;
  // At a surveyed station: the ground surveyed, both sides' slopes and catch points, the areas.
  std::vector<earthwork::SectionPoint> ground;
  std::optional<earthwork::SideCatch> leftCatch;
  std::optional<earthwork::SideCatch> rightCatch;
  std::optional<earthwork::SectionAreas> areas;
  // A measured point drawn at its offset (and its height, when it has one).
  std::optional<MeasuredPointRow> point;
  // A slope stake's ground point with its hinge, the slope's stages from the hinge outward as
  // far as the measured height (the estimate taking the ground as level there), and the move.
  struct SlopeStakeMark {
    QString name;
    double offset = 0;  // the ground point's, m
    double z = 0;       // its height, m
    earthwork::SlopeStake stake;
    std::vector<earthwork::SectionPoint> slope;  // from the hinge outward
  };
  std::optional<SlopeStakeMark> slopeStake;
};

// The scene at stake `index` of `result`.
CrossSectionScene sceneOfStake(const RoadResult& result, std::size_t index);

// The section through a placed measured point, at its chainage; none while the point is not
// placed on the road.
std::optional<CrossSectionScene> sceneOfPoint(const RoadResult& result,
                                              const MeasuredPointRow& point);

// The section through a slope stake's ground point, at its chainage (whether or not a stake or a
// surveyed station is there), with the answer drawn on it; none while the point has no answer
// (off the road, beyond the profile, no side slopes).
std::optional<CrossSectionScene> sceneOfSlopeStake(const RoadResult& result,
                                                   const SlopeStakeRow& point, int row);

}  // namespace curvestake::roadui
