#include "road_window/drawing/display_list_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <variant>
#include <vector>

namespace curvestake::roadui {

namespace {

using drawing::ScreenPoint;

// Beyond this radius (px) an arc is drawn as chords a quarter pixel off it, cut to the view: Qt's
// arcs lose their place on a circle millions of pixels across.
constexpr double kLargestExactArcPx = 20000;
constexpr double kArcChordErrorPx = 0.25;
// How far past the view lines are still drawn, px: a round cap or a wide line never shows a cut.
constexpr double kClipSlackPx = 20;

QColor qtColour(drawing::Colour colour) {
  return QColor(colour.red, colour.green, colour.blue, colour.alpha);
}

QPointF qtPoint(ScreenPoint p) { return {p.x, p.y}; }

QPen qtPen(const drawing::Stroke& stroke) {
  if (!(stroke.widthPx > 0)) return Qt::NoPen;
  QPen pen(qtColour(stroke.colour), stroke.widthPx);
  pen.setStyle(stroke.dash == drawing::Dash::Dashed   ? Qt::DashLine
               : stroke.dash == drawing::Dash::Dotted ? Qt::DotLine
                                                      : Qt::SolidLine);
  pen.setCapStyle(stroke.roundCaps ? Qt::RoundCap : Qt::FlatCap);
  pen.setJoinStyle(stroke.roundCaps ? Qt::RoundJoin : Qt::MiterJoin);
  return pen;
}

// Liang–Barsky: the part of segment a–b inside `rect`, if any.
std::optional<std::pair<QPointF, QPointF>> clipped(QPointF a, QPointF b, const QRectF& rect) {
  double t0 = 0, t1 = 1;
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(),
                       rect.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return std::nullopt;
  }
  return std::pair{a + (b - a) * t0, a + (b - a) * t1};
}

// The points joined in order, each stretch inside `clip` drawn as one polyline.
void drawClippedPath(QPainter& painter, const std::vector<QPointF>& path, const QRectF& clip) {
  QPolygonF piece;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const auto part = clipped(path[i - 1], path[i], clip);
    if (!part) continue;
    if (piece.isEmpty() || piece.back() != part->first) {
      if (piece.size() > 1) painter.drawPolyline(piece);
      piece.clear();
      piece << part->first;
    }
    piece << part->second;
  }
  if (piece.size() > 1) painter.drawPolyline(piece);
}

class Painter {
 public:
  Painter(QPainter& painter, const drawing::Frame& frame, const QtTextMeasure& measure)
      : painter_(painter), frame_(frame), measure_(measure) {
    clip_ = QRectF(-kClipSlackPx, -kClipSlackPx, frame.width + 2 * kClipSlackPx,
                   frame.height + 2 * kClipSlackPx);
  }

  void item(const drawing::Item& item) {
    painter_.setPen(qtPen(item.stroke));
    painter_.setBrush(item.hasFill ? QBrush(qtColour(item.fill)) : QBrush(Qt::NoBrush));
    if (const auto* line = std::get_if<drawing::Line>(&item.shape)) {
      drawClippedPath(painter_, {screen(line->from), screen(line->to)}, clip_);
    } else if (const auto* arc = std::get_if<drawing::Arc>(&item.shape)) {
      this->arc(*arc);
    } else if (const auto* polyline = std::get_if<drawing::Polyline>(&item.shape)) {
      std::vector<QPointF> points;
      points.reserve(polyline->points.size() + 1);
      for (const drawing::Point p : polyline->points) points.push_back(screen(p));
      if (polyline->closed && !points.empty()) points.push_back(points.front());
      drawClippedPath(painter_, points, clip_);
    } else if (const auto* marker = std::get_if<drawing::Marker>(&item.shape)) {
      this->marker(*marker);
    } else if (const auto* fixed = std::get_if<drawing::ScreenPolyline>(&item.shape)) {
      QPolygonF polygon;
      for (const ScreenPoint p : fixed->points) polygon << qtPoint(p);
      if (fixed->closed) {
        painter_.drawPolygon(polygon);
      } else {
        painter_.drawPolyline(polygon);
      }
    } else if (const auto* text = std::get_if<drawing::ScreenText>(&item.shape)) {
      textLines(text->text, text->box, text->horizontal, text->vertical, text->font,
                item.stroke.colour);
    }
  }

  void label(const drawing::Label& label, drawing::Colour background) {
    const ScreenPoint anchor = frame_.toScreen(label.anchor);
    const drawing::ScreenBox box{anchor.x + label.box.left, anchor.y + label.box.top,
                                 label.box.width, label.box.height};
    if (label.onBackground) {
      painter_.fillRect(QRectF(box.left, box.top, box.width, box.height),
                        QColor(background.red, background.green, background.blue, 210));
    }
    // The box holds two pixels of room each side of the text.
    const drawing::ScreenBox inner{box.left + 2, box.top, box.width - 4, box.height};
    textLines(label.text, inner, label.align, drawing::VerticalAlign::Middle, label.font,
              label.colour);
  }

 private:
  QPointF screen(drawing::Point world) const { return qtPoint(frame_.toScreen(world)); }

