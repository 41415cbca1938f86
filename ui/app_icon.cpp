#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "ui/app_identity.h"

namespace curvestake::ui {

namespace {

// A curved road on the window's orange with red stakes along its centre line.
QPixmap drawIcon(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 32.0, size / 32.0);

  p.setPen(QPen(QColor(120, 70, 20), 1));
  p.setBrush(QColor(255, 224, 192));
  p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);

  QPainterPath road(QPointF(8, 32));
  road.lineTo(8, 22);
  road.arcTo(QRectF(8, 2, 40, 40), 180, -90);  // quarter circle bending right to (28, 2)
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 7, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(road);
  p.setPen(QPen(Qt::white, 4.5, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(road);

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 0, 0));
  for (qreal t : {0.25, 0.55, 0.85}) p.drawEllipse(road.pointAtPercent(t), 1.9, 1.9);

  p.setPen(QPen(QColor(0, 0, 230), 1.2, Qt::DashLine));
  p.drawLine(QPointF(28, 22), QPointF(11, 22));
  return pixmap;
}

}  // namespace

QIcon applicationIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(drawIcon(size));
  return icon;
}

}  // namespace curvestake::ui
