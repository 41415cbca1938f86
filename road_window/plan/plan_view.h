#pragma once

#include <QWidget>
#include <optional>

#include "road_window/drawing/pan_zoom_gesture.h"
#include "road_window/plan/plan_painter.h"

namespace curvestake::roadui {

// The plan of the road: wheel to zoom about the cursor, drag to pan, click a stake to select
// it. It reports the world point under the cursor; what that point means on the road is asked
// of the engine by whoever listens.
class PlanView : public QWidget {
  Q_OBJECT

 public:
  explicit PlanView(QWidget* parent = nullptr);

  // A new answer. `newRoad` (a file opened, a whole table pasted) brings all of it into view and
  // has the view follow the road again; otherwise the view refits only while it follows the road,
  // and stays where the surveyor put it once they zoomed or panned, so that an edit can be
  // watched in place.
  void showResult(SharedRoadResult result, bool newRoad);
  void setStale(bool stale);
  void setMeasuredPoints(const std::vector<MeasuredPointRow>* points);
  // Marks a stake (-1: none); `bringIntoView` pans to it when it is out of view.
  void selectStake(int index, bool bringIntoView);
  int selectedStake() const { return marks_.selectedStake; }

  // All of the road in view, and kept so on resizes and new answers until the surveyor zooms or
  // pans (Home, a double click).
  void fitToRoad();
  // Whether the view follows the road (fits it on every resize and answer).
  bool followsRoad() const { return followsRoad_; }
  // The surveyor's own zoom and pan: the view no longer follows the road.
  void zoomAbout(QPointF screen, double factor);
  void panBy(QPointF screenDelta);
  const PlanTransform& transform() const { return transform_; }
  PlanTransform& transform() { return transform_; }

  // The stake nearest to `screen` within `radiusPixels`, or none.
  std::optional<int> stakeAt(QPointF screen, double radiusPixels) const;

  // The whole road drawn into an image of `size` pixels, for saving as a picture.
  QImage renderWholeRoad(QSize size);

  QSize sizeHint() const override { return {900, 600}; }

 signals:
  void cursorMoved(double x, double y);  // world point, m (X north, Y east)
  void stakeClicked(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  PlanScene scene_;
  PlanTransform transform_;
  PlanMarks marks_;
  PanGesture pan_;
  bool followsRoad_ = true;
};

}  // namespace curvestake::roadui
