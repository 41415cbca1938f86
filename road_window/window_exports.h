#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "road_window/document/measured_point.h"
#include "road_window/document/road_result.h"

// The plan and the stake points as the window exports them, made by the Qt-free writers the
// command line uses: the plan from the display list the window paints (drawing/), the points by
// alignment_files/cass_points.h.
namespace curvestake::roadui {

enum class WindowFile {
  PlanSvg,     // the plan as the window draws it, the whole road on a page
  PlanDxf,     // the plan at 1:1000 as R12 DXF, every stake a named point
  CassPoints,  // every stake point, east before north, with its design elevation (CASS .dat)
};

// The file's bytes for `result`. On the plans the legend is in the window's words, the measured
// points stand under their names (or their row numbers), and `title` heads the page.
std::string windowFileBytes(WindowFile kind, const RoadResult& result,
                            const std::vector<MeasuredPointRow>& measured, const QString& title);

// The long section of a result with a profile as an SVG page of `width` × `height` px, drawn
// from the display list of drawing/section_drawing.h: the whole profile, exaggerated by
// `exaggeration` or, without one, by the round number that fits it; measured points with a
// height on the road stand with their cut or fill.
std::string sectionSvgBytes(const RoadResult& result, const std::vector<MeasuredPointRow>& measured,
                            std::optional<double> exaggeration, double width = 1400,
                            double height = 600);

}  // namespace curvestake::roadui
