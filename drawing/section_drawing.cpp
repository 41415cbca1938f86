#include "drawing/section_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "drawing/label_placer.h"
#include "drawing/station_steps.h"
#include "road_text/chainage_text.h"
#include "road_text/number_writing.h"

namespace curvestake::drawing {

namespace {

struct Palette {
  Colour grade, curve, gradeLine, pvi, label, stake, mainPoint, extreme, grid, axis, selected;
};

Palette paletteFor(bool stale) {
  const Colour axis{60, 60, 60}, grid{232, 232, 232}, selected{255, 90, 0};
  if (stale) {
    const Colour grey{170, 170, 170};
    return {grey, grey, {215, 215, 215}, grey, grey, grey, grey, grey, grid, axis, selected};
  }
  return {{40, 40, 40}, {20, 100, 220}, {150, 150, 150}, {120, 40, 160},
          {30, 30, 30}, {60, 60, 60},   {200, 30, 60},   {0, 150, 110},
          grid,         axis,           selected};
}

constexpr double kCurveSamplePx = 2;  // chords of the parabola this long look smooth
constexpr int kMostCurveSamples = 2000;
constexpr double kLeastChainageLabelGapPx = 96;
constexpr double kLeastElevationLabelGapPx = 26;
constexpr double kTickBandPx = 12;          // stake ticks above the chainage axis
constexpr double kLeastElevationRange = 1;  // m: a profile of one grade still gets a scale
constexpr double kElevationShare = 0.9;     // of the height inside the margins
constexpr double kPercent = 100;
constexpr Colour kMeasuredInk{220, 0, 0}, kCutInk{160, 70, 0}, kFillInk{0, 90, 170};
constexpr Colour kGroundInk{140, 85, 35};
constexpr int kBandRows = 2;      // 填高, 挖深
constexpr int kBandDecimals = 2;  // to the centimetre, as long sections give them

std::string gradeText(double grade) {
  const std::string text = road::fixedText(grade * kPercent, 3) + "%";
  return grade > 0 ? "+" + text : text;
}

double elevationAt(const road::Profile& profile, double chainage) {
  const auto height = road::heightAt(profile, chainage);
  return height ? height->elevation : std::nan("");
}

Item screenItem(std::variant<ScreenPolyline, ScreenText> shape, Stroke stroke, Layer layer) {
  Item item;
  std::visit([&item](auto&& s) { item.shape = std::move(s); }, std::move(shape));
  item.stroke = stroke;
  item.layer = layer;
  return item;
}

Item worldItem(std::variant<Line, Polyline, Marker> shape, Stroke stroke, Layer layer,
               std::optional<Colour> fill = std::nullopt) {
  Item item;
  std::visit([&item](auto&& s) { item.shape = std::move(s); }, std::move(shape));
  item.stroke = stroke;
  item.layer = layer;
  if (fill) {
    item.hasFill = true;
    item.fill = *fill;
  }
  return item;
}

Label labelOf(std::string text, Point anchor, Colour colour, LabelKind kind, Layer layer) {
  Label label;
  label.text = std::move(text);
  label.anchor = anchor;
  label.colour = colour;
  label.kind = kind;
  label.layer = layer;
  label.onBackground = true;  // over the grid and the grade lines
  return label;
}

class SectionBuilder {
 public:
  SectionBuilder(const SectionRoad& road, const SectionLook& look, const Frame& frame,
                 const TextMeasure& measure)
      : road_(road),
        look_(look),
        frame_(frame),
        measure_(measure),
        palette_(paletteFor(look.stale || look.heightsStale)),
        margins_(sectionMargins(measure, !road.ground.empty())),
        plot_{margins_.left, margins_.top, frame.width - margins_.left - margins_.right,
              frame.height - margins_.top - margins_.bottom},
        labels_(frame, measure, plot_, true) {}

  DisplayList build() {
    if (!road_.profile) {
      list_.items.push_back(
          screenItem(ScreenText{look_.texts.noProfile, frame_.view(), HorizontalAlign::Centre,
                                VerticalAlign::Middle, Font{}},
                     Stroke{{110, 110, 110}}, Layer::Furniture));
      return std::move(list_);
    }
    list_.clip = plot_;
    list_.clipped = true;
    appendElevationAxis();
    appendChainageAxis();
    labels_.reserve({plot_.left, plot_.bottom() - kTickBandPx, plot_.width, kTickBandPx});
    appendSelectedStake();
    appendGround();
    appendProfile();
    if (!look_.stale && !look_.heightsStale) appendMeasuredPoints();
    appendExtremeLabels();
    appendCutFillBand();
    appendTitle();
    return std::move(list_);
  }

