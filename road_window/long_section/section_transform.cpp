#include "road_window/long_section/section_transform.h"

#include <algorithm>
#include <cmath>

#include "drawing/station_steps.h"

namespace curvestake::roadui {

namespace {

// A profile of one grade, or of a table still being typed, has no height to fit: a range of a
// metre keeps the scale finite.
constexpr double kLeastElevationRange = 1;  // m
// The elevations take at most this share of the height inside the margins, whose room is for
// the labels.
constexpr double kElevationShare = 0.9;

}  // namespace

QPointF SectionTransform::toScreen(SectionPoint point) const {
  return {screenX(point.chainage), screenY(point.elevation)};
}

SectionPoint SectionTransform::toWorld(QPointF screen) const {
  return {leftChainage_ + screen.x() / scale_,
          topElevation_ - screen.y() / (scale_ * exaggeration_)};
}

void SectionTransform::zoomAbout(QPointF screen, double factor) {
  const SectionPoint under = toWorld(screen);
  scale_ = std::clamp(scale_ * factor, kLeastScale, kGreatestScale);
  leftChainage_ = under.chainage - screen.x() / scale_;
  topElevation_ = under.elevation + screen.y() / (scale_ * exaggeration_);
}

void SectionTransform::panBy(QPointF screenDelta) {
  leftChainage_ -= screenDelta.x() / scale_;
  topElevation_ += screenDelta.y() / (scale_ * exaggeration_);
}

void SectionTransform::centreOnChainage(double chainage) {
  leftChainage_ = chainage - 0.5 * viewport_.width() / scale_;
}

void SectionTransform::setExaggeration(double exaggeration, double screenY) {
  const double elevation = toWorld({0, screenY}).elevation;
  exaggeration_ = exaggeration;
  topElevation_ = elevation + screenY / (scale_ * exaggeration_);
}

void SectionTransform::fit(const SectionBounds& bounds, const SectionMargins& margins,
                           std::optional<double> exaggeration) {
  const double width = std::max(1.0, viewport_.width() - margins.left - margins.right);
  const double height = std::max(1.0, viewport_.height() - margins.top - margins.bottom);
  const double length = std::max(bounds.lastChainage - bounds.firstChainage, 1e-3);
  scale_ = std::clamp(width / length, kLeastScale, kGreatestScale);
  const double rise =
      std::max(bounds.highestElevation - bounds.lowestElevation, kLeastElevationRange);
  exaggeration_ =
      exaggeration
          ? *exaggeration
          : std::max(1.0, drawing::roundLengthAtMost(kElevationShare * height / (rise * scale_)));
  leftChainage_ = bounds.firstChainage - margins.left / scale_;
  const double middle = 0.5 * (bounds.lowestElevation + bounds.highestElevation);
  topElevation_ = middle + (margins.top + 0.5 * height) / (scale_ * exaggeration_);
}

}  // namespace curvestake::roadui
