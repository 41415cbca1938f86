#include "road_window/cross_section_view/cross_section_view.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

#include "road_window/drawing/label_placer.h"
#include "road_window/texts/number_text.h"

namespace curvestake::roadui {

namespace {

// A break point's name as the view labels it. A road given only cross slopes has one part a side,
// which the engine codes "edge" (the files keep that code): here it is the side stake, 边桩.
QString pointCodeText(const std::string& code) {
  if (code == "edge") return QCoreApplication::translate("CrossSectionView", "边桩");
  return QString::fromStdString(code);
}

const QColor kSurface(20, 20, 20);
const QColor kSlope(0, 110, 40);
const QColor kGround(140, 85, 35);
const QColor kWidening(220, 120, 0);
const QColor kCentreLine(190, 0, 0);
const QColor kLeader(200, 200, 200);
const QColor kFillShade(235, 120, 90, 90);
const QColor kCutShade(70, 130, 220, 90);
const QColor kMeasured(200, 0, 160);
const QColor kMiss(170, 0, 0);

constexpr int kHeightDecimals = 3;

struct Bounds {
  double minOffset = std::numeric_limits<double>::infinity();
  double maxOffset = -std::numeric_limits<double>::infinity();
  double minZ = std::numeric_limits<double>::infinity();
  double maxZ = -std::numeric_limits<double>::infinity();