 private:
  double screenX(double chainage) const { return frame_.toScreen({chainage, 0}).x; }
  double screenY(double elevation) const { return frame_.toScreen({0, elevation}).y; }
  Point world(ScreenPoint p) const { return frame_.toWorld(p); }

  void line(ScreenPoint a, ScreenPoint b, Stroke stroke, Layer layer) {
    list_.items.push_back(screenItem(ScreenPolyline{{a, b}, false}, stroke, layer));
  }

  void appendElevationAxis() {
    const double spacing = roundLengthAtLeast(kLeastElevationLabelGapPx / frame_.pxPerMetreUp());
    if (spacing > 0) {
      const double top = world({plot_.left, plot_.top}).y;
      const double bottom = world({plot_.left, plot_.bottom()}).y;
      const int decimals = spacing >= 1 ? 0 : spacing >= 0.1 ? 1 : spacing >= 0.01 ? 2 : 3;
      const double height = measure_.lineHeight(Font{});
      for (double z = std::ceil(bottom / spacing) * spacing; z <= top; z += spacing) {
        const double y = screenY(z);
        line({plot_.left, y}, {plot_.right(), y}, Stroke{palette_.grid, 1}, Layer::Grid);
        line({plot_.left - 4, y}, {plot_.left, y}, Stroke{palette_.axis, 1}, Layer::Grid);
        list_.items.push_back(screenItem(ScreenText{road::fixedText(z, decimals),
                                                    {0, y - height / 2, plot_.left - 6, height},
                                                    HorizontalAlign::Right,
                                                    VerticalAlign::Middle,
                                                    Font{}},
                                         Stroke{palette_.axis}, Layer::Grid));
      }
    }
    line({plot_.left, plot_.top}, {plot_.left, plot_.bottom()}, Stroke{palette_.axis, 1},
         Layer::Grid);
  }

  void appendChainageAxis() {
    const double interval = road_.interval;
    const double spacing =
        stationLabelSpacing(interval, frame_.pxPerMetre, kLeastChainageLabelGapPx);
    const double first = world({plot_.left, 0}).x;
    const double last = world({plot_.right(), 0}).x;
    const double height = measure_.lineHeight(Font{});
    if (spacing > 0) {
      const int decimals = spacing >= 1 ? 0 : 3;
      for (double c = std::ceil(first / spacing) * spacing; c <= last; c += spacing) {
        const double x = screenX(c);
        line({x, plot_.top}, {x, plot_.bottom() - kTickBandPx}, Stroke{palette_.grid, 1},
             Layer::Grid);
        list_.items.push_back(screenItem(ScreenText{road::chainageText(c, decimals),
                                                    {x - 60, plot_.bottom() + 3, 120, height},
                                                    HorizontalAlign::Centre,
                                                    VerticalAlign::Top,
                                                    Font{}},
                                         Stroke{palette_.axis}, Layer::Grid));
      }
    }
    // Stake ticks: every stake while they stand apart, main points always and taller.
    const bool everyTick = interval * frame_.pxPerMetre >= 4;
    for (const road::Stake& stake : road_.stakes) {
      const double x = screenX(stake.chainage);
      if (x < plot_.left || x > plot_.right()) continue;
      if (stake.isMainPoint) {
        line({x, plot_.bottom()}, {x, plot_.bottom() - kTickBandPx},
             Stroke{palette_.mainPoint, 1.2}, Layer::MainPoint);
      } else if (everyTick || (spacing > 0 && isMultipleOf(stake.chainage, spacing))) {
        line({x, plot_.bottom()}, {x, plot_.bottom() - 6}, Stroke{palette_.stake, 1}, Layer::Stake);
      }
    }
    line({plot_.left, plot_.bottom()}, {plot_.right(), plot_.bottom()}, Stroke{palette_.axis, 1},
         Layer::Grid);
  }

