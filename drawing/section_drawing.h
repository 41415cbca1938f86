#pragma once

#include <limits>
#include <span>
#include <string>

#include "alignment/alignment.h"
#include "alignment/stake_out.h"
#include "drawing/display_list.h"
#include "drawing/frame.h"
#include "drawing/text_measure.h"
#include "profile/vertical_profile.h"

// The long section (纵断面) of a road as a display list, as the road window draws it: chainage to
// the right, elevation up, exaggerated by the frame (Axes::AlongUp).
namespace curvestake::drawing {

// A measured point with a height, where it stands along the road.
struct SectionMeasuredPoint {
  std::string name;     // UTF-8
  double chainage = 0;  // m, continuous
  double z = 0;         // measured height, m
  // The design elevation at its chainage and offset (m); NaN without one.
  double designZ = std::numeric_limits<double>::quiet_NaN();
};

// The ground on the centre line at a surveyed station (横断面测量).
struct SectionGroundPoint {
  double chainage = 0;  // m, continuous
  // m; NaN where the station's section does not reach across the centre line
  double ground = std::numeric_limits<double>::quiet_NaN();
  double design = std::numeric_limits<double>::quiet_NaN();  // m, the centre line's there
};

struct SectionRoad {
  const road::Profile* profile = nullptr;  // none: the drawing says how to give one
  std::span<const road::Stake> stakes;
  std::span<const road::StakeElevations> elevations;  // parallel to the stakes, or empty
  double interval = 20;                               // m between whole stations
  std::span<const SectionMeasuredPoint> measuredPoints;
  // The surveyed stations in road order: the ground line, and the band of fill and cut heights
  // under the chainages; none without ground sections.
  std::span<const SectionGroundPoint> ground;
};

// The long section's own words, in the reader's language.
struct SectionTexts {
  std::string title = "纵断面";
  std::string exaggerationBefore = "竖向放大 ";  // then the exaggeration, then
  std::string exaggerationAfter = " 倍";
  std::string elevationAxis = "高程 (m)";
  std::string highest = "最高点";
  std::string lowest = "最低点";
  std::string cut = "挖";
  std::string fill = "填";
  std::string designLine = "设计线";
  std::string groundLine = "地面线";
  std::string fillHeight = "填高";
  std::string cutDepth = "挖深";
  std::string noProfile =
      "纵断面：在左侧变坡点表输入或粘贴起点、变坡点、终点，或从“文件”菜单打开纵断面文件";
};

struct SectionLook {
  SectionTexts texts;
  bool stale = false;         // the road is the last good one
  bool heightsStale = false;  // the profile is the last good one
  int selectedStake = -1;     // index into the stakes, -1 for none
};

// Room at the edges of the view for the axes, px; `withBand`: for the band of fill and cut
// heights under the chainages too (a road with ground sections).
struct SectionMargins {
  double left = 0, top = 0, right = 0, bottom = 0;
};
SectionMargins sectionMargins(const TextMeasure& measure, bool withBand = false);
// The room a fit leaves around the profile: the axes' and the PVIs' labels too.
SectionMargins sectionFitMargins(const TextMeasure& measure, bool withBand = false);

// A view of `width` × `height` px with the profile's and the stakes' chainages across its width
// and its elevations inside the fit margins, exaggerated by the largest round number (1, 2 or 5
// times a power of ten, at least 1) that keeps them there.
Frame fitSection(const SectionRoad& road, double width, double height, const TextMeasure& measure);

// The elevation axis with its grid, the chainage axis in K-form with stake ticks, the grade
// lines, the design line with its vertical curves as parabolas, PVIs with their chainage,
// elevation, R, T and E in a band along the top, the grades and lengths, curve starts, ends and
// highest or lowest points, measured points with their cut or fill, the selected stake and the
// exaggeration; with ground sections the ground line at the surveyed stations, a legend, and
// the band of fill heights (填高) and cut depths (挖深) under the chainages. Labels thin out as it
// is zoomed out, none over another, each wholly inside the plot. World items and labels are clipped
// to the plot (DisplayList::clip).
DisplayList sectionDrawing(const SectionRoad& road, const SectionLook& look, const Frame& frame,
                           const TextMeasure& measure);

}  // namespace curvestake::drawing
