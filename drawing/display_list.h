#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// A drawing made once and rendered by every output (the window's painter, SVG, DXF): geometry in
// the drawing's world, sizes of lines, markers and texts in screen pixels, so that one list serves
// the window's zoom and a page alike. The world is a plan's survey plane (x northing, y easting,
// m) or a long section's (x chainage, y elevation, m); the frame (frame.h) says which and maps it
// to the screen. Screen pixels run right and down from the top left.
namespace curvestake::drawing {

struct Point {
  double x = 0;
  double y = 0;
};

struct ScreenPoint {
  double x = 0;  // px, to the right
  double y = 0;  // px, down
};

// A rectangle on the screen, px.
struct ScreenBox {
  double left = 0, top = 0, width = 0, height = 0;

  double right() const { return left + width; }
  double bottom() const { return top + height; }
  bool contains(ScreenPoint p) const {
    return p.x >= left && p.x <= right() && p.y >= top && p.y <= bottom();
  }
  bool containsBox(const ScreenBox& b) const {
    return b.left >= left && b.right() <= right() && b.top >= top && b.bottom() <= bottom();
  }
  // Whether they share an area: boxes that only touch do not meet, so labels may stand edge to
  // edge.
  bool meets(const ScreenBox& b) const {
    return left < b.right() && b.left < right() && top < b.bottom() && b.top < bottom();
  }
};

struct Colour {
  std::uint8_t red = 0, green = 0, blue = 0;
  std::uint8_t alpha = 255;

  friend bool operator==(const Colour&, const Colour&) = default;
};

enum class Dash { Solid, Dashed, Dotted };

struct Stroke {
  Colour colour;
  double widthPx = 1;
  Dash dash = Dash::Solid;
  bool roundCaps = false;  // round caps and joins, as the centre line is drawn
};

struct Font {
  double sizePx = 12.667;  // the em: 9.5 pt at 96 dpi, the window's own size
  bool bold = false;
};

// What an item or a label shows: a DXF writer puts each on a layer of its own, a painter may
// ignore it.
enum class Layer {
  Straight,       // the centre line's straights
  Transition,     // its spirals
  Arc,            // its circular arcs
  Tangent,        // the tangents through the JDs
  Jd,             // JD markers and names
  MainPoint,      // main point markers and codes
  Stake,          // centre stakes, their ticks and station names
  SideStake,      // side stakes and the lines to them
  Measured,       // measured points
  Selection,      // the selected stake
  Grid,           // a long section's grid and axes
  GradeLine,      // a long section's grade lines and design line
  VerticalCurve,  // its vertical curves
  Furniture,      // title, north arrow, scale bar, legend
};

// A straight piece of line.
struct Line {
  Point from, to;
};

// A circular arc of a plan, exact (a long section's exaggeration would make it an ellipse):
// `startAngle` and `sweep` in radians from east towards north, counter-clockwise as a map shows
// it, `sweep` negative for a clockwise arc.
struct Arc {
  Point centre;
  double radius = 0;  // m
  double startAngle = 0;
  double sweep = 0;
};

// Points joined by straight pieces; `closed` joins the last to the first.
struct Polyline {
  std::vector<Point> points;
  bool closed = false;
};

enum class MarkerShape {
  Circle,   // ring of radius sizePx
  Dot,      // filled disc of radius sizePx
  Cross,    // + with arms sizePx long
  Saltire,  // × with arms sizePx long
  Diamond,  // half-diagonal sizePx
  Tick,     // a stroke sizePx each side of the point along `direction`
};

// A symbol of a fixed screen size at a world point.
struct Marker {
  Point at;
  MarkerShape shape = MarkerShape::Circle;
  double sizePx = 3;
  ScreenPoint direction{1, 0};  // unit vector on the screen, for a tick
};

// Geometry in screen pixels, for what stays put on the page as the world moves under it (north
// arrow, scale bar, legend): a polygon, a polyline or a text.
struct ScreenPolyline {
  std::vector<ScreenPoint> points;
  bool closed = false;
};

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// A text in a screen box, aligned in it; lines split at '\n' and stacked a line height apart.
struct ScreenText {
  std::string text;  // UTF-8
  ScreenBox box;
  HorizontalAlign horizontal = HorizontalAlign::Centre;
  VerticalAlign vertical = VerticalAlign::Middle;
  Font font;
};

struct Item {
  std::variant<Line, Arc, Polyline, Marker, ScreenPolyline, ScreenText> shape;
  Stroke stroke;         // the outline; its colour is a text's colour
  bool hasFill = false;  // a closed shape or a marker filled with `fill`
  Colour fill;
  Layer layer = Layer::Furniture;
};

// Which label goes first where labels crowd: a smaller rank is placed earlier and so wins.
enum class LabelKind {
  Selected,     // the selected stake's name, always shown
  Kilometre,    // kilometre stations
  Jd,           // JD names
  MainPoint,    // main point codes
  Measured,     // measured points' names
  Station,      // the other whole stations
  ProfileData,  // a long section's PVI data, grades, highest and lowest points
  ElementData,  // an element's radius, or a spiral's radii and parameter A
};

// One way to place a label: its box starts `distancePx` from the anchor's screen point along
// `direction` (a screen unit vector) and lies beyond that edge.
struct Placement {
  ScreenPoint direction{1, 0};
  double distancePx = 0;
};

// A text that names a world point, placed beside it on the screen. Labels are placed in the order
// of the list, first come first served: one that would cover a placed one is left out, so the
// list keeps only those shown, each with the box it was given.
struct Label {
  std::string text;  // UTF-8; '\n' between lines
  Point anchor;
  Placement placement;                              // the one taken
  HorizontalAlign align = HorizontalAlign::Centre;  // of the lines inside the box
  Font font;
  Colour colour;
  LabelKind kind = LabelKind::Station;
  Layer layer = Layer::Stake;
  ScreenBox box;              // px, relative to the anchor's screen point: where the text stands
  bool onBackground = false;  // drawn on a box of the page's colour, lines under it hidden
};

// A point a surveyor sets out or measured, as data: a stake, a side stake, a main point, a JD, a
// measured point. Painters draw the markers and labels instead; CAD files carry these as points
// with their names.
struct SurveyPoint {
  std::string name;  // UTF-8, may be empty (side stakes)
  Point at;
  double azimuth = 0;    // radians: the road's direction there, to turn a name across it
  double clearance = 0;  // m to the left of the road that the name keeps clear of (side stakes)
  Layer layer = Layer::Stake;
};

struct DisplayList {
  Colour background{255, 255, 255};
  // Where world items and labels may show (px), when `clipped`: a long section's plot, whose
  // axes stand outside it. Screen items are never clipped.
  ScreenBox clip;
  bool clipped = false;
  std::vector<Item> items;    // in painting order
  std::vector<Label> labels;  // shown labels, painted over the items in this order
  std::vector<SurveyPoint> points;
};

}  // namespace curvestake::drawing