  void appendSelectedStake() {
    const int index = look_.selectedStake;
    if (index < 0 || static_cast<std::size_t>(index) >= road_.stakes.size()) return;
    const auto row = static_cast<std::size_t>(index);
    const road::Stake& stake = road_.stakes[row];
    const double x = screenX(stake.chainage);
    if (x < plot_.left || x > plot_.right()) return;
    list_.items.push_back(worldItem(Line{world({x, plot_.top}), world({x, plot_.bottom()})},
                                    Stroke{palette_.selected, 1.4, Dash::Dashed},
                                    Layer::Selection));
    std::string text = stake.name;
    if (row < road_.elevations.size() && !std::isnan(road_.elevations[row].z)) {
      const double z = road_.elevations[row].z;
      list_.items.push_back(worldItem(Marker{{stake.chainage, z}, MarkerShape::Circle, 7},
                                      Stroke{palette_.selected, 2.2}, Layer::Selection));
      text += "  H=" + road::fixedText(z, 3);
    }
    Label label = labelOf(std::move(text), world({x, plot_.bottom() - kTickBandPx - 4}),
                          palette_.selected, LabelKind::Selected, Layer::Selection);
    label.font.bold = true;
    labels_.place(list_.labels, std::move(label), Placement{{1, 0}, 4}, true);
  }

  // The design line from `from` to `to` (m): straight along a grade, sampled along a curve.
  Polyline designLine(double from, double to, bool curved) const {
    const road::Profile& profile = *road_.profile;
    int samples = 1;
    if (curved) {
      const double px = (to - from) * frame_.pxPerMetre;
      samples = std::clamp(static_cast<int>(px / kCurveSamplePx), 4, kMostCurveSamples);
    }
    Polyline polyline;
    for (int i = 0; i <= samples; ++i) {
      const double chainage = from + (to - from) * i / samples;
      polyline.points.push_back({chainage, elevationAt(profile, chainage)});
    }
    return polyline;
  }

  void appendProfile() {
    const road::Profile& profile = *road_.profile;
    const auto& points = profile.points;
    // Only the parts in view: a dashed line off the view costs every one of its dashes.
    const double firstVisible = world({plot_.left, 0}).x;
    const double lastVisible = world({plot_.right(), 0}).x;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
      const double from = std::max(points[k].chainage, firstVisible);
      const double to = std::min(points[k + 1].chainage, lastVisible);
      if (!(from < to)) continue;
      const auto onGradeLine = [&](double chainage) {
        return Point{chainage,
                     points[k].elevation + profile.grades[k] * (chainage - points[k].chainage)};
      };
      list_.items.push_back(worldItem(Line{onGradeLine(from), onGradeLine(to)},
                                      Stroke{palette_.gradeLine, 1, Dash::Dashed},
                                      Layer::GradeLine));
    }

    // The design line: grades in one colour, the parabolas in another.
    std::vector<Item> straight, curved;
    const auto addPart = [&](double a, double b, bool isCurve) {
      const double visibleA = std::max(a, firstVisible), visibleB = std::min(b, lastVisible);
      if (!(visibleA < visibleB)) return;
      (isCurve ? curved : straight)
          .push_back(worldItem(designLine(visibleA, visibleB, isCurve),
                               isCurve ? Stroke{palette_.curve, 2.4, Dash::Solid, true}
                                       : Stroke{palette_.grade, 2, Dash::Solid, true},
                               isCurve ? Layer::VerticalCurve : Layer::GradeLine));
    };
    double from = points.front().chainage;
    for (const road::VerticalCurve& curve : profile.curves) {
      if (curve.shape == road::CurveShape::None) continue;
      addPart(from, curve.start.chainage, false);
      addPart(curve.start.chainage, curve.end.chainage, true);
      from = curve.end.chainage;
    }
    addPart(from, points.back().chainage, false);
    for (auto* part : {&straight, &curved}) {
      std::move(part->begin(), part->end(), std::back_inserter(list_.items));
    }

    // Curve ends, highest and lowest points, PVIs.
    for (const road::VerticalCurve& curve : profile.curves) {
      const Point pvi{curve.pvi.chainage, curve.pvi.elevation};
      if (curve.shape != road::CurveShape::None) {
        list_.items.push_back(
            worldItem(Line{pvi, {curve.pvi.chainage, elevationAt(profile, curve.pvi.chainage)}},
                      Stroke{palette_.pvi, 1, Dash::Dotted}, Layer::VerticalCurve));
        for (const road::ProfileSpot spot : {curve.start, curve.end}) {
          list_.items.push_back(
              worldItem(Marker{{spot.chainage, spot.elevation}, MarkerShape::Dot, 3},
                        Stroke{palette_.curve, 1.3}, Layer::VerticalCurve, palette_.curve));
        }
        if (curve.extreme) {
          list_.items.push_back(worldItem(
              Marker{{curve.extreme->chainage, curve.extreme->elevation}, MarkerShape::Diamond, 4},
              Stroke{palette_.extreme, 1.2}, Layer::VerticalCurve, palette_.extreme));
        }
      }
      list_.items.push_back(worldItem(Marker{pvi, MarkerShape::Circle, 4},
                                      Stroke{palette_.pvi, 1.3}, Layer::VerticalCurve,
                                      Colour{255, 255, 255}));
      const ScreenPoint at = frame_.toScreen(pvi);
      labels_.reserve({at.x - 5, at.y - 5, 10, 10});
    }
    appendPviLabels();
    appendGradeLabels();
  }

