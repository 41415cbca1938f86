#pragma once

#include <QWidget>

class QMenu;
#include <optional>

#include "road_window/drawing/pan_zoom_gesture.h"
#include "road_window/long_section/section_painter.h"

namespace curvestake::roadui {

// The long section (纵断面) of the road: wheel to zoom about the cursor, drag to pan, double-click
// to see all of it, click near a stake to select it. It reports the chainage and elevation under
// the cursor; what the design says there is asked of the profile by whoever listens.
class SectionView : public QWidget {
  Q_OBJECT

 public:
  explicit SectionView(QWidget* parent = nullptr);

  // A new answer. `newProfile` (a file opened, a whole table pasted) brings all of it into view
  // and has the view follow the profile again; otherwise the view refits only while it follows
  // the profile, and stays where the surveyor put it once they zoomed or panned.
  void showResult(SharedRoadResult result, bool newProfile);
  void setStale(bool stale);
  void setHeightsStale(bool stale);
  void setMeasuredPoints(const std::vector<MeasuredPointRow>* points);
  // Marks a stake (-1: none); `bringIntoView` pans to it when it is out of view.
  void selectStake(int index, bool bringIntoView);
  int selectedStake() const { return marks_.selectedStake; }

  // All of the profile in view, and kept so on resizes and new answers until the surveyor zooms
  // or pans (Home, a double click).
  void fitToProfile();
  bool followsProfile() const { return followsProfile_; }
  // The vertical exaggeration the surveyor chose; none: a fit chooses it.
  void setChosenExaggeration(std::optional<double> exaggeration);
  std::optional<double> chosenExaggeration() const { return chosenExaggeration_; }
  // 竖向放大: the fit's choice or a round exaggeration (1× … 500×), as checkable actions.
  QMenu* createExaggerationMenu(QWidget* parent);
  // The whole long section drawn into an image of `size` pixels, for saving as a picture.
  QImage renderWholeProfile(QSize size) const;
  // The surveyor's own zoom and pan: the view no longer follows the profile.
  void zoomAbout(QPointF screen, double factor);
  void panBy(QPointF screenDelta);
  const SectionTransform& transform() const { return transform_; }
  SectionTransform& transform() { return transform_; }

  // The stake whose chainage lies nearest to `screen` across the view, within `radiusPixels`.
  std::optional<int> stakeAt(QPointF screen, double radiusPixels) const;

  QSize sizeHint() const override { return {900, 260}; }

 signals:
  void cursorMoved(double chainage, double elevation);  // m, m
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
  SharedRoadResult result_;
  SectionTransform transform_;
  SectionMarks marks_;
  PanGesture pan_;
  bool followsProfile_ = true;
  std::optional<double> chosenExaggeration_;
};

}  // namespace curvestake::roadui