  void add(double offset, double z) {
    if (!std::isfinite(offset) || !std::isfinite(z)) return;
    minOffset = std::min(minOffset, offset);
    maxOffset = std::max(maxOffset, offset);
    minZ = std::min(minZ, z);
    maxZ = std::max(maxZ, z);
  }
};

Bounds boundsOf(const CrossSectionScene& scene) {
  Bounds bounds;
  for (const road::SectionPoint& point : scene.section.points) bounds.add(point.offset, point.z);
  for (const auto& point : scene.ground) bounds.add(point.offset, point.z);
  for (const auto* side : {&scene.leftCatch, &scene.rightCatch}) {
    if (!*side) continue;
    for (const auto& point : (*side)->line) bounds.add(point.offset, point.z);
  }
  if (scene.point && scene.point->placed) {
    const double offset = scene.point->placed->location.offset;
    bounds.add(offset, scene.point->z.value_or(scene.section.centreZ));
  }
  if (scene.slopeStake) {
    const auto& mark = *scene.slopeStake;
    bounds.add(mark.offset, mark.z);
    bounds.add(mark.stake.hinge.offset, mark.stake.hinge.z);
    for (const auto& point : mark.slope) bounds.add(point.offset, point.z);
    // Room beyond the point and the estimate for their markers and labels.
    const double outward = earthwork::outwardSign(mark.stake.side);
    const double far = std::max(std::fabs(mark.offset), mark.stake.catchDistance.value_or(0.0));
    bounds.add(outward * far * 1.15, mark.z);
  }
  if (!std::isfinite(bounds.minOffset)) bounds = {-1, 1, -1, 1};
  return bounds;
}

// A height as the drawing writes it: absolute, or as a rise over the centre line without heights.
QString heightLabel(double z, bool relative) {
  const QString text = fixedText(z, kHeightDecimals);
  return relative && z >= 0 ? QStringLiteral("+") + text : text;
}

QString percentText(double percent) { return fixedText(percent, 2) + QStringLiteral("%"); }

QString missText(earthwork::CatchMiss miss) {
  using earthwork::CatchMiss;
  switch (miss) {
    case CatchMiss::None:
      return {};
    case CatchMiss::GroundMissesHinge:
      return QCoreApplication::translate("CrossSectionView", "地面线未测到路基边缘");
    case CatchMiss::NoSlope:
      return QCoreApplication::translate("CrossSectionView", "边坡表没有这种边坡");
    case CatchMiss::SlopesEnd:
      return QCoreApplication::translate("CrossSectionView", "各级边坡到头仍未与地面相交");
    case CatchMiss::BeyondGround:
      return QCoreApplication::translate("CrossSectionView", "边坡超出地面线测量范围");
  }
  return {};
}

QPolygonF polyline(const CrossSectionTransform& transform,
                   const std::vector<earthwork::SectionPoint>& points) {
  QPolygonF line;
  for (const auto& point : points) line << transform.toScreen(point.offset, point.z);
  return line;
}

// Text turned to read upward, its baseline's start at `at`.
void drawUpward(QPainter& painter, QPointF at, const QString& text) {
  painter.save();
  painter.translate(at);
  painter.rotate(-90);
  painter.drawText(QPointF(0, 0), text);
  painter.restore();
}

// A round length for the scale bar: about a fifth of the drawing's width.
double scaleBarLength(double metresAcross) {
  const double target = metresAcross / 5;
  const double power = std::pow(10.0, std::floor(std::log10(target)));
  for (const double step : {5.0, 2.0, 1.0}) {
    if (step * power <= target) return step * power;
  }
  return power;
}

// A slope stake's answer: the stages from the hinge (dashed, as far as the measured height),
// the ground taken as level at the point, the point (测点), the hinge, the estimated catch point
// (估计坡脚 of a fill, 估计坡口 of a cut) and an arrow from the point to it.
void drawSlopeStake(QPainter& painter, const CrossSectionTransform& transform, LabelPlacer& labels,
                    const CrossSectionScene::SlopeStakeMark& mark) {
  const auto at = [&](double offset, double z) { return transform.toScreen(offset, z); };
  const earthwork::SlopeStake& stake = mark.stake;
  const bool fill = stake.kind == earthwork::SlopeKind::Fill;
  const double outward = earthwork::outwardSign(stake.side);
  painter.setBrush(Qt::NoBrush);
  if (mark.slope.size() > 1) {
    painter.setPen(QPen(kSlope, 1.6, Qt::DashLine));
    painter.drawPolyline(polyline(transform, mark.slope));
  }
  // The ground as the estimate takes it, a little past the point and the estimate.
  const double estimate = stake.catchDistance ? outward * *stake.catchDistance : mark.offset;
  const double near = std::min(std::fabs(mark.offset), std::fabs(estimate));
  const double far = std::max(std::fabs(mark.offset), std::fabs(estimate));
  const double reach = std::max((far - near) * 0.3, 1.0);
  painter.setPen(QPen(kGround, 1, Qt::DotLine));
  painter.drawLine(at(outward * std::max(near - reach, std::fabs(stake.hinge.offset)), mark.z),
                   at(outward * (far + reach), mark.z));

  painter.setPen(QPen(kSlope, 1.2));
  painter.drawEllipse(at(stake.hinge.offset, stake.hinge.z), 3.5, 3.5);

  const QPointF point = at(mark.offset, mark.z);
  if (stake.catchDistance) {
    const QPointF target = at(estimate, mark.z);
    // The move: an arrow from the point to the estimate, its head no longer than the shaft.
    if (stake.move && std::fabs(target.x() - point.x()) > 2) {
      painter.setPen(QPen(kMeasured, 1.6));
      painter.drawLine(point, target);
      const double way = target.x() > point.x() ? 1 : -1;
      const double head = std::min(8.0, std::fabs(target.x() - point.x()));
      painter.setBrush(kMeasured);
      painter.drawPolygon(QPolygonF{target, target + QPointF(-way * head, -head * 0.45),
                                    target + QPointF(-way * head, head * 0.45)});
      painter.setBrush(Qt::NoBrush);
    }
    const double r = 5;
    const double tip = fill ? r : -r;
    painter.setPen(QPen(kSlope, 1.6));
    painter.drawPolygon(QPolygonF{target, QPointF(target.x() - r, target.y() - tip * 1.6),
                                  QPointF(target.x() + r, target.y() - tip * 1.6)});
    const QString caption = fill ? QCoreApplication::translate("CrossSectionView", "估计坡脚")
                                 : QCoreApplication::translate("CrossSectionView", "估计坡口");
    painter.setPen(kSlope);
    labels.place(caption, target, QPointF(-outward * 0.6, fill ? 0.8 : -0.8), 8, true);
  }
  painter.setPen(QPen(kMeasured, 2));
  painter.drawLine(point + QPointF(-5, -5), point + QPointF(5, 5));
  painter.drawLine(point + QPointF(-5, 5), point + QPointF(5, -5));
  labels.place(QCoreApplication::translate("CrossSectionView", "测点"), point,
               QPointF(-outward * 0.6, fill ? -0.8 : 0.8), 8, true);
}

}  // namespace

CrossSectionTransform fitCrossSection(const CrossSectionScene& scene, const QRectF& area) {
  const Bounds bounds = boundsOf(scene);
  const double across = std::max(bounds.maxOffset - bounds.minOffset, 1.0) * 1.06;
  const double up = std::max(bounds.maxZ - bounds.minZ, 0.01);
  CrossSectionTransform transform;
  transform.area = area;
  transform.pixelsPerMetre = std::min(area.width() / across, area.height() / up);
  // The crown of a flat section shows only when heights are drawn larger; a ground that fills
  // the view already is drawn at equal scales.
  for (const int exaggeration : {10, 5, 2, 1}) {
    if (up * transform.pixelsPerMetre * exaggeration <= 0.8 * area.height() || exaggeration == 1) {
      transform.exaggeration = exaggeration;
      break;
    }
  }
  const double midOffset = (bounds.minOffset + bounds.maxOffset) / 2;
  const double midZ = (bounds.minZ + bounds.maxZ) / 2;
  transform.left = midOffset - area.width() / 2 / transform.pixelsPerMetre;
  transform.top = midZ + area.height() / 2 / (transform.pixelsPerMetre * transform.exaggeration);
  return transform;
}

CrossSectionView::CrossSectionView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(240, 160);
}