  // The PVIs' data in a band along the top, as drawn long sections give it, each with a leader
  // down to its PVI; a second row takes what the first has no room for.
  void appendPviLabels() {
    const road::Profile& profile = *road_.profile;
    const double labelHeight = 2 * measure_.lineHeight(Font{});
    for (const road::VerticalCurve& curve : profile.curves) {
      const ScreenPoint pvi = frame_.toScreen({curve.pvi.chainage, curve.pvi.elevation});
      std::string text = road::chainageText(curve.pvi.chainage, 3) +
                         "  H=" + road::fixedText(curve.pvi.elevation, 3);
      if (curve.shape != road::CurveShape::None) {
        text += "\nR=" + road::shortestText(std::round(curve.radius * 1000) / 1000) +
                "  T=" + road::fixedText(curve.tangent, 2) +
                "  E=" + road::fixedText(curve.external, 3);
      }
      for (const double row : {0.0, 1.0}) {
        const double top = plot_.top + 4 + row * (labelHeight + 2);
        if (!labels_.place(list_.labels,
                           labelOf(text, world({pvi.x, top}), palette_.pvi, LabelKind::ProfileData,
                                   Layer::VerticalCurve),
                           Placement{{0, 1}, 0})) {
          continue;
        }
        if (pvi.y > top + labelHeight + 4) {
          list_.items.push_back(
              worldItem(Line{world({pvi.x, top + labelHeight}), world({pvi.x, pvi.y - 4})},
                        Stroke{palette_.pvi, 0.8, Dash::Dotted}, Layer::VerticalCurve));
        }
        break;
      }
    }
  }

  // The grades at the middle of each grade line, with their lengths between PVIs.
  void appendGradeLabels() {
    const road::Profile& profile = *road_.profile;
    const auto& points = profile.points;
    // Grade labels are alike in width: one measure stands for all of them.
    const double halfWidth = 0.5 * measure_.advance("+0.000%  0000.00 m", Font{});
    for (std::size_t k = 0; k < profile.grades.size(); ++k) {
      const road::ProfilePoint& a = points[k];
      const road::ProfilePoint& b = points[k + 1];
      const ScreenPoint left = frame_.toScreen({a.chainage, a.elevation});
      const ScreenPoint right = frame_.toScreen({b.chainage, b.elevation});
      // Clear of the sloping line under either end of the text.
      const double clearance = 4 + halfWidth * std::abs((right.y - left.y) / (right.x - left.x));
      const Point middle = world({(left.x + right.x) / 2, (left.y + right.y) / 2});
      const std::array<Placement, 2> tries = {Placement{{0, -1}, clearance},
                                              Placement{{0, 1}, clearance}};
      labels_.place(list_.labels,
                    labelOf(gradeText(profile.grades[k]) + "  " +
                                road::fixedText(b.chainage - a.chainage, 2) + " m",
                            middle, palette_.label, LabelKind::ProfileData, Layer::GradeLine),
                    tries);
    }
  }

  // A measured point at its chainage and height, a line from the design elevation to it in the
  // colour of cut (ground above the design) or fill, its name and the amount.
  void appendMeasuredPoints() {
    for (const SectionMeasuredPoint& point : road_.measuredPoints) {
      const Point at{point.chainage, point.z};
      if (!plot_.contains(frame_.toScreen(at))) continue;
      const double cutFill = point.z - point.designZ;
      std::string text = point.name;
      if (!std::isnan(cutFill)) {
        list_.items.push_back(worldItem(Line{{point.chainage, point.designZ}, at},
                                        Stroke{cutFill > 0 ? kCutInk : kFillInk, 2},
                                        Layer::Measured));
        text += " " + (cutFill > 0 ? look_.texts.cut : look_.texts.fill) + " " +
                road::fixedText(std::abs(cutFill), 3);
      }
      list_.items.push_back(
          worldItem(Marker{at, MarkerShape::Cross, 5}, Stroke{kMeasuredInk, 1.6}, Layer::Measured));
      const std::array<Placement, 2> tries = {Placement{{1, 0}, 7}, Placement{{-1, 0}, 7}};
      labels_.place(
          list_.labels,
          labelOf(std::move(text), at, kMeasuredInk, LabelKind::Measured, Layer::Measured), tries);
    }
  }

