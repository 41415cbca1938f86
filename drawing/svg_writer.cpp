#include "drawing/svg_writer.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "drawing/text_measure.h"
#include "drawing/xml_text.h"
#include "road_text/number_writing.h"

namespace curvestake::drawing {

namespace {

// Coordinates to a hundredth of a pixel: finer than any screen or printer shows.
void appendNumber(std::string& out, double value) {
  std::string text = road::fixedText(std::round(value * 100) / 100, 2);
  while (text.ends_with('0')) text.pop_back();
  if (text.ends_with('.')) text.pop_back();
  out += text;
}

void appendPoint(std::string& out, ScreenPoint p) {
  appendNumber(out, p.x);
  out += ',';
  appendNumber(out, p.y);
}

void appendAttribute(std::string& out, std::string_view name, double value) {
  out += ' ';
  out += name;
  out += "=\"";
  appendNumber(out, value);
  out += '"';
}

void appendColour(std::string& out, std::string_view name, Colour colour) {
  constexpr std::string_view kHex = "0123456789abcdef";
  out += ' ';
  out += name;
  out += "=\"#";
  for (const std::uint8_t part : {colour.red, colour.green, colour.blue}) {
    out += kHex[part >> 4];
    out += kHex[part & 0xF];
  }
  out += '"';
  if (colour.alpha != 255) {
    out += ' ';
    out += name;
    out += "-opacity=\"";
    appendNumber(out, colour.alpha / 255.0);
    out += '"';
  }
}

// The stroke and fill of an item. Dashes as a painter's dashed and dotted pens draw them, in
// multiples of the line's width.
void appendPaint(std::string& out, const Item& item) {
  const Stroke& stroke = item.stroke;
  if (item.hasFill) {
    appendColour(out, "fill", item.fill);
  } else {
    out += " fill=\"none\"";
  }
  if (!(stroke.widthPx > 0)) {
    out += " stroke=\"none\"";
    return;
  }
  appendColour(out, "stroke", stroke.colour);
  appendAttribute(out, "stroke-width", stroke.widthPx);
  if (stroke.dash != Dash::Solid) {
    const double unit = std::max(stroke.widthPx, 1.0);
    out += " stroke-dasharray=\"";
    appendNumber(out, (stroke.dash == Dash::Dashed ? 4 : 1) * unit);
    out += ' ';
    appendNumber(out, 2 * unit);
    out += '"';
  }
  if (stroke.roundCaps) out += " stroke-linecap=\"round\" stroke-linejoin=\"round\"";
}

void appendPoints(std::string& out, const std::vector<ScreenPoint>& points, bool closed,
                  const Item& item) {
  out += closed ? "<polygon points=\"" : "<polyline points=\"";
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) out += ' ';
    appendPoint(out, points[i]);
  }
  out += '"';
  appendPaint(out, item);
  out += "/>\n";
}

void appendPath(std::string& out, const std::string& d, const Item& item) {
  out += "<path d=\"";
  out += d;
  out += '"';
  appendPaint(out, item);
  out += "/>\n";
}

// An arc as SVG arc commands: on the screen the world's counter-clockwise turns are
// counter-clockwise too, which SVG's y-down sweep flag calls 0. A sweep of a whole turn or near it
// goes in two halves, since one command cannot start and end at one point.
void appendArc(std::string& out, const Arc& arc, const Frame& frame, const Item& item) {
  const auto at = [&](double angle) {
    return frame.toScreen(
        {arc.centre.x + arc.radius * std::sin(angle), arc.centre.y + arc.radius * std::cos(angle)});
  };
  const double r = arc.radius * frame.pxPerMetre;
  const int halves = std::abs(arc.sweep) > 1.5 * std::numbers::pi ? 2 : 1;
  std::string d = "M";
  appendPoint(d, at(arc.startAngle));
  for (int k = 1; k <= halves; ++k) {
    const double part = arc.sweep / halves;
    d += " A";
    appendNumber(d, r);
    d += ' ';
    appendNumber(d, r);
    d += std::abs(part) > std::numbers::pi ? " 0 1 " : " 0 0 ";
    d += arc.sweep > 0 ? "0 " : "1 ";
    appendPoint(d, at(arc.startAngle + part * k));
  }
  appendPath(out, d, item);
}

void appendMarker(std::string& out, const Marker& marker, const Frame& frame, const Item& item) {
  const ScreenPoint p = frame.toScreen(marker.at);
  const double s = marker.sizePx;
  std::string d;
  switch (marker.shape) {
    case MarkerShape::Circle:
    case MarkerShape::Dot:
      out += "<circle";
      appendAttribute(out, "cx", p.x);
      appendAttribute(out, "cy", p.y);
      appendAttribute(out, "r", s);
      appendPaint(out, item);
      out += "/>\n";
      return;
    case MarkerShape::Cross:
      d = "M";
      appendPoint(d, {p.x - s, p.y});
      d += "H";
      appendNumber(d, p.x + s);
      d += "M";
      appendPoint(d, {p.x, p.y - s});
      d += "V";
      appendNumber(d, p.y + s);
      break;
    case MarkerShape::Saltire:
      d = "M";
      appendPoint(d, {p.x - s, p.y - s});
      d += "L";
      appendPoint(d, {p.x + s, p.y + s});
      d += "M";
      appendPoint(d, {p.x - s, p.y + s});
      d += "L";
      appendPoint(d, {p.x + s, p.y - s});
      break;
    case MarkerShape::Diamond:
      d = "M";
      appendPoint(d, {p.x, p.y - s});
      d += "L";
      appendPoint(d, {p.x + s, p.y});
      d += "L";
      appendPoint(d, {p.x, p.y + s});
      d += "L";
      appendPoint(d, {p.x - s, p.y});
      d += "Z";
      break;
    case MarkerShape::Tick:
      d = "M";
      appendPoint(d, {p.x - marker.direction.x * s, p.y - marker.direction.y * s});
      d += "L";
      appendPoint(d, {p.x + marker.direction.x * s, p.y + marker.direction.y * s});
      break;
  }
  appendPath(out, d, item);
}

