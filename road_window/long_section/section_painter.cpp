#include "road_window/long_section/section_painter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "drawing/station_steps.h"
#include "road_text/chainage_text.h"
#include "road_window/drawing/label_placer.h"
#include "road_window/long_section/centre_ground.h"
#include "road_window/texts/number_text.h"

namespace curvestake::roadui {

namespace {

struct Palette {
  QColor grade, curve, gradeLine, pvi, label, stake, mainPoint, extreme, grid, axis, selected;
};

Palette paletteFor(bool stale) {
  const QColor axis(60, 60, 60), grid(232, 232, 232), selected(255, 90, 0);
  if (stale) {
    const QColor grey(170, 170, 170);
    return {grey, grey, QColor(215, 215, 215), grey, grey, grey, grey, grey, grid, axis, selected};
  }
  return {QColor(40, 40, 40),
          QColor(20, 100, 220),
          QColor(150, 150, 150),
          QColor(120, 40, 160),
          QColor(30, 30, 30),
          QColor(60, 60, 60),
          QColor(200, 30, 60),
          QColor(0, 150, 110),
          grid,
          axis,
          selected};
}

constexpr double kCurveSamplePixels = 2;  // chords of the parabola this long look smooth
constexpr int kMostCurveSamples = 2000;
constexpr double kLeastChainageLabelGap = 96;   // px between K labels
constexpr double kLeastElevationLabelGap = 26;  // px between elevation labels
constexpr double kTickBand = 12;                // px of stake ticks above the chainage axis
constexpr double kPercent = 100;
constexpr int kBandRows = 2;  // 填高, 挖深
constexpr int kBandDecimals =
    2;  // fill and cut heights to the centimetre, as long sections give them
const QColor kGroundInk(140, 85, 35);  // the ground as the cross-section draws it

QString kText(double chainage, int decimals) {
  return QString::fromStdString(road::chainageText(chainage, decimals));
}

QString gradeText(double grade) {
  const QString text = fixedText(grade * kPercent, 3) + QStringLiteral("%");
  return grade > 0 ? QStringLiteral("+") + text : text;
}

bool isMultipleOf(double value, double spacing) {
  const double rest = std::fmod(std::abs(value), spacing);
  return rest < 1e-6 || spacing - rest < 1e-6;
}

double elevationAt(const road::Profile& profile, double chainage) {
  const auto height = road::heightAt(profile, chainage);
  return height ? height->elevation : std::nan("");
}

// The design line between `from` and `to` (m): straight along a grade, sampled along a curve.
void addDesignLine(QPainterPath& path, const road::Profile& profile, double from, double to,
                   const SectionTransform& transform, bool curved) {
  int samples = 1;
  if (curved) {
    const double pixels = (to - from) * transform.pixelsPerMetre();
    samples = std::clamp(static_cast<int>(pixels / kCurveSamplePixels), 4, kMostCurveSamples);
  }
  for (int i = 0; i <= samples; ++i) {
    const double chainage = from + (to - from) * i / samples;
    const QPointF at = transform.toScreen({chainage, elevationAt(profile, chainage)});
    if (i == 0) {
      path.moveTo(at);
    } else {
      path.lineTo(at);
    }
  }
}

// The title and the exaggeration in the strip above the plot, where no label can hide them.
void drawTitle(QPainter& painter, const QRectF& plot, double exaggeration, const Palette& p,
               bool withGround) {
  painter.setPen(p.label);
  const QRectF strip(plot.left() + 2, 0, plot.width(), plot.top());
  painter.drawText(
      strip, Qt::AlignLeft | Qt::AlignVCenter,
      QCoreApplication::translate("LongSection", "纵断面    竖向放大 %1 倍    高程 (m)")
          .arg(exaggeration, 0, 'g', 6));
  if (!withGround) return;
  // The legend at the right of the strip: a stretch of each line and what it is.
  const QFontMetricsF metrics(painter.font());
  const double middle = plot.top() / 2;
  double right = plot.right() - 2;
  const std::pair<QString, QPen> entries[] = {
      {QCoreApplication::translate("SectionView", "地面线"), QPen(kGroundInk, 1.6)},
      {QCoreApplication::translate("SectionView", "设计线"), QPen(p.grade, 2)}};
  for (const auto& [caption, pen] : entries) {
    right -= metrics.horizontalAdvance(caption);
    painter.setPen(p.label);
    painter.drawText(QPointF(right, middle + metrics.ascent() / 2 - 1), caption);
    painter.setPen(pen);
    painter.drawLine(QPointF(right - 26, middle), QPointF(right - 4, middle));
    right -= 40;
  }
}

// The ground on the centre line at the surveyed stations, straight between neighbouring ones
// that have it; a station whose section does not reach across the centre line breaks it.
void drawGround(QPainter& painter, const std::vector<CentreGround>& grounds,
                const SectionTransform& transform, const Palette& p, bool stale) {
  painter.setPen(
      QPen(stale ? p.grade : kGroundInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPolygonF run;
  const auto flush = [&] {
    if (run.size() > 1) painter.drawPolyline(run);
    run.clear();
  };
  for (const CentreGround& point : grounds) {
    if (!point.ground) {
      flush();
      continue;
    }
    const QPointF at = transform.toScreen({point.chainage, *point.ground});
    run << at;
    painter.drawLine(at + QPointF(0, -3), at + QPointF(0, 3));  // the station surveyed
  }
  flush();
}

// Under the chainages, as drawn long sections have them: the fill height (填高, design above the
// ground) and the cut depth (挖深, design below it) on the centre line at each surveyed station,
// each where it has room.
void drawCutFillBand(QPainter& painter, const std::vector<CentreGround>& grounds,
                     const SectionTransform& transform, const QRectF& plot, const Palette& p) {
  const QFontMetricsF metrics(painter.font());
  const double rowHeight = metrics.height() + 2;
  const double top = plot.bottom() + 3 + metrics.height() + 2;
  const QString captions[kBandRows] = {QCoreApplication::translate("SectionView", "填高"),
                                       QCoreApplication::translate("SectionView", "挖深")};
  painter.setPen(QPen(p.grid.darker(115), 1));
  for (int row = 0; row <= kBandRows; ++row) {
    const double y = top + row * rowHeight;
    painter.drawLine(QPointF(4, y), QPointF(plot.right(), y));
  }
  painter.setPen(p.axis);
  for (int row = 0; row < kBandRows; ++row) {
    painter.drawText(QRectF(0, top + row * rowHeight, plot.left() - 6, rowHeight),
                     Qt::AlignRight | Qt::AlignVCenter, captions[row]);
  }
  double lastRight[kBandRows] = {-1e9, -1e9};
  for (const CentreGround& point : grounds) {
    if (!point.ground || !std::isfinite(point.design)) continue;
    const double x = transform.screenX(point.chainage);
    const double height = point.design - *point.ground;
    const int row = height >= 0 ? 0 : 1;
    const QString text = fixedText(std::abs(height), kBandDecimals);
    const double half = metrics.horizontalAdvance(text) / 2 + 3;
    if (x - half < plot.left() || x + half > plot.right() || x - half < lastRight[row]) continue;
    lastRight[row] = x + half;
    painter.setPen(row == 0 ? QColor(0, 90, 170) : QColor(160, 70, 0));
    painter.drawText(QRectF(x - half, top + row * rowHeight, 2 * half, rowHeight), Qt::AlignCenter,
                     text);
  }
}

void drawElevationAxis(QPainter& painter, const SectionTransform& transform, const QRectF& plot,
                       const Palette& p) {
  const double spacing =
      drawing::roundLengthAtLeast(kLeastElevationLabelGap / transform.pixelsPerMetreUp());
  if (!(spacing > 0)) return;
  const double top = transform.toWorld(plot.topLeft()).elevation;
  const double bottom = transform.toWorld(plot.bottomLeft()).elevation;
  const int decimals = spacing >= 1 ? 0 : spacing >= 0.1 ? 1 : spacing >= 0.01 ? 2 : 3;
  const QFontMetricsF metrics(painter.font());
  for (double z = std::ceil(bottom / spacing) * spacing; z <= top; z += spacing) {
    const double y = transform.screenY(z);
    painter.setPen(QPen(p.grid, 1));
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(p.axis);
    painter.drawLine(QPointF(plot.left() - 4, y), QPointF(plot.left(), y));
    const QRectF box(0, y - metrics.height() / 2, plot.left() - 6, metrics.height());
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, fixedText(z, decimals));
  }
  painter.setPen(QPen(p.axis, 1));
  painter.drawLine(plot.topLeft(), plot.bottomLeft());
}

void drawChainageAxis(QPainter& painter, const RoadResult& result,
                      const SectionTransform& transform, const QRectF& plot, const Palette& p) {
  const double interval = result.parameters.interval;
  const double spacing =
      drawing::stationLabelSpacing(interval, transform.pixelsPerMetre(), kLeastChainageLabelGap);
  const double first = transform.toWorld(plot.bottomLeft()).chainage;
  const double last = transform.toWorld(plot.bottomRight()).chainage;
  const QFontMetricsF metrics(painter.font());
  if (spacing > 0) {
    const int decimals = spacing >= 1 ? 0 : 3;
    for (double c = std::ceil(first / spacing) * spacing; c <= last; c += spacing) {
      const double x = transform.screenX(c);
      painter.setPen(QPen(p.grid, 1));
      painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom() - kTickBand));
      painter.setPen(p.axis);
      const QRectF box(x - 60, plot.bottom() + 3, 120, metrics.height());
      painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, kText(c, decimals));
    }
  }
  // Stake ticks: every stake while they stand apart, main points always and taller.
  const bool everyTick = interval * transform.pixelsPerMetre() >= 4;
  for (const road::Stake& stake : result.stakes) {
    const double x = transform.screenX(stake.chainage);
    if (x < plot.left() || x > plot.right()) continue;
    if (stake.isMainPoint) {
      painter.setPen(QPen(p.mainPoint, 1.2));
      painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() - kTickBand));
    } else if (everyTick || (spacing > 0 && isMultipleOf(stake.chainage, spacing))) {
      painter.setPen(QPen(p.stake, 1));
      painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() - 6));
    }
  }
  painter.setPen(QPen(p.axis, 1));
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
}

