#pragma once

#include <QPointF>
#include <QSizeF>
#include <optional>

namespace curvestake::roadui {

// A point of the long section: chainage (m, continuous) along, elevation (m) up.
struct SectionPoint {
  double chainage = 0;
  double elevation = 0;
};

// What a long section has to show: its chainages and elevations.
struct SectionBounds {
  double firstChainage = 0, lastChainage = 0;        // m
  double lowestElevation = 0, highestElevation = 0;  // m
};

// Room the long section keeps free at its edges for the axes and the furniture, in pixels.
struct SectionMargins {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// The one conversion between the long section and its screen: chainage to the right, elevation
// up, the vertical scale the horizontal one times the exaggeration (竖向放大倍数), which a fit
// chooses as a round number and zoom and pan keep. Screen points in device-independent pixels,
// origin at the top left of the view.
class SectionTransform {
 public:
  QPointF toScreen(SectionPoint point) const;
  SectionPoint toWorld(QPointF screen) const;
  double screenX(double chainage) const { return (chainage - leftChainage_) * scale_; }
  double screenY(double elevation) const {
    return (topElevation_ - elevation) * scale_ * exaggeration_;
  }

  double pixelsPerMetre() const { return scale_; }  // along the road
  double pixelsPerMetreUp() const { return scale_ * exaggeration_; }
  double exaggeration() const { return exaggeration_; }
  QSizeF viewportSize() const { return viewport_; }

  void setViewportSize(QSizeF size) { viewport_ = size; }
  // The point under `screen` stays under it.
  void zoomAbout(QPointF screen, double factor);
  void panBy(QPointF screenDelta);
  // `chainage` to the middle of the view, the elevations as they were.
  void centreOnChainage(double chainage);
  // All of `bounds` inside the margins: the chainages fill the width, and the exaggeration is
  // `exaggeration` when given, otherwise the largest round number (1, 2 or 5 times a power of
  // ten, at least 1) that keeps the elevations within the height; the elevations are centred.
  void fit(const SectionBounds& bounds, const SectionMargins& margins,
           std::optional<double> exaggeration = std::nullopt);
  // Another exaggeration, the elevation at `screenY` (px) staying where it is.
  void setExaggeration(double exaggeration, double screenY);

  static constexpr double kLeastScale = 1e-4;  // pixels per metre, as the plan's
  static constexpr double kGreatestScale = 1e4;

 private:
  double leftChainage_ = 0;  // m at the left edge of the view
  double topElevation_ = 0;  // m at the top edge
  double scale_ = 1;         // pixels per metre along the road
  double exaggeration_ = 10;
  QSizeF viewport_{1, 1};
};

}  // namespace curvestake::roadui
