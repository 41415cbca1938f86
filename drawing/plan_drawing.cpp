#include "drawing/plan_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>
#include <variant>

#include "alignment/segments.h"
#include "drawing/element_path.h"
#include "drawing/furniture.h"
#include "drawing/label_placer.h"
#include "drawing/station_steps.h"
#include "road_text/number_writing.h"

namespace curvestake::drawing {

namespace {

struct Palette {
  Colour line, spiral, arc, tangent, jd, stake, sideStake, label, mainPoint, measured, selected;
};

Palette paletteFor(bool stale) {
  if (stale) {
    const Colour grey{170, 170, 170};
    return {grey, grey, grey,          {215, 215, 215}, grey, grey, {210, 210, 210},
            grey, grey, {220, 60, 60}, {230, 90, 20}};
  }
  return {{40, 40, 40},   {230, 120, 0}, {20, 100, 220}, {150, 150, 150},
          {120, 40, 160}, {60, 60, 60},  {0, 150, 110},  {30, 30, 30},
          {200, 30, 60},  {220, 0, 0},   {255, 90, 0}};
}

// Screen sizes of the plan, px.
constexpr double kViewSlackPx = 20;             // things this far out of view still show their part
constexpr double kLeastStationLabelGapPx = 70;  // between whole-station labels along the road
constexpr double kLeastTickGapPx = 4;           // closer stake ticks merge: only labelled ones show
constexpr double kLeastSideStakeGapPx = 8;      // closer side stakes would smear the road
constexpr double kMainPointMarkerGapPx = 8;     // closer main points share one marker
constexpr double kMainPointLabelGapPx = 28;     // closer ones are not told apart by a code
constexpr double kLeastElementLabelLengthPx = 40;  // a shorter element's data would hide others
constexpr double kCentreLineWidthPx = 2.2;
constexpr double kMetresPerKilometre = 1000;
constexpr double kQuarterPixel = 0.25;

Layer layerOf(road::ElementKind kind) {
  switch (kind) {
    case road::ElementKind::Spiral:
      return Layer::Transition;
    case road::ElementKind::Arc:
      return Layer::Arc;
    case road::ElementKind::Line:
      break;
  }
  return Layer::Straight;
}

Colour colourOf(road::ElementKind kind, const Palette& palette) {
  switch (kind) {
    case road::ElementKind::Spiral:
      return palette.spiral;
    case road::ElementKind::Arc:
      return palette.arc;
    case road::ElementKind::Line:
      break;
  }
  return palette.line;
}

// The screen direction of an azimuth (radians): north is up, east to the right.
ScreenPoint screenDirection(double azimuth) { return {std::sin(azimuth), -std::cos(azimuth)}; }

ScreenPoint operator-(ScreenPoint p) { return {-p.x, -p.y}; }

Item worldItem(std::variant<Line, Arc, Polyline, Marker> shape, Stroke stroke, Layer layer) {
  Item item;
  std::visit([&item](auto&& s) { item.shape = std::move(s); }, std::move(shape));
  item.stroke = stroke;
  item.layer = layer;
  return item;
}

Item markerItem(Point at, MarkerShape shape, double sizePx, Stroke stroke, Layer layer,
                std::optional<Colour> fill = std::nullopt, ScreenPoint direction = {1, 0}) {
  Item item = worldItem(Marker{at, shape, sizePx, direction}, stroke, layer);
  if (fill) {
    item.hasFill = true;
    item.fill = *fill;
  }
  return item;
}

// An element as the drawing's geometry: a straight as a line, an arc exactly, anything else as
// chords within `chordError` (m).
std::variant<Line, Arc, Polyline, Marker> elementShape(const road::Element& element,
                                                       double chordError) {
  if (element.kind() == road::ElementKind::Line) {
    const road::Pose from = element.poseAt(0);
    const road::Pose to = element.poseAt(element.length());
    return Line{{from.x, from.y}, {to.x, to.y}};
  }
  if (const auto* arc = std::get_if<road::ArcElement>(&element.shape)) {
    // An azimuth runs clockwise from north, an angle counter-clockwise from east.
    const double sweep = arc->length / arc->radius;
    return Arc{{arc->centre.x, arc->centre.y},
               arc->radius,
               std::numbers::pi / 2 - arc->startAngle,
               arc->turnsRight ? -sweep : sweep};
  }
  return Polyline{elementPath(element, chordError), false};
}

std::string_view codeOf(std::string_view stakeName) {
  return stakeName.substr(0, stakeName.find(' '));
}

// The curve of the JD named `name` at `index` among the tangent points (the start point is 0).
const road::CurveElements* curveOf(const road::Alignment& alignment, std::size_t index,
                                   const std::string& name) {
  const auto& curves = alignment.curves();
  if (index >= 1 && index - 1 < curves.size() && curves[index - 1].name == name) {
    return &curves[index - 1];
  }
  const auto found = std::find_if(curves.begin(), curves.end(),
                                  [&name](const road::CurveElements& c) { return c.name == name; });
  return found == curves.end() ? nullptr : &*found;
}

// The screen direction from a curve's middle (QZ) to its JD: a JD's name written that way stays
// off the curve, on its outer side. Taken from the world points, so that it holds however far the
// view is zoomed out (the two on one pixel); up for a JD the road runs straight through.
ScreenPoint outwardOf(const road::CurveElements* curve, Point jd) {
  if (curve) {
    for (const road::MainPoint& point : curve->mainPoints) {
      if (point.code != "QZ") continue;
      // The frame neither turns nor flips a plan: east is right and north up on the screen.
      const double dx = jd.y - point.y, dy = -(jd.x - point.x);
      const double length = std::hypot(dx, dy);
      if (length > 0) return {dx / length, dy / length};
    }
  }
  return {0, -1};
}

// A radius or parameter as designs print it: to the millimetre, trailing zeros dropped ("250",
// "214.1"); an infinite radius "∞".
std::string lengthLabel(double metres) {
  if (std::isinf(metres)) return "∞";
  std::string text = road::fixedText(metres, 3);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// "R 250" on an arc; "R ∞→250" over "A 150" on a spiral.
std::string elementDataText(const road::Segment& segment) {
  if (segment.kind == road::ElementKind::Arc) return "R " + lengthLabel(segment.radiusStart);
  return "R " + lengthLabel(segment.radiusStart) + "→" + lengthLabel(segment.radiusEnd) + "\nA " +
         lengthLabel(segment.a);
}

Label labelOf(std::string text, Point anchor, Colour colour, LabelKind kind, Layer layer,
              bool bold = false) {
  Label label;
  label.text = std::move(text);
  label.anchor = anchor;
  label.colour = colour;
  label.kind = kind;
  label.layer = layer;
  label.font.bold = bold;
  return label;
}

struct StationLabel {
  std::string text;
  Point anchor;
  ScreenPoint left;  // the screen direction to the left of the road
  bool kilometre;
};

class PlanBuilder {
 public:
  PlanBuilder(const PlanRoad& road, const PlanLook& look, const Frame& frame,
              const TextMeasure& measure)
      : road_(road),
        look_(look),
        frame_(frame),
        palette_(paletteFor(look.stale)),
        labels_(frame, measure, frame.view()),
        measure_(measure) {}

  DisplayList build() {
    appendFurniture();
    const ScreenBox view = frame_.view();
    clip_ = {view.left - kViewSlackPx, view.top - kViewSlackPx, view.width + 2 * kViewSlackPx,
             view.height + 2 * kViewSlackPx};
    visible_ = frame_.worldBoxOf(clip_);
    // Items in painting order; labels offered the most useful first, so that they win where
    // labels crowd: the selected stake, kilometre stations, JDs, main points, measured points,
    // the other whole stations.
    appendTangents();
    appendCentreLine();
    appendStakes();
    appendSelectedStake();
    placeStationLabels(true);
    appendJds();
    placeMainPointLabels();
    if (look_.elementData) placeElementLabels();
    appendMeasuredPoints();
    placeStationLabels(false);
    if (look_.surveyPoints) appendSurveyPoints();
    return std::move(list_);
  }

 private:
  void appendFurniture() {
    const ScreenBox view = frame_.view();
    labels_.reserve(appendNorthArrow(list_, view, look_.texts.north));
    labels_.reserve(appendScaleBar(list_, view, frame_.pxPerMetre));
    const std::array<LegendEntry, 3> legend = {
        LegendEntry{look_.texts.straight, Stroke{palette_.line}},
        LegendEntry{look_.texts.transition, Stroke{palette_.spiral}},
        LegendEntry{look_.texts.arc, Stroke{palette_.arc}}};
    labels_.reserve(appendLegend(list_, view, legend, measure_));
    labels_.reserve(appendTitle(list_, view, look_.title, measure_));
  }

  bool inView(Point world) const { return clip_.contains(frame_.toScreen(world)); }

  void appendTangents() {
    const auto& points = road_.tangentPoints;
    if (points.size() < 2) return;
    Polyline polyline;
    for (const road::DesignPoint& point : points) polyline.points.push_back({point.x, point.y});
    list_.items.push_back(
        worldItem(std::move(polyline), Stroke{palette_.tangent, 1, Dash::Dashed}, Layer::Tangent));
  }

  void appendCentreLine() {
    const double chordError =
        look_.chordError > 0 ? look_.chordError : kQuarterPixel / frame_.pxPerMetre;
    for (const road::Element& element : road_.alignment->elements()) {
      if (!elementBox(element).overlaps(visible_)) continue;
      const road::ElementKind kind = element.kind();
      list_.items.push_back(worldItem(
          elementShape(element, chordError),
          Stroke{colourOf(kind, palette_), kCentreLineWidthPx, Dash::Solid, true}, layerOf(kind)));
    }
  }

  void appendStakes() {
    const road::StakeOptions& options = road_.stakeOptions;
    const double pxPerMetre = frame_.pxPerMetre;
    const double stakeGapPx = options.interval * pxPerMetre;
    const bool everyTick = stakeGapPx >= kLeastTickGapPx;
    const bool sideStakes =
        stakeGapPx >= kLeastSideStakeGapPx && (options.leftOffset > 0 || options.rightOffset > 0);
    const double labelSpacing =
        stationLabelSpacing(options.interval, pxPerMetre, kLeastStationLabelGapPx);
    // Labels stand beyond the side stakes, so that no stake line runs through them.
    leftClearPx_ = sideStakes ? options.leftOffset * pxPerMetre : 0;
    rightClearPx_ = sideStakes ? options.rightOffset * pxPerMetre : 0;
    std::optional<ScreenPoint> lastMainPoint;
    for (const road::Stake& stake : road_.stakes) {
      const Point centre{stake.x, stake.y};
      const ScreenPoint screen = frame_.toScreen(centre);
      if (!clip_.contains(screen)) continue;
      const ScreenPoint along = screenDirection(stake.azimuth);
      const ScreenPoint right{-along.y, along.x};
      // Kilometre stations are what a crew finds its way by: labelled whenever the step is
      // at most a kilometre, whether or not the step divides them (every 400 m: K1+000 too).
      const bool kilometre = isMultipleOf(stake.chainage, kMetresPerKilometre);
      const bool labelled =
          stake.isMainPoint ||
          (labelSpacing > 0 && (isMultipleOf(stake.chainage, labelSpacing) ||
                                (kilometre && labelSpacing <= kMetresPerKilometre)));
      if (sideStakes) {
        const Point left{stake.leftX, stake.leftY};
        const Point rightStake{stake.rightX, stake.rightY};
        list_.items.push_back(
            worldItem(Line{left, rightStake}, Stroke{palette_.sideStake, 0.8}, Layer::SideStake));
        for (const Point side : {left, rightStake}) {
          list_.items.push_back(markerItem(side, MarkerShape::Dot, 2, Stroke{palette_.sideStake, 0},
                                           Layer::SideStake, palette_.sideStake));
        }
      }
      if (stake.isMainPoint) {
        // Zoomed out, a curve's five main points fall on a few pixels: one marker stands for
        // them, and a code is written only where it can be told from its neighbours'.
        const double gap =
            lastMainPoint ? std::hypot(screen.x - lastMainPoint->x, screen.y - lastMainPoint->y)
                          : kMainPointLabelGapPx;
        if (gap < kMainPointMarkerGapPx) continue;
        lastMainPoint = screen;
        list_.items.push_back(markerItem(centre, MarkerShape::Circle, 3.5,
                                         Stroke{palette_.mainPoint, 1.2}, Layer::MainPoint,
                                         Colour{255, 255, 255}));
        if (gap >= kMainPointLabelGapPx) {
          Label label = labelOf(std::string(codeOf(stake.name)), centre, palette_.mainPoint,
                                LabelKind::MainPoint, Layer::MainPoint);
          label.placement = {right, 7 + rightClearPx_};
          mainPointLabels_.push_back(std::move(label));
        }
        continue;
      }
      if (!everyTick && !labelled) continue;
      list_.items.push_back(markerItem(centre, MarkerShape::Tick, labelled ? 7 : 4.5,
                                       Stroke{palette_.stake, labelled ? 1.4 : 1.0}, Layer::Stake,
                                       std::nullopt, right));
      if (labelled) {
        stationLabels_.push_back({stake.name, centre, -right, isMultipleOf(stake.chainage, 1000)});
      }
    }
  }

  void appendSelectedStake() {
    const int index = look_.selectedStake;
    if (index < 0 || static_cast<std::size_t>(index) >= road_.stakes.size()) return;
    const road::Stake& stake = road_.stakes[static_cast<std::size_t>(index)];
    const Point centre{stake.x, stake.y};
    list_.items.push_back(markerItem(centre, MarkerShape::Circle, 8, Stroke{palette_.selected, 2.2},
                                     Layer::Selection));
    const ScreenPoint along = screenDirection(stake.azimuth);
    labels_.place(
        list_.labels,
        labelOf(stake.name, centre, palette_.selected, LabelKind::Selected, Layer::Selection, true),
        Placement{{along.y, -along.x}, 12 + leftClearPx_}, true);
  }

  // Kilometre stations (bold) or the other whole stations, on the left of the centre line or
  // else on its right, beyond the side stakes.
  void placeStationLabels(bool kilometres) {
    for (const StationLabel& station : stationLabels_) {
      if (station.kilometre != kilometres) continue;
      const std::array<Placement, 2> tries = {Placement{station.left, 9 + leftClearPx_},
                                              Placement{-station.left, 9 + rightClearPx_}};
      labels_.place(
          list_.labels,
          labelOf(station.text, station.anchor, palette_.label,
                  kilometres ? LabelKind::Kilometre : LabelKind::Station, Layer::Stake, kilometres),
          tries);
    }
  }

  void appendJds() {
    const auto& points = road_.tangentPoints;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
      const Point at{points[i].x, points[i].y};
      if (!inView(at)) continue;
      list_.items.push_back(
          markerItem(at, MarkerShape::Saltire, 4, Stroke{palette_.jd, 1}, Layer::Jd));
      const ScreenPoint outward = outwardOf(curveOf(*road_.alignment, i, points[i].name), at);
      // When a label already stands there, farther out along the same line: any other way
      // would lead it towards the tangents, and the road running close along them.
      const std::array<Placement, 3> tries = {Placement{outward, 6}, Placement{outward, 22},
                                              Placement{outward, 38}};
      labels_.place(list_.labels,
                    labelOf(points[i].name, at, palette_.jd, LabelKind::Jd, Layer::Jd), tries);
    }
  }

  void placeMainPointLabels() {
    for (Label& label : mainPointLabels_) {
      const Placement where = label.placement;
      labels_.place(list_.labels, std::move(label), where);
    }
  }

  // Beside the middle of each arc and spiral on the outside of its bend, else on the inside.
  void placeElementLabels() {
    for (const road::Segment& segment : road::segmentsOf(*road_.alignment)) {
      if (segment.kind == road::ElementKind::Line) continue;
      if (segment.length * frame_.pxPerMetre < kLeastElementLabelLengthPx) continue;
      const road::Pose middle = road_.alignment->poseAt(segment.startChainage + segment.length / 2);
      const Point at{middle.x, middle.y};
      if (!inView(at)) continue;
      const ScreenPoint along = screenDirection(middle.azimuth);
      const ScreenPoint right{-along.y, along.x};
      const ScreenPoint outside = segment.turn == road::Turn::Left ? right : -right;
      const double outsideClear = segment.turn == road::Turn::Left ? rightClearPx_ : leftClearPx_;
      const double insideClear = segment.turn == road::Turn::Left ? leftClearPx_ : rightClearPx_;
      const std::array<Placement, 2> tries = {Placement{outside, 10 + outsideClear},
                                              Placement{-outside, 10 + insideClear}};
      labels_.place(list_.labels,
                    labelOf(elementDataText(segment), at, palette_.label, LabelKind::ElementData,
                            layerOf(segment.kind)),
                    tries);
    }
  }

  void appendMeasuredPoints() {
    for (const NamedPoint& point : road_.measuredPoints) {
      const Point at{point.x, point.y};
      if (!inView(at)) continue;
      list_.items.push_back(
          markerItem(at, MarkerShape::Cross, 5, Stroke{palette_.measured, 1.6}, Layer::Measured));
      if (!point.name.empty()) {
        labels_.place(
            list_.labels,
            labelOf(point.name, at, palette_.measured, LabelKind::Measured, Layer::Measured),
            Placement{{1, 0}, 6});
      }
    }
  }

  // Every stake with its side stakes, and the measured points, whatever the scale: the points a
  // CAD file carries by name.
  void appendSurveyPoints() {
    const road::StakeOptions& options = road_.stakeOptions;
    for (const road::Stake& stake : road_.stakes) {
      list_.points.push_back({stake.name,
                              {stake.x, stake.y},
                              stake.azimuth,
                              options.leftOffset,
                              stake.isMainPoint ? Layer::MainPoint : Layer::Stake});
      if (options.leftOffset > 0) {
        list_.points.push_back(
            {{}, {stake.leftX, stake.leftY}, stake.azimuth, 0, Layer::SideStake});
      }
      if (options.rightOffset > 0) {
        list_.points.push_back(
            {{}, {stake.rightX, stake.rightY}, stake.azimuth, 0, Layer::SideStake});
      }
    }
    for (const NamedPoint& point : road_.measuredPoints) {
      list_.points.push_back({point.name, {point.x, point.y}, 0, 0, Layer::Measured});
    }
  }

  const PlanRoad& road_;
  const PlanLook& look_;
  const Frame& frame_;
  Palette palette_;
  LabelPlacer labels_;
  const TextMeasure& measure_;
  DisplayList list_;
  ScreenBox clip_;
  WorldBox visible_;
  double leftClearPx_ = 0;
  double rightClearPx_ = 0;
  std::vector<StationLabel> stationLabels_;
  std::vector<Label> mainPointLabels_;
};

}  // namespace

DisplayList planDrawing(const PlanRoad& road, const PlanLook& look, const Frame& frame,
                        const TextMeasure& measure) {
  return PlanBuilder(road, look, frame, measure).build();
}

WorldBox planBox(const PlanRoad& road) {
  WorldBox box;
  for (const road::Element& element : road.alignment->elements()) {
    const WorldBox part = elementBox(element);
    box.include({part.minX, part.minY});
    box.include({part.maxX, part.maxY});
  }
  for (const road::DesignPoint& point : road.tangentPoints) box.include({point.x, point.y});
  // The side stakes of the first and last stake widen the box at the ends of the road.
  for (const road::Stake& stake : road.stakes) {
    box.include({stake.leftX, stake.leftY});
    box.include({stake.rightX, stake.rightY});
  }
  return box;
}

std::vector<road::DesignPoint> jdTangentPoints(const road::Alignment& alignment) {
  const auto& curves = alignment.curves();
  if (curves.empty()) return {};
  std::vector<road::DesignPoint> points;
  const road::Pose start = alignment.poseAt(alignment.startChainage());
  points.push_back({"", start.x, start.y});
  for (const road::CurveElements& curve : curves) {
    if (curve.mainPoints.empty()) continue;  // a straight through the JD
    // Along the entry tangent from the curve's first main point by T1.
    const road::Pose first = alignment.poseAt(curve.mainPoints.front().chainage);
    points.push_back({curve.name, first.x + curve.tIn * std::cos(first.azimuth),
                      first.y + curve.tIn * std::sin(first.azimuth)});
  }
  const road::Pose end = alignment.poseAt(alignment.endChainage());
  points.push_back({"", end.x, end.y});
  return points;
}

}  // namespace curvestake::drawing