  void arc(const drawing::Arc& arc) {
    const double radiusPx = arc.radius * frame_.pxPerMetre;
    const auto at = [&arc](double angle) {
      return drawing::Point{arc.centre.x + arc.radius * std::sin(angle),
                            arc.centre.y + arc.radius * std::cos(angle)};
    };
    if (radiusPx <= kLargestExactArcPx) {
      // Angles from east towards north are counter-clockwise on the screen, as Qt counts them.
      const QPointF centre = screen(arc.centre);
      QPainterPath path(screen(at(arc.startAngle)));
      path.arcTo(QRectF(centre.x() - radiusPx, centre.y() - radiusPx, 2 * radiusPx, 2 * radiusPx),
                 arc.startAngle * 180 / std::numbers::pi, arc.sweep * 180 / std::numbers::pi);
      painter_.strokePath(path, painter_.pen());
      return;
    }
    const double step = 2 * std::sqrt(2 * kArcChordErrorPx / radiusPx);
    const auto chords = static_cast<std::size_t>(std::ceil(std::abs(arc.sweep) / step));
    std::vector<QPointF> points;
    points.reserve(chords + 1);
    for (std::size_t k = 0; k <= chords; ++k) {
      points.push_back(screen(
          at(arc.startAngle + arc.sweep * static_cast<double>(k) / static_cast<double>(chords))));
    }
    drawClippedPath(painter_, points, clip_);
  }

  void marker(const drawing::Marker& marker) {
    const QPointF p = screen(marker.at);
    if (!clip_.contains(p)) return;
    const double s = marker.sizePx;
    switch (marker.shape) {
      case drawing::MarkerShape::Circle:
      case drawing::MarkerShape::Dot:
        painter_.drawEllipse(p, s, s);
        return;
      case drawing::MarkerShape::Cross:
        painter_.drawLine(p + QPointF(-s, 0), p + QPointF(s, 0));
        painter_.drawLine(p + QPointF(0, -s), p + QPointF(0, s));
        return;
      case drawing::MarkerShape::Saltire:
        painter_.drawLine(p + QPointF(-s, -s), p + QPointF(s, s));
        painter_.drawLine(p + QPointF(-s, s), p + QPointF(s, -s));
        return;
      case drawing::MarkerShape::Diamond:
        painter_.drawPolygon(QPolygonF{p + QPointF(0, -s), p + QPointF(s, 0), p + QPointF(0, s),
                                       p + QPointF(-s, 0)});
        return;
      case drawing::MarkerShape::Tick: {
        const QPointF d(marker.direction.x * s, marker.direction.y * s);
        painter_.drawLine(p - d, p + d);
        return;
      }
    }
  }

  // Lines of `text` in `box`, aligned as asked, a line height apart.
  void textLines(std::string_view text, const drawing::ScreenBox& box,
                 drawing::HorizontalAlign horizontal, drawing::VerticalAlign vertical,
                 const drawing::Font& font, drawing::Colour colour) {
    const double lineHeight = measure_.lineHeight(font);
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
      const std::size_t end = text.find('\n', start);
      lines.push_back(text.substr(start, end - start));
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
    const double blockHeight = lineHeight * static_cast<double>(lines.size());
    double top = box.top;
    if (vertical == drawing::VerticalAlign::Middle) top += (box.height - blockHeight) / 2;
    if (vertical == drawing::VerticalAlign::Bottom) top = box.bottom() - blockHeight;
    painter_.setFont(qtFont(measure_.face(), font));
    painter_.setPen(qtColour(colour));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const double advance = measure_.advance(lines[i], font);
      double x = box.left + (box.width - advance) / 2;
      if (horizontal == drawing::HorizontalAlign::Left) x = box.left;
      if (horizontal == drawing::HorizontalAlign::Right) x = box.right() - advance;
      const double baseline = top + lineHeight * static_cast<double>(i) + measure_.ascent(font);
      painter_.drawText(
          QPointF(x, baseline),
          QString::fromUtf8(lines[i].data(), static_cast<qsizetype>(lines[i].size())));
    }
  }

  QPainter& painter_;
  const drawing::Frame& frame_;
  const QtTextMeasure& measure_;
  QRectF clip_;
};

}  // namespace

QFont qtFont(const QFont& face, const drawing::Font& font) {
  QFont qt = face;
  qt.setPixelSize(std::max(1, static_cast<int>(std::lround(font.sizePx))));
  qt.setBold(font.bold);
  return qt;
}

QtTextMeasure::QtTextMeasure(QFont face) : face_(std::move(face)) {}
QtTextMeasure::~QtTextMeasure() = default;

const QFontMetricsF& QtTextMeasure::metrics(const drawing::Font& font) const {
  auto& slot = metrics_[{font.sizePx, font.bold}];
  if (!slot) slot = std::make_unique<QFontMetricsF>(qtFont(face_, font));
  return *slot;
}

double QtTextMeasure::advance(std::string_view line, const drawing::Font& font) const {
  return metrics(font).horizontalAdvance(
      QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

double QtTextMeasure::lineHeight(const drawing::Font& font) const { return metrics(font).height(); }

double QtTextMeasure::ascent(const drawing::Font& font) const { return metrics(font).ascent(); }

void paintDisplayList(QPainter& painter, const drawing::DisplayList& list,
                      const drawing::Frame& frame, const QtTextMeasure& measure) {
  const QFont face = painter.font();
  painter.fillRect(QRectF(0, 0, frame.width, frame.height), qtColour(list.background));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  Painter draw(painter, frame, measure);
  const QRectF plot(list.clip.left, list.clip.top, list.clip.width, list.clip.height);
  for (const drawing::Item& item : list.items) {
    const bool world = !std::holds_alternative<drawing::ScreenPolyline>(item.shape) &&
                       !std::holds_alternative<drawing::ScreenText>(item.shape);
    painter.setClipRect(plot, Qt::ReplaceClip);
    painter.setClipping(list.clipped && world);
    draw.item(item);
  }
  painter.setClipRect(plot, Qt::ReplaceClip);
  painter.setClipping(list.clipped);
  for (const drawing::Label& label : list.labels) draw.label(label, list.background);
  painter.setClipping(false);
  painter.setBrush(Qt::NoBrush);
  painter.setFont(face);
}

}  // namespace curvestake::roadui
