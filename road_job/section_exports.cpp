#include "road_job/section_exports.h"

#include <algorithm>

#include "road_text/chainage_text.h"

namespace curvestake::roadjob {

namespace {

void addCatch(std::vector<road::StakeSectionPoint>& points, std::size_t stake, const char* side,
              const CatchAnswer& answer) {
  if (answer.miss != earthwork::CatchMiss::None || !answer.kind) return;
  const bool cut = *answer.kind == earthwork::SlopeKind::Cut;
  points.push_back({stake, std::string(side) + (cut ? "PK" : "PJ"), cut ? "坡口" : "坡脚", answer.x,
                    answer.y, answer.z});
}

}  // namespace

std::vector<road::StakeSectionPoint> stakeSectionPoints(const StakedRoad& staked) {
  // The surveyed stations by the stake they are staked as.
  std::vector<const SurveyedStation*> stations;
  stations.reserve(staked.stations.size());
  for (const SurveyedStation& station : staked.stations) stations.push_back(&station);
  std::stable_sort(stations.begin(), stations.end(),
                   [](const auto* a, const auto* b) { return a->stake < b->stake; });

  std::vector<road::StakeSectionPoint> points;
  auto station = stations.begin();
  for (std::size_t i = 0; i < staked.stakes.size(); ++i) {
    const bool surveyed = station != stations.end() && (*station)->stake == i;
    if (!staked.road.templateGiven && !surveyed) continue;
    if (surveyed) addCatch(points, i, "L", (*station)->left);
    if (staked.road.templateGiven) {
      const StakeSection at = stakeSection(staked, i);
      for (std::size_t k = 0; k < at.section.points.size(); ++k) {
        const road::SectionPoint& point = at.section.points[k];
        if (point.side == road::SectionSide::Centre) continue;
        const char* letter = point.side == road::SectionSide::Left ? "L" : "R";
        points.push_back({i, point.code + letter, point.code, at.plan[k].x, at.plan[k].y, point.z});
      }
    }
    if (surveyed) {
      addCatch(points, i, "R", (*station)->right);
      // Two stations staked as one stake (they round to one point) give it both their catches.
      while (++station != stations.end() && (*station)->stake == i) {
        addCatch(points, i, "L", (*station)->left);
        addCatch(points, i, "R", (*station)->right);
      }
    }
  }
  return points;
}

namespace {

const char* catchCode(const CatchAnswer& answer) {
  if (answer.miss != earthwork::CatchMiss::None || !answer.kind) return "";
  return *answer.kind == earthwork::SlopeKind::Cut ? "坡口" : "坡脚";
}

}  // namespace

std::vector<road::LandXmlCrossSection> landXmlCrossSections(const StakedRoad& staked) {
  std::vector<road::LandXmlCrossSection> sections;
  sections.reserve(staked.stations.size());
  for (std::size_t k = 0; k < staked.stations.size(); ++k) {
    const SurveyedStation& station = staked.stations[k];
    road::LandXmlCrossSection out;
    out.station = station.continuous;
    out.name = road::stationName(station.chainage);
    if (k < staked.road.ground.size()) {
      for (const earthwork::SectionPoint& p : staked.road.ground[k].ground.points)
        out.ground.push_back({p.offset, p.z, {}});
    }
    // The template's codes on the design line's break points that are the section's.
    const StakeSection at = stakeSection(staked, station.stake);
    const std::vector<earthwork::SectionPoint>& line = station.section.designLine;
    for (std::size_t i = 0; i < line.size(); ++i) {
      std::string code;
      for (const road::SectionPoint& point : at.section.points)
        if (point.offset == line[i].offset && !point.code.empty()) code = point.code;
      if (i == 0 && *catchCode(station.left)) code = catchCode(station.left);
      if (i + 1 == line.size() && *catchCode(station.right)) code = catchCode(station.right);
      out.design.push_back({line[i].offset, line[i].z, std::move(code)});
    }
    if (station.areas) {
      out.areaCut = station.areas->cut;
      out.areaFill = station.areas->fill;
    }
    if (k > 0 && k - 1 < staked.earthwork.size() && staked.earthwork[k - 1].volume) {
      out.volumeCut = staked.earthwork[k - 1].volume->cut;
      out.volumeFill = staked.earthwork[k - 1].volume->fill;
    }
    sections.push_back(std::move(out));
  }
  return sections;
}

}  // namespace curvestake::roadjob