void CrossSectionView::showResult(SharedRoadResult result) {
  result_ = std::move(result);
  stale_ = false;
  if (!result_ || stake_ >= static_cast<int>(result_->stakes.size())) stake_ = -1;
  makeScene();
}

void CrossSectionView::setStale(bool stale) {
  if (stale == stale_) return;
  stale_ = stale;
  update();
}

void CrossSectionView::selectStake(int index) {
  stake_ = index;
  point_.reset();
  slopeStake_.reset();
  makeScene();
}

void CrossSectionView::showPoint(const std::optional<MeasuredPointRow>& point) {
  point_ = point;
  slopeStake_.reset();
  makeScene();
}

void CrossSectionView::showSlopeStake(const std::optional<SlopeStakeRow>& point, int row) {
  slopeStake_ = point;
  slopeStakeRow_ = row;
  point_.reset();
  makeScene();
}

void CrossSectionView::makeScene() {
  scene_.reset();
  if (result_ && result_->staked) {
    if (slopeStake_) {
      scene_ = sceneOfSlopeStake(*result_, *slopeStake_, slopeStakeRow_);
    } else if (point_) {
      scene_ = sceneOfPoint(*result_, *point_);
    } else if (stake_ >= 0 && stake_ < static_cast<int>(result_->stakes.size())) {
      scene_ = sceneOfStake(*result_, static_cast<std::size_t>(stake_));
    }
  }
  update();
}

