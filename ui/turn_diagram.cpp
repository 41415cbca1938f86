#include "ui/turn_diagram.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace curvestake::ui {

namespace {

// The sketch is designed for its 2805 × 2745 twips box at 96 dpi and drawn as vectors in that
// space, so it stays sharp at any size the box takes.
constexpr qreal kDesignWidth = 187;
constexpr qreal kDesignHeight = 183;

// The right-turn geometry; the left-turn sketch is its mirror image.
constexpr qreal kRoadX = 46;         // the incoming straight's centre line
constexpr qreal kZyY = 128;          // ZY, and the centre level with it
constexpr qreal kRadius = 92;
constexpr qreal kDeflection = 55;    // degrees, turned between ZY and the end of the arc
constexpr qreal kHalfRoadWidth = 8;
constexpr qreal kExitLength = 30;    // straight drawn past the end of the arc

const QColor kRed(220, 0, 0);
const QColor kBlue(0, 0, 230);

class Sketch {
 public:
  explicit Sketch(Turn turn) : mirrored_(turn == Turn::Left) {}

  QPointF point(qreal x, qreal y) const { return {mirrored_ ? kDesignWidth - x : x, y}; }

  // A point of the road at `angleDeg` along the bend, `offset` to the right of the centre line.
  QPointF onBend(qreal angleDeg, qreal offset) const {
    const qreal r = kRadius - offset;
    const qreal a = qDegreesToRadians(angleDeg);
    return point(centre().x() - r * qCos(a), kZyY - r * qSin(a));
  }

  QPointF centre() const { return {kRoadX + kRadius, kZyY}; }  // unmirrored

  QPainterPath road(qreal offset) const {
    QPainterPath path(point(kRoadX + offset, kDesignHeight));
    for (int step = 0; step <= 64; ++step) path.lineTo(onBend(kDeflection * step / 64, offset));
    const qreal a = qDegreesToRadians(kDeflection);
    const QPointF end = onBend(kDeflection, offset);
    const qreal dirX = mirrored_ ? -qSin(a) : qSin(a);
    path.lineTo(end + QPointF(dirX, -qCos(a)) * kExitLength);
    return path;
  }

  QPointF zy() const { return point(kRoadX, kZyY); }
  QPointF o() const { return point(centre().x(), kZyY); }
  QPointF arcEnd() const { return onBend(kDeflection, 0); }
  QPointF jd() const {
    return point(kRoadX, kZyY - kRadius * qTan(qDegreesToRadians(kDeflection) / 2));
  }

  // A label beside a point, `gap` from it on the side away from the bend (0: centred below).
  void label(QPainter& p, QPointF at, qreal gap, qreal dy, const QString& text) const {
    const qreal width = QFontMetricsF(p.font()).horizontalAdvance(text);
    qreal left = at.x() - width / 2;
    if (gap > 0) left = mirrored_ ? at.x() + gap : at.x() - gap - width;
    p.drawText(QPointF(left, at.y() + dy), text);
  }

 private:
  bool mirrored_;
};

void drawPoint(QPainter& p, QPointF at) {
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(at, 1.8, 1.8);
  p.setBrush(Qt::NoBrush);
}

}  // namespace

TurnDiagram::TurnDiagram(Turn turn, QWidget* parent) : QWidget(parent), turn_(turn) {}

void TurnDiagram::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  p.scale(width() / kDesignWidth, height() / kDesignHeight);

  const Sketch sketch(turn_);

  p.setPen(QPen(Qt::black, 1.2));
  p.drawPath(sketch.road(-kHalfRoadWidth));
  p.drawPath(sketch.road(kHalfRoadWidth));
  p.setPen(QPen(kRed, 0.9, Qt::DashDotLine));
  p.drawPath(sketch.road(0));

  p.setPen(QPen(kBlue, 1.0));
  p.drawLine(sketch.zy(), sketch.jd());
  p.drawLine(sketch.jd(), sketch.arcEnd());
  p.setPen(QPen(kBlue, 1.0, Qt::DashLine));
  p.drawLine(sketch.o(), sketch.zy());
  p.drawLine(sketch.o(), sketch.arcEnd());

  for (QPointF at : {sketch.zy(), sketch.jd(), sketch.arcEnd(), sketch.o()}) drawPoint(p, at);

  QFont font = p.font();
  font.setPixelSize(11);
  p.setFont(font);
  p.setPen(Qt::black);
  sketch.label(p, sketch.zy(), 12, 4, QStringLiteral("ZY"));
  sketch.label(p, sketch.jd(), 12, 4, QStringLiteral("JD"));
  sketch.label(p, sketch.o(), 0, 15, QStringLiteral("圆心O"));

  font.setPixelSize(14);
  font.setBold(true);
  p.setFont(font);
  p.setPen(kRed);
  const QString title =
      turn_ == Turn::Left ? QStringLiteral("左转圆曲线") : QStringLiteral("右转圆曲线");
  p.drawText(QRectF(0, 2, kDesignWidth, 20), Qt::AlignHCenter | Qt::AlignTop, title);
}

}  // namespace curvestake::ui