void drawMarker(QPainter& painter, QPointF at, double radius, const QColor& colour, bool filled) {
  painter.setPen(QPen(colour, 1.3));
  painter.setBrush(filled ? QBrush(colour) : QBrush(Qt::white));
  painter.drawEllipse(at, radius, radius);
  painter.setBrush(Qt::NoBrush);
}

void drawDiamond(QPainter& painter, QPointF at, double half, const QColor& colour) {
  painter.setPen(QPen(colour, 1.2));
  painter.setBrush(colour);
  painter.drawPolygon(QPolygonF{at + QPointF(0, -half), at + QPointF(half, 0),
                                at + QPointF(0, half), at + QPointF(-half, 0)});
  painter.setBrush(Qt::NoBrush);
}

QString pviLabel(const road::VerticalCurve& curve) {
  QString text =
      kText(curve.pvi.chainage, 3) + QStringLiteral("  H=") + fixedText(curve.pvi.elevation, 3);
  if (curve.shape != road::CurveShape::None) {
    text += QStringLiteral("\nR=%1  T=%2  E=%3")
                .arg(shortestText(std::round(curve.radius * 1000) / 1000),
                     fixedText(curve.tangent, 2), fixedText(curve.external, 3));
  }
  return text;
}

void drawProfile(QPainter& painter, LabelPlacer& labels, const road::Profile& profile,
                 const SectionTransform& transform, const QRectF& plot, const Palette& p) {
  const auto& points = profile.points;
  // The grade lines through the PVIs, under everything else; only their visible parts, since a
  // dashed pen works out every dash of a line, off the view as well.
  const double firstVisible = transform.toWorld(plot.topLeft()).chainage;
  const double lastVisible = transform.toWorld(plot.topRight()).chainage;
  painter.setPen(QPen(p.gradeLine, 1, Qt::DashLine));
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    const double from = std::max(points[k].chainage, firstVisible);
    const double to = std::min(points[k + 1].chainage, lastVisible);
    if (!(from < to)) continue;
    const auto onGradeLine = [&](double chainage) {
      return transform.toScreen(
          {chainage, points[k].elevation + profile.grades[k] * (chainage - points[k].chainage)});
    };
    painter.drawLine(onGradeLine(from), onGradeLine(to));
  }

  // The design line: grades in one colour, the parabolas in another.
  QPainterPath straight, curved;
  double from = points.front().chainage;
  const auto addPart = [&](QPainterPath& path, double a, double b, bool isCurve) {
    const double visibleA = std::max(a, firstVisible), visibleB = std::min(b, lastVisible);
    if (visibleA < visibleB) addDesignLine(path, profile, visibleA, visibleB, transform, isCurve);
  };
  for (const road::VerticalCurve& curve : profile.curves) {
    if (curve.shape == road::CurveShape::None) continue;
    addPart(straight, from, curve.start.chainage, false);
    addPart(curved, curve.start.chainage, curve.end.chainage, true);
    from = curve.end.chainage;
  }
  addPart(straight, from, points.back().chainage, false);
  painter.setPen(QPen(p.grade, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(straight);
  painter.setPen(QPen(p.curve, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(curved);

  // Curve ends, highest and lowest points, PVIs; their labels the most useful first.
  for (const road::VerticalCurve& curve : profile.curves) {
    const QPointF pvi = transform.toScreen({curve.pvi.chainage, curve.pvi.elevation});
    if (curve.shape != road::CurveShape::None) {
      const QPointF onCurve =
          transform.toScreen({curve.pvi.chainage, elevationAt(profile, curve.pvi.chainage)});
      painter.setPen(QPen(p.pvi, 1, Qt::DotLine));
      painter.drawLine(pvi, onCurve);
      drawMarker(painter, transform.toScreen({curve.start.chainage, curve.start.elevation}), 3,
                 p.curve, true);
      drawMarker(painter, transform.toScreen({curve.end.chainage, curve.end.elevation}), 3, p.curve,
                 true);
      if (curve.extreme) {
        drawDiamond(painter,
                    transform.toScreen({curve.extreme->chainage, curve.extreme->elevation}), 4,
                    p.extreme);
      }
    }
    drawMarker(painter, pvi, 4, p.pvi, false);
    labels.reserve(QRectF(pvi - QPointF(5, 5), QSizeF(10, 10)));
  }
  // The PVIs' data in a band along the top, as drawn long sections give it, each with a leader
  // down to its PVI; a second row takes what the first has no room for.
  const QFontMetricsF metrics(painter.font());
  const double labelHeight = 2 * metrics.height();
  for (const road::VerticalCurve& curve : profile.curves) {
    const QPointF pvi = transform.toScreen({curve.pvi.chainage, curve.pvi.elevation});
    if (pvi.x() < plot.left() || pvi.x() > plot.right()) continue;
    const QString text = pviLabel(curve);
    // A PVI near the edge of the plot has its data moved in from the edge, the leader still
    // running down to it.
    double halfWidth = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
      halfWidth = std::max(halfWidth, 0.5 * metrics.horizontalAdvance(line) + 3);
    }
    const double x = plot.width() > 2 * halfWidth
                         ? std::clamp(pvi.x(), plot.left() + halfWidth, plot.right() - halfWidth)
                         : pvi.x();
    for (const double row : {0.0, 1.0}) {
      const double top = plot.top() + 4 + row * (labelHeight + 2);
      painter.setPen(p.pvi);
      if (!labels.place(text, QPointF(x, top), QPointF(0, 1), 0)) continue;
      if (pvi.y() > top + labelHeight + 4) {
        painter.setPen(QPen(p.pvi, 0.8, Qt::DotLine));
        painter.drawLine(QPointF(x, top + labelHeight), pvi - QPointF(0, 4));
      }
      break;
    }
  }
  // The grades with their lengths between PVIs, at the middle of the part of each grade line in
  // view, and only where the label is no wider than that part: a label never stands over the
  // next grade, whatever the zoom.
  painter.setPen(p.label);
  for (std::size_t k = 0; k < profile.grades.size(); ++k) {
    const road::ProfilePoint& a = points[k];
    const road::ProfilePoint& b = points[k + 1];
    const double shownFrom = std::max(a.chainage, firstVisible);
    const double shownTo = std::min(b.chainage, lastVisible);
    if (!(shownFrom < shownTo)) continue;
    const QString text =
        QStringLiteral("%1  %2 m")
            .arg(gradeText(profile.grades[k]), fixedText(b.chainage - a.chainage, 2));
    const double halfWidth = 0.5 * metrics.horizontalAdvance(text) + 2;
    if (2 * halfWidth > (shownTo - shownFrom) * transform.pixelsPerMetre()) continue;
    const auto onGradeLine = [&](double chainage) {
      return transform.toScreen(
          {chainage, a.elevation + profile.grades[k] * (chainage - a.chainage)});
    };
    const QPointF left = onGradeLine(shownFrom);
    const QPointF right = onGradeLine(shownTo);
    // Clear of the sloping line under either end of the text.
    const double clearance =
        4 + halfWidth * std::abs((right.y() - left.y()) / (right.x() - left.x()));
    const QPointF middle = 0.5 * (left + right);
    if (!labels.place(text, middle, QPointF(0, -1), clearance)) {
      labels.place(text, middle, {0, 1}, clearance);
    }
  }
}

// A measured point with a height at its chainage and height, a line from the design elevation
// to it in the colour of cut (ground above the design) or fill, its name and the amount.
void drawMeasuredPoints(QPainter& painter, LabelPlacer& labels,
                        const std::vector<MeasuredPointRow>& points,
                        const SectionTransform& transform, const QRectF& plot) {
  const QColor measured(220, 0, 0), cut(160, 70, 0), fill(0, 90, 170);
  for (const MeasuredPointRow& point : points) {
    if (!point.z || !point.placed || point.placed->location.status != road::LocateStatus::On) {
      continue;
    }
    const double chainage = point.placed->location.chainage;
    const QPointF at = transform.toScreen({chainage, *point.z});
    if (!plot.contains(at)) continue;
    const double amount = point.placed->cutFill;
    QString text = point.name;
    if (!std::isnan(amount)) {
      const QPointF design = transform.toScreen({chainage, point.placed->designZ});
      painter.setPen(QPen(amount > 0 ? cut : fill, 2));
      painter.drawLine(design, at);
      text += (amount > 0 ? QCoreApplication::translate("LongSection", " 挖 ")
                          : QCoreApplication::translate("LongSection", " 填 ")) +
              fixedText(std::abs(amount), 3);
    }
    painter.setPen(QPen(measured, 1.6));
    painter.drawLine(at + QPointF(-5, 0), at + QPointF(5, 0));
    painter.drawLine(at + QPointF(0, -5), at + QPointF(0, 5));
    painter.setPen(measured);
    if (!labels.place(text, at, QPointF(1, 0), 7)) labels.place(text, at, QPointF(-1, 0), 7);
  }
}

// The highest and lowest points' chainages and elevations: the last labels to be placed.
void drawExtremeLabels(QPainter& painter, LabelPlacer& labels, const road::Profile& profile,
                       const SectionTransform& transform, const Palette& p) {
  painter.setPen(p.extreme);
  for (const road::VerticalCurve& curve : profile.curves) {
    if (!curve.extreme) continue;
    const QString what = curve.shape == road::CurveShape::Convex
                             ? QCoreApplication::translate("LongSection", "最高点")
                             : QCoreApplication::translate("LongSection", "最低点");
    const QString text = what + QStringLiteral(" ") + kText(curve.extreme->chainage, 3) +
                         QStringLiteral("  H=") + fixedText(curve.extreme->elevation, 3);
    const QPointF at = transform.toScreen({curve.extreme->chainage, curve.extreme->elevation});
    // Inside the curve's bend (under a crest, over a sag), away from the grade lines outside it,
    // and clear of the curve where it falls (or rises) away under the ends of the text: a
    // parabola leaves its vertex by d²/2R over d metres.
    const double halfWidth = 0.5 * QFontMetricsF(painter.font()).horizontalAdvance(text) + 2;
    const double halfLength = halfWidth / transform.pixelsPerMetre();
    const double bend = halfLength * halfLength / (2 * curve.radius) * transform.pixelsPerMetreUp();
    const QPointF inside = curve.shape == road::CurveShape::Convex ? QPointF(0, 1) : QPointF(0, -1);
    labels.place(text, at, inside, 6 + (std::isfinite(bend) ? bend : 0));
  }
}

void drawSelectedStake(QPainter& painter, LabelPlacer& labels, const RoadResult& result, int index,
                       const SectionTransform& transform, const QRectF& plot, const Palette& p) {
  const auto row = static_cast<std::size_t>(index);
  const road::Stake& stake = result.stakes[row];
  const double x = transform.screenX(stake.chainage);
  if (x < plot.left() || x > plot.right()) return;
  painter.setPen(QPen(p.selected, 1.4, Qt::DashLine));
  painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
  QString text = QString::fromStdString(stake.name);
  if (row < result.elevations.size() && !std::isnan(result.elevations[row].z)) {
    const double z = result.elevations[row].z;
    const QPointF at = transform.toScreen({stake.chainage, z});
    painter.setPen(QPen(p.selected, 2.2));
    painter.drawEllipse(at, 7, 7);
    text += QStringLiteral("  H=") + fixedText(z, 3);
  }
  QFont bold = painter.font();
  bold.setBold(true);
  const QFont font = painter.font();
  painter.setFont(bold);
  painter.setPen(p.selected);
  labels.place(text, QPointF(x, plot.bottom() - kTickBand - 4), QPointF(1, 0), 4, true);
  painter.setFont(font);
}

}  // namespace

SectionMargins sectionMargins(const QFontMetricsF& metrics, const RoadResult* result) {
  SectionMargins margins{metrics.horizontalAdvance(QStringLiteral("99999.9")) + 12,
                         metrics.height() + 6, 14, metrics.height() + 8};
  if (result && result->staked && !result->staked->stations.empty()) {
    margins.bottom += kBandRows * (metrics.height() + 2) + 4;
  }
  return margins;
}

SectionMargins sectionFitMargins(const QFontMetricsF& metrics, const RoadResult* result) {
  // The PVIs' two-line labels above the highest point; a line of label and the ticks below.
  SectionMargins margins = sectionMargins(metrics, result);
  margins.top += 2 * metrics.height() + 14;
  margins.bottom += kTickBand + metrics.height() + 6;
  return margins;
}

SectionBounds sectionBounds(const RoadResult& result) {
  SectionBounds bounds{result.alignment.startChainage(), result.alignment.endChainage(), 0, 0};
  if (!result.profile) return bounds;
  const auto& points = result.profile->points;
  bounds.firstChainage = std::min(bounds.firstChainage, points.front().chainage);
  bounds.lastChainage = std::max(bounds.lastChainage, points.back().chainage);
  bounds.lowestElevation = bounds.highestElevation = points.front().elevation;
  for (const road::ProfilePoint& point : points) {
    bounds.lowestElevation = std::min(bounds.lowestElevation, point.elevation);
    bounds.highestElevation = std::max(bounds.highestElevation, point.elevation);
  }
  // The ground line is in view with the design line.
  for (const CentreGround& point : centreGround(result)) {
    if (!point.ground) continue;
    bounds.lowestElevation = std::min(bounds.lowestElevation, *point.ground);
    bounds.highestElevation = std::max(bounds.highestElevation, *point.ground);
  }
  return bounds;
}

void paintSection(QPainter& painter, const RoadResult* result, const SectionTransform& transform,
                  const SectionMarks& marks) {
  const QRectF view(QPointF(0, 0), transform.viewportSize());
  painter.fillRect(view, Qt::white);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (!result || !result->profile) {
    painter.setPen(QColor(110, 110, 110));
    painter.drawText(
        view, Qt::AlignCenter,
        QCoreApplication::translate("LongSection",
                                    "纵断面：在左侧变坡点表输入或粘贴起点、变坡点、终点，"
                                    "或从“文件”菜单打开纵断面文件"));
    return;
  }
  const Palette palette = paletteFor(marks.stale || marks.heightsStale);
  const SectionMargins margins = sectionMargins(QFontMetricsF(painter.font()), result);
  const QRectF plot(margins.left, margins.top, view.width() - margins.left - margins.right,
                    view.height() - margins.top - margins.bottom);
  drawElevationAxis(painter, transform, plot, palette);
  drawChainageAxis(painter, *result, transform, plot, palette);

  painter.save();
  painter.setClipRect(plot);
  LabelPlacer labels(painter, plot, true);
  labels.setBackground(QColor(255, 255, 255, 210));
  labels.reserve(QRectF(plot.left(), plot.bottom() - kTickBand, plot.width(), kTickBand));
  if (marks.selectedStake >= 0 &&
      static_cast<std::size_t>(marks.selectedStake) < result->stakes.size()) {
    drawSelectedStake(painter, labels, *result, marks.selectedStake, transform, plot, palette);
  }
  const std::vector<CentreGround> grounds = centreGround(*result);
  drawGround(painter, grounds, transform, palette, marks.stale || marks.heightsStale);
  drawProfile(painter, labels, *result->profile, transform, plot, palette);
  // Over the design line, which their cut or fill is measured from.
  if (marks.measuredPoints && !marks.stale && !marks.heightsStale) {
    drawMeasuredPoints(painter, labels, *marks.measuredPoints, transform, plot);
  }
  drawExtremeLabels(painter, labels, *result->profile, transform, palette);
  painter.restore();
  if (!grounds.empty()) drawCutFillBand(painter, grounds, transform, plot, palette);
  drawTitle(painter, plot, transform.exaggeration(), palette, !grounds.empty());
}

}  // namespace curvestake::roadui
