#pragma once

#include <QRectF>
#include <QWidget>
#include <optional>

#include "road_window/cross_section_view/cross_section_scene.h"

namespace curvestake::roadui {

// How a section's metres land on the view: offsets across at one scale, heights up at the same
// scale times a round exaggeration (1, 2, 5 or 10), chosen so that a flat section still shows
// its crown and a steep ground still fits.
struct CrossSectionTransform {
  double left = 0;  // the offset at the drawing's left edge, m
  double top = 0;   // the height at its top edge, m
  double pixelsPerMetre = 1;
  int exaggeration = 1;  // heights drawn this many times the offsets' scale
  QRectF area;           // the drawing's place in the widget

  QPointF toScreen(double offset, double z) const {
    return {area.left() + (offset - left) * pixelsPerMetre,
            area.top() + (top - z) * pixelsPerMetre * exaggeration};
  }
};

// The drawing of `scene` fitted into `area`.
CrossSectionTransform fitCrossSection(const CrossSectionScene& scene, const QRectF& area);

// The cross-section (横断面) at the selected stake, to scale: the template's break points with
// their codes and heights, each part's width and slope (widening marked), the centre line; at a
// surveyed station the ground, the side slopes and berms, the catch points (坡脚, 坡口) and the
// cut and fill shaded with their areas; a measured point on the section through it.
class CrossSectionView : public QWidget {
  Q_OBJECT

 public:
  explicit CrossSectionView(QWidget* parent = nullptr);

  // A new result: the stake selected before is shown again when it is still there.
  void showResult(SharedRoadResult result);
  void setStale(bool stale);
  // The stake to show (-1: none).
  void selectStake(int index);
  // The section through a measured point instead, until a stake is selected again; none clears
  // it.
  void showPoint(const std::optional<MeasuredPointRow>& point);
  // The section through a slope stake's ground point, with its answer drawn (the point, the
  // hinge, the estimated catch point and the move), until a stake or a measured point is shown;
  // none clears it. `row` numbers a point without a name.
  void showSlopeStake(const std::optional<SlopeStakeRow>& point, int row = 0);
  bool showsSlopeStake() const { return slopeStake_.has_value(); }

  int selectedStake() const { return stake_; }
  const std::optional<CrossSectionScene>& scene() const { return scene_; }

  QSize sizeHint() const override { return {520, 260}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void makeScene();

  SharedRoadResult result_;
  int stake_ = -1;
  std::optional<MeasuredPointRow> point_;
  std::optional<SlopeStakeRow> slopeStake_;
  int slopeStakeRow_ = 0;
  std::optional<CrossSectionScene> scene_;
  bool stale_ = false;
};

}  // namespace curvestake::roadui