  // The ground on the centre line at the surveyed stations, straight between neighbouring ones
  // that have it; a station whose section does not reach across the centre line breaks it.
  void appendGround() {
    const Stroke stroke{look_.stale || look_.heightsStale ? palette_.grade : kGroundInk, 1.6,
                        Dash::Solid, true};
    Polyline run;
    const auto flush = [&] {
      if (run.points.size() > 1) list_.items.push_back(worldItem(run, stroke, Layer::GradeLine));
      run.points.clear();
    };
    for (const SectionGroundPoint& point : road_.ground) {
      if (std::isnan(point.ground)) {
        flush();
        continue;
      }
      run.points.push_back({point.chainage, point.ground});
      list_.items.push_back(
          worldItem(Marker{{point.chainage, point.ground}, MarkerShape::Tick, 3, {0, 1}}, stroke,
                    Layer::GradeLine));
    }
    flush();
  }

  // Under the chainages, as drawn long sections have them: the fill height (design above the
  // ground) and the cut depth (design below it) on the centre line at each surveyed station,
  // each where it has room.
  void appendCutFillBand() {
    if (road_.ground.empty()) return;
    const double height = measure_.lineHeight(Font{});
    const double rowHeight = height + 2;
    const double top = plot_.bottom() + 3 + height + 2;
    const Colour rule{200, 200, 200};
    for (int row = 0; row <= kBandRows; ++row) {
      const double y = top + row * rowHeight;
      line({4, y}, {plot_.right(), y}, Stroke{rule, 1}, Layer::Grid);
    }
    const std::string* captions[kBandRows] = {&look_.texts.fillHeight, &look_.texts.cutDepth};
    for (int row = 0; row < kBandRows; ++row) {
      list_.items.push_back(
          screenItem(ScreenText{*captions[row],
                                {0, top + row * rowHeight, plot_.left - 6, rowHeight},
                                HorizontalAlign::Right,
                                VerticalAlign::Middle,
                                Font{}},
                     Stroke{palette_.axis}, Layer::Grid));
    }
    double lastRight[kBandRows] = {-1e9, -1e9};
    for (const SectionGroundPoint& point : road_.ground) {
      if (std::isnan(point.ground) || std::isnan(point.design)) continue;
      const double x = screenX(point.chainage);
      const double rise = point.design - point.ground;
      const int row = rise >= 0 ? 0 : 1;
      std::string text = road::fixedText(std::abs(rise), kBandDecimals);
      const double half = measure_.advance(text, Font{}) / 2 + 3;
      if (x - half < plot_.left || x + half > plot_.right() || x - half < lastRight[row]) continue;
      lastRight[row] = x + half;
      list_.items.push_back(
          screenItem(ScreenText{std::move(text),
                                {x - half, top + row * rowHeight, 2 * half, rowHeight},
                                HorizontalAlign::Centre,
                                VerticalAlign::Middle,
                                Font{}},
                     Stroke{row == 0 ? kFillInk : kCutInk}, Layer::Grid));
    }
  }

  // The highest and lowest points' chainages and elevations: the last labels to be placed,
  // inside the curve's bend first (under a crest, over a sag), else outside it.
  void appendExtremeLabels() {
    for (const road::VerticalCurve& curve : road_.profile->curves) {
      if (!curve.extreme) continue;
      const bool crest = curve.shape == road::CurveShape::Convex;
      const std::string text = (crest ? look_.texts.highest : look_.texts.lowest) + " " +
                               road::chainageText(curve.extreme->chainage, 3) +
                               "  H=" + road::fixedText(curve.extreme->elevation, 3);
      const ScreenPoint inside{0, crest ? 1.0 : -1.0};
      const std::array<Placement, 2> tries = {Placement{inside, 8}, Placement{{0, -inside.y}, 8}};
      labels_.place(list_.labels,
                    labelOf(text, {curve.extreme->chainage, curve.extreme->elevation},
                            palette_.extreme, LabelKind::ProfileData, Layer::VerticalCurve),
                    tries);
    }
  }