void CrossSectionView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetricsF metrics(font());
  if (!scene_) {
    painter.setPen(QColor(120, 120, 120));
    painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                     tr("在逐桩坐标表、平面图或纵断面上选一个桩，这里显示它的横断面"));
    return;
  }
  if (stale_) painter.setOpacity(0.45);
  const CrossSectionScene& scene = *scene_;
  const road::Section& section = scene.section;

  // Bands: the title on top, the break points' codes and heights under it, the parts' widths
  // and slopes along the bottom.
  const double line = metrics.height();
  QString widest;
  for (const road::SectionPoint& point : section.points) {
    const QString label = pointCodeText(point.code) + QStringLiteral(" ") +
                          heightLabel(point.z, scene.relativeHeights);
    if (label.size() > widest.size()) widest = label;
  }
  const double labelBand = std::min(metrics.horizontalAdvance(widest) + 8, height() * 0.3);

  // Title, scale and areas: the scale goes under the title where the view is too narrow for
  // both on one line.
  QString title = scene.title;
  if (!scene.relativeHeights) {
    title += tr("    设计高程 %1").arg(fixedText(section.centreZ, kHeightDecimals));
  } else {
    title += tr("    无纵断面：高程为相对中桩的高差");
  }
  if (scene.areas) {
    title += tr("    填方 %1 m²  挖方 %2 m²")
                 .arg(fixedText(scene.areas->fill, 2), fixedText(scene.areas->cut, 2));
  }
  const double titleWidth = metrics.horizontalAdvance(title);
  const double widestScale = metrics.horizontalAdvance(tr("竖向放大 %1 倍").arg(100));
  const double titleLines = titleWidth + widestScale + 24 > width() ? 2 : 1;
  const QRectF area(QPointF(12, line * (titleLines + 0.4) + labelBand + 6),
                    QPointF(width() - 12, height() - 2.4 * line - 8));
  if (area.width() < 20 || area.height() < 20) return;
  const CrossSectionTransform transform = fitCrossSection(scene, area);
  auto at = [&](double offset, double z) { return transform.toScreen(offset, z); };
  painter.setPen(kSurface);
  painter.drawText(QPointF(8, line), title);
  const QString scale = transform.exaggeration == 1
                            ? tr("横竖同比例")
                            : tr("竖向放大 %1 倍").arg(transform.exaggeration);
  painter.drawText(QPointF(width() - 8 - metrics.horizontalAdvance(scale), line * titleLines),
                   scale);

  // Cut and fill shaded under everything.
  if (scene.areas) {
    painter.setPen(Qt::NoPen);
    for (const earthwork::AreaPiece& piece : scene.areas->pieces) {
      painter.setBrush(piece.kind == earthwork::SlopeKind::Fill ? kFillShade : kCutShade);
      painter.drawPolygon(polyline(transform, piece.outline));
    }
    painter.setBrush(Qt::NoBrush);
  }

  // The centre line.
  QPen centre(kCentreLine, 1, Qt::DashDotLine);
  painter.setPen(centre);
  const double centreX = at(0, 0).x();
  painter.drawLine(QPointF(centreX, area.top() - 4), QPointF(centreX, area.bottom()));

  // The ground.
  if (!scene.ground.empty()) {
    painter.setPen(QPen(kGround, 1.5));
    painter.drawPolyline(polyline(transform, scene.ground));
  }

  // Side slopes and berms, from the hinges outward.
  painter.setPen(QPen(kSlope, 1.6));
  for (const auto* side : {&scene.leftCatch, &scene.rightCatch}) {
    if (*side && (*side)->line.size() > 1) painter.drawPolyline(polyline(transform, (*side)->line));
  }

  // The section: each part, its widening drawn apart.
  for (std::size_t i = 0; i < section.parts.size(); ++i) {
    const road::SectionPoint& a = section.points[i];
    const road::SectionPoint& b = section.points[i + 1];
    const road::SectionPart& part = section.parts[i];
    painter.setPen(QPen(kSurface, 2));
    if (part.widening > 0 && part.width > 0) {
      // The widening lies at the part's outer end.
      const bool left = part.side == road::SectionSide::Left;
      const double share = part.widening / part.width;
      const road::SectionPoint& outer = left ? a : b;
      const road::SectionPoint& inner = left ? b : a;
      const double splitOffset = outer.offset + (inner.offset - outer.offset) * share;
      const double splitZ = outer.z + (inner.z - outer.z) * share;
      painter.drawLine(at(inner.offset, inner.z), at(splitOffset, splitZ));
      painter.setPen(QPen(kWidening, 3));
      painter.drawLine(at(splitOffset, splitZ), at(outer.offset, outer.z));
    } else {
      painter.drawLine(at(a.offset, a.z), at(b.offset, b.z));
    }
  }

  // Break points: a dot, a leader up to the band, code and height reading upward.
  QFont small = font();
  small.setPointSizeF(std::max(6.5, font().pointSizeF() - 1));
  painter.setFont(small);
  const QFontMetricsF smallMetrics(small);
  double lastLabelX = -1e9;
  for (std::size_t i = 0; i < section.points.size(); ++i) {
    const road::SectionPoint& point = section.points[i];
    const QPointF p = at(point.offset, point.z);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSurface);
    painter.drawEllipse(p, 2.5, 2.5);
    painter.setBrush(Qt::NoBrush);
    const bool isCentre = point.side == road::SectionSide::Centre;
    if (!isCentre && p.x() - lastLabelX < smallMetrics.height()) continue;
    if (isCentre && p.x() - lastLabelX < smallMetrics.height() * 0.6) continue;
    lastLabelX = p.x();
    painter.setPen(QPen(kLeader, 1, Qt::DotLine));
    painter.drawLine(p, QPointF(p.x(), area.top() - 4));
    painter.setPen(isCentre ? kCentreLine : kSurface);
    const QString code = isCentre ? tr("中桩") : pointCodeText(point.code);
    drawUpward(painter, QPointF(p.x() + smallMetrics.ascent() / 2 - 1, area.top() - 6),
               code + QStringLiteral(" ") + heightLabel(point.z, scene.relativeHeights));
  }

  // Widths (widening after a '+') and slopes under each part, where they fit.
  const double widthRow = area.bottom() + line + 2;
  const double slopeRow = widthRow + line;
  painter.setPen(QPen(kLeader, 1));
  painter.drawLine(QPointF(area.left(), area.bottom() + 3),
                   QPointF(area.right(), area.bottom() + 3));
  for (std::size_t i = 0; i < section.parts.size(); ++i) {
    const road::SectionPart& part = section.parts[i];
    const double x0 = at(section.points[i].offset, 0).x();
    const double x1 = at(section.points[i + 1].offset, 0).x();
    painter.setPen(QPen(kLeader, 1));
    painter.drawLine(QPointF(x0, area.bottom() + 3), QPointF(x0, slopeRow + 3));
    painter.drawLine(QPointF(x1, area.bottom() + 3), QPointF(x1, slopeRow + 3));
    QString widthText = fixedText(part.width - part.widening, 2);
    if (part.widening > 0) widthText += QStringLiteral("+") + fixedText(part.widening, 2);
    const double room = x1 - x0 - 4;
    const double mid = (x0 + x1) / 2;
    for (const auto& [text, y, colour] :
         {std::tuple{widthText, widthRow, part.widening > 0 ? kWidening : kSurface},
          std::tuple{percentText(part.slopePercent), slopeRow, kSurface}}) {
      const double textWidth = smallMetrics.horizontalAdvance(text);
      if (textWidth > room) continue;
      painter.setPen(colour);
      painter.drawText(QPointF(mid - textWidth / 2, y), text);
    }
  }

  // Catch points, or why a side has none.
  LabelPlacer labels(painter, QRectF(rect()), true);
  labels.setBackground(QColor(255, 255, 255, 220));
  QStringList misses;
  for (const auto* side : {&scene.leftCatch, &scene.rightCatch}) {
    if (!*side) continue;
    const earthwork::SideCatch& catchPoint = **side;
    const bool left = catchPoint.side == earthwork::Side::Left;
    if (!catchPoint.point) {
      misses << (left ? tr("左侧：") : tr("右侧：")) + missText(catchPoint.miss);
      continue;
    }
    const QPointF p = at(catchPoint.point->offset, catchPoint.point->z);
    const bool fill = catchPoint.kind == earthwork::SlopeKind::Fill;
    painter.setPen(QPen(kSlope, 1.2));
    painter.setBrush(kSlope);
    const double r = 4.5;
    // A triangle pointing down at a toe (坡脚), up at a top (坡口).
    const double tip = fill ? r : -r;
    painter.drawPolygon(QPolygonF{QPointF(p.x(), p.y()), QPointF(p.x() - r, p.y() - tip * 1.6),
                                  QPointF(p.x() + r, p.y() - tip * 1.6)});
    painter.setBrush(Qt::NoBrush);
    painter.setPen(kSlope);
    const QString text = (fill ? tr("坡脚") : tr("坡口")) + QStringLiteral(" ") +
                         fixedText(std::fabs(catchPoint.point->offset), 3) + QStringLiteral(" / ") +
                         fixedText(catchPoint.point->z, kHeightDecimals);
    labels.place(text, p, QPointF(left ? -0.4 : 0.4, fill ? 1 : -1), 10, true);
  }
  if (!misses.isEmpty()) {
    painter.setPen(kMiss);
    painter.drawText(QPointF(area.left() + 4, area.bottom() - 4),
                     misses.join(QStringLiteral("   ")));
  }

  // The measured point.
  if (scene.point && scene.point->placed) {
    const double offset = scene.point->placed->location.offset;
    const bool hasZ = scene.point->z.has_value();
    const double z = hasZ ? *scene.point->z : road::heightAt(section, offset);
    const QPointF p = at(offset, z);
    painter.setPen(QPen(kMeasured, 2));
    painter.drawLine(p + QPointF(-5, -5), p + QPointF(5, 5));
    painter.drawLine(p + QPointF(-5, 5), p + QPointF(5, -5));
    QString text =
        scene.point->name + QStringLiteral("  ") + tr("偏距 %1").arg(fixedText(offset, 3));
    if (hasZ) {
      text += QStringLiteral("  Z ") + fixedText(z, kHeightDecimals);
      const double cutFill = scene.point->placed->cutFill;
      if (std::isfinite(cutFill)) {
        text += cutFill >= 0 ? tr("  挖 %1").arg(fixedText(cutFill, 3))
                             : tr("  填 %1").arg(fixedText(-cutFill, 3));
      }
    }
    labels.place(text, p, QPointF(0, -1), 10, true);
  }

  if (scene.slopeStake) drawSlopeStake(painter, transform, labels, *scene.slopeStake);

  // A scale bar at the bottom right.
  painter.setFont(small);
  const double metresAcross = area.width() / transform.pixelsPerMetre;
  const double bar = scaleBarLength(metresAcross);
  const double barPixels = bar * transform.pixelsPerMetre;
  const QPointF barEnd(area.right() - 4, area.top() + 6);
  painter.setPen(QPen(kSurface, 1));
  painter.drawLine(barEnd, barEnd - QPointF(barPixels, 0));
  painter.drawLine(barEnd, barEnd + QPointF(0, 4));
  painter.drawLine(barEnd - QPointF(barPixels, 0), barEnd - QPointF(barPixels, -4));
  const QString barText = shortestText(bar) + QStringLiteral(" m");
  painter.drawText(
      barEnd - QPointF(barPixels / 2 + smallMetrics.horizontalAdvance(barText) / 2, -14), barText);
}

}  // namespace curvestake::roadui