// Lines of `text` in `box`, aligned as asked; each line a <text> of its own, its spaces kept (the
// document preserves white space: "K0+620.000  H=446.410").
void appendTextLines(std::string& out, std::string_view text, const ScreenBox& box,
                     HorizontalAlign horizontal, VerticalAlign vertical, const Font& font,
                     Colour colour) {
  const EstimatedTextMeasure measure;
  const double lineHeight = measure.lineHeight(font);
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  const double blockHeight = lineHeight * static_cast<double>(lines.size());
  double top = box.top;
  if (vertical == VerticalAlign::Middle) top += (box.height - blockHeight) / 2;
  if (vertical == VerticalAlign::Bottom) top = box.bottom() - blockHeight;
  double x = box.left + box.width / 2;
  std::string_view anchor = "middle";
  if (horizontal == HorizontalAlign::Left) {
    x = box.left;
    anchor = "start";
  } else if (horizontal == HorizontalAlign::Right) {
    x = box.right();
    anchor = "end";
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out += "<text";
    appendAttribute(out, "x", x);
    appendAttribute(out, "y", top + lineHeight * static_cast<double>(i) + measure.ascent(font));
    out += " text-anchor=\"";
    out += anchor;
    out += '"';
    appendAttribute(out, "font-size", font.sizePx);
    if (font.bold) out += " font-weight=\"bold\"";
    appendColour(out, "fill", colour);
    out += '>';
    appendXmlText(out, lines[i]);
    out += "</text>\n";
  }
}

void appendItem(std::string& out, const Item& item, const Frame& frame) {
  if (const auto* line = std::get_if<Line>(&item.shape)) {
    appendPoints(out, {frame.toScreen(line->from), frame.toScreen(line->to)}, false, item);
  } else if (const auto* arc = std::get_if<Arc>(&item.shape)) {
    appendArc(out, *arc, frame, item);
  } else if (const auto* polyline = std::get_if<Polyline>(&item.shape)) {
    std::vector<ScreenPoint> points;
    points.reserve(polyline->points.size());
    for (const Point p : polyline->points) points.push_back(frame.toScreen(p));
    appendPoints(out, points, polyline->closed, item);
  } else if (const auto* marker = std::get_if<Marker>(&item.shape)) {
    appendMarker(out, *marker, frame, item);
  } else if (const auto* screen = std::get_if<ScreenPolyline>(&item.shape)) {
    appendPoints(out, screen->points, screen->closed, item);
  } else if (const auto* text = std::get_if<ScreenText>(&item.shape)) {
    appendTextLines(out, text->text, text->box, text->horizontal, text->vertical, text->font,
                    item.stroke.colour);
  }
}

void appendLabel(std::string& out, const Label& label, const Frame& frame, Colour background) {
  const ScreenPoint anchor = frame.toScreen(label.anchor);
  const ScreenBox box{anchor.x + label.box.left, anchor.y + label.box.top, label.box.width,
                      label.box.height};
  if (label.onBackground) {
    out += "<rect";
    appendAttribute(out, "x", box.left);
    appendAttribute(out, "y", box.top);
    appendAttribute(out, "width", box.width);
    appendAttribute(out, "height", box.height);
    appendColour(out, "fill", {background.red, background.green, background.blue, 210});
    out += "/>\n";
  }
  // The box holds two pixels of room each side of the text.
  const ScreenBox inner{box.left + 2, box.top, box.width - 4, box.height};
  appendTextLines(out, label.text, inner, label.align, VerticalAlign::Middle, label.font,
                  label.colour);
}

}  // namespace

std::string svgDocument(const DisplayList& list, const Frame& frame) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" xml:space=\"preserve\"";
  appendAttribute(out, "width", frame.width);
  appendAttribute(out, "height", frame.height);
  out += " viewBox=\"0 0 ";
  appendNumber(out, frame.width);
  out += ' ';
  appendNumber(out, frame.height);
  out += "\" font-family=\"";
  appendXmlText(out, kSvgFontFamily);
  out += "\">\n<rect width=\"100%\" height=\"100%\"";
  appendColour(out, "fill", list.background);
  out += "/>\n";
  if (list.clipped) {
    out += "<defs><clipPath id=\"plot\"><rect";
    appendAttribute(out, "x", list.clip.left);
    appendAttribute(out, "y", list.clip.top);
    appendAttribute(out, "width", list.clip.width);
    appendAttribute(out, "height", list.clip.height);
    out += "/></clipPath></defs>\n";
  }
  // World items in runs, each run clipped as one group.
  bool inClip = false;
  for (const Item& item : list.items) {
    const bool world = !std::holds_alternative<ScreenPolyline>(item.shape) &&
                       !std::holds_alternative<ScreenText>(item.shape);
    if (list.clipped && world != inClip) {
      out += world ? "<g clip-path=\"url(#plot)\">\n" : "</g>\n";
      inClip = world;
    }
    appendItem(out, item, frame);
  }
  if (list.clipped && !inClip) out += "<g clip-path=\"url(#plot)\">\n";
  for (const Label& label : list.labels) appendLabel(out, label, frame, list.background);
  if (list.clipped) out += "</g>\n";
  out += "</svg>\n";
  return out;
}

}  // namespace curvestake::drawing