  // The title and the exaggeration in the strip above the plot, where no label can hide them.
  void appendTitle() {
    const SectionTexts& texts = look_.texts;
    const std::string title = texts.title + "    " + texts.exaggerationBefore +
                              road::shortestText(frame_.exaggeration) + texts.exaggerationAfter +
                              "    " + texts.elevationAxis;
    list_.items.push_back(screenItem(ScreenText{title,
                                                {plot_.left + 2, 0, plot_.width, plot_.top},
                                                HorizontalAlign::Left,
                                                VerticalAlign::Middle,
                                                Font{}},
                                     Stroke{palette_.label}, Layer::Furniture));
    if (road_.ground.empty()) return;
    // The legend at the right of the strip: a stretch of each line and what it is.
    const double middle = plot_.top / 2;
    const double height = measure_.lineHeight(Font{});
    double right = plot_.right() - 2;
    const std::pair<const std::string*, Stroke> entries[] = {
        {&texts.groundLine, Stroke{kGroundInk, 1.6}},
        {&texts.designLine, Stroke{palette_.grade, 2}}};
    for (const auto& [caption, stroke] : entries) {
      const double width = measure_.advance(*caption, Font{});
      right -= width;
      list_.items.push_back(screenItem(ScreenText{*caption,
                                                  {right, middle - height / 2, width, height},
                                                  HorizontalAlign::Left,
                                                  VerticalAlign::Middle,
                                                  Font{}},
                                       Stroke{palette_.label}, Layer::Furniture));
      line({right - 26, middle}, {right - 4, middle}, stroke, Layer::Furniture);
      right -= 40;
    }
  }

  const SectionRoad& road_;
  const SectionLook& look_;
  const Frame& frame_;
  const TextMeasure& measure_;
  Palette palette_;
  SectionMargins margins_;
  ScreenBox plot_;
  LabelPlacer labels_;
  DisplayList list_;
};

}  // namespace

SectionMargins sectionMargins(const TextMeasure& measure, bool withBand) {
  const Font font;
  const double height = measure.lineHeight(font);
  SectionMargins margins{measure.advance("99999.9", font) + 12, height + 6, 14, height + 8};
  if (withBand) margins.bottom += kBandRows * (height + 2) + 4;
  return margins;
}

SectionMargins sectionFitMargins(const TextMeasure& measure, bool withBand) {
  SectionMargins margins = sectionMargins(measure, withBand);
  const double height = measure.lineHeight(Font{});
  margins.top += 2 * height + 14;
  margins.bottom += kTickBandPx + height + 6;
  return margins;
}

Frame fitSection(const SectionRoad& road, double width, double height, const TextMeasure& measure) {
  Frame frame;
  frame.axes = Axes::AlongUp;
  frame.width = std::max(1.0, width);
  frame.height = std::max(1.0, height);
  double first = 0, last = 1, lowest = 0, highest = 0;
  if (!road.stakes.empty()) {
    first = road.stakes.front().chainage;
    last = road.stakes.back().chainage;
  }
  if (road.profile && !road.profile->points.empty()) {
    const auto& points = road.profile->points;
    first =
        road.stakes.empty() ? points.front().chainage : std::min(first, points.front().chainage);
    last = road.stakes.empty() ? points.back().chainage : std::max(last, points.back().chainage);
    lowest = highest = points.front().elevation;
    for (const road::ProfilePoint& point : points) {
      lowest = std::min(lowest, point.elevation);
      highest = std::max(highest, point.elevation);
    }
    // The ground line is in view with the design line.
    for (const SectionGroundPoint& point : road.ground) {
      if (std::isnan(point.ground)) continue;
      lowest = std::min(lowest, point.ground);
      highest = std::max(highest, point.ground);
    }
  }
  const SectionMargins margins = sectionFitMargins(measure, !road.ground.empty());
  const double across = std::max(1.0, frame.width - margins.left - margins.right);
  const double down = std::max(1.0, frame.height - margins.top - margins.bottom);
  frame.pxPerMetre = across / std::max(last - first, 1e-3);
  const double rise = std::max(highest - lowest, kLeastElevationRange);
  frame.exaggeration =
      std::max(1.0, roundLengthAtMost(kElevationShare * down / (rise * frame.pxPerMetre)));
  frame.left = first - margins.left / frame.pxPerMetre;
  frame.top = (lowest + highest) / 2 + (margins.top + down / 2) / frame.pxPerMetreUp();
  return frame;
}

DisplayList sectionDrawing(const SectionRoad& road, const SectionLook& look, const Frame& frame,
                           const TextMeasure& measure) {
  return SectionBuilder(road, look, frame, measure).build();
}

}  // namespace curvestake::drawing
