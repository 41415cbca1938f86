#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace curvestake::roadui {

// Labels placed first come, first served: one that would cover a placed one, or fall outside the
// view, is left out, so the more important kinds go first and labels thin out as a drawing is
// zoomed out.
class LabelPlacer {
 public:
  LabelPlacer(QPainter& painter, const QRectF& view) : painter_(painter), view_(view) {}

  // Text near `anchor`, pushed `distance` pixels along `direction`, aligned away from it;
  // `force` places it whatever it covers. Whether it was drawn.
  bool place(const QString& text, QPointF anchor, QPointF direction, double distance,
             bool force = false);

  // Space that labels must keep free (markers, the north arrow, the scale bar).
  void reserve(const QRectF& box) { placed_.push_back(box); }

 private:
  QPainter& painter_;
  QRectF view_;
  std::vector<QRectF> placed_;
};

}  // namespace curvestake::roadui
