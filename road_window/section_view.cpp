#include "road_window/section_view.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace curvestake::roadui {

namespace {

// As the plan: a notch zooms by a quarter, a press that moves less than the slop is a click.
constexpr double kZoomPerNotch = 1.25;
constexpr double kNotchDegrees = 120;
constexpr double kClickSlopPixels = 4;
constexpr double kPickRadiusPixels = 6;

}  // namespace

SectionView::SectionView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
  setMinimumSize(200, 120);
  transform_.setViewportSize(size());
}

void SectionView::showResult(SharedRoadResult result, bool fit) {
  result_ = std::move(result);
  marks_.stale = false;
  const auto stakeCount = result_ ? static_cast<int>(result_->stakes.size()) : 0;
  if (marks_.selectedStake >= stakeCount) marks_.selectedStake = -1;
  if (fit) fitToProfile();
  update();
}

void SectionView::setStale(bool stale) {
  if (marks_.stale == stale) return;
  marks_.stale = stale;
  update();
}

void SectionView::setHeightsStale(bool stale) {
  if (marks_.heightsStale == stale) return;
  marks_.heightsStale = stale;
  update();
}

void SectionView::setMeasuredPoints(const std::vector<MeasuredPointRow>* points) {
  marks_.measuredPoints = points;
  update();
}

void SectionView::selectStake(int index, bool bringIntoView) {
  const int stakeCount = result_ ? static_cast<int>(result_->stakes.size()) : 0;
  if (index >= stakeCount) index = -1;
  marks_.selectedStake = index;
  if (index >= 0 && bringIntoView) {
    const double chainage = result_->stakes[static_cast<std::size_t>(index)].chainage;
    const double x = transform_.screenX(chainage);
    const SectionMargins margins = sectionMargins(QFontMetricsF(font()));
    if (x < margins.left + 20 || x > width() - margins.right - 20) {
      transform_.centreOnChainage(chainage);
    }
  }
  update();
}

void SectionView::fitToProfile() {
  transform_.setViewportSize(size());
  if (result_) {
    // In a low view the labels' room would leave the profile a sliver: it keeps half the height.
    const QFontMetricsF metrics(font());
    const SectionMargins axes = sectionMargins(metrics);
    SectionMargins margins = sectionFitMargins(metrics);
    const double labelRoom = margins.top + margins.bottom - axes.top - axes.bottom;
    const double mostLabelRoom = std::max(0.0, 0.5 * height() - axes.top - axes.bottom);
    if (labelRoom > mostLabelRoom) {
      const double shrink = mostLabelRoom / labelRoom;
      margins.top = axes.top + (margins.top - axes.top) * shrink;
      margins.bottom = axes.bottom + (margins.bottom - axes.bottom) * shrink;
    }
    transform_.fit(sectionBounds(*result_), margins);
  }
  fitPending_ = !isVisible();
  update();
}

std::optional<int> SectionView::stakeAt(QPointF screen, double radiusPixels) const {
  if (!result_) return std::nullopt;
  // Stakes are in chainage order: the two around the cursor's chainage are the candidates.
  const auto& stakes = result_->stakes;
  const double chainage = transform_.toWorld(screen).chainage;
  const auto after =
      std::lower_bound(stakes.begin(), stakes.end(), chainage,
                       [](const road::Stake& stake, double c) { return stake.chainage < c; });
  std::optional<int> nearest;
  double nearestPixels = radiusPixels;
  for (auto it = after == stakes.begin() ? after : after - 1; it != stakes.end() && it <= after;
       ++it) {
    const double pixels = std::abs(transform_.screenX(it->chainage) - screen.x());
    if (pixels <= nearestPixels) {
      nearestPixels = pixels;
      nearest = static_cast<int>(it - stakes.begin());
    }
  }
  return nearest;
}

void SectionView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  paintSection(painter, result_.get(), transform_, marks_);
  if (hasFocus()) {
    painter.setPen(QPen(palette().highlight().color(), 1));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void SectionView::resizeEvent(QResizeEvent*) {
  transform_.setViewportSize(size());
  if (fitPending_ && isVisible()) fitToProfile();
}

void SectionView::showEvent(QShowEvent*) {
  transform_.setViewportSize(size());
  if (fitPending_) fitToProfile();
}

void SectionView::wheelEvent(QWheelEvent* event) {
  const double notches = event->angleDelta().y() / kNotchDegrees;
  if (notches == 0) return;
  transform_.zoomAbout(event->position(), std::pow(kZoomPerNotch, notches));
  update();
  event->accept();
}

void SectionView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragFrom_ = event->position();
  pressedAt_ = event->position();
  dragged_ = false;
}

void SectionView::mouseMoveEvent(QMouseEvent* event) {
  const SectionPoint under = transform_.toWorld(event->position());
  emit cursorMoved(under.chainage, under.elevation);
  if (!dragFrom_) return;
  const QPointF moved = event->position() - pressedAt_;
  if (!dragged_ && QPointF::dotProduct(moved, moved) < kClickSlopPixels * kClickSlopPixels) return;
  if (!dragged_) setCursor(Qt::ClosedHandCursor);
  dragged_ = true;
  transform_.panBy(event->position() - *dragFrom_);
  dragFrom_ = event->position();
  update();
}

void SectionView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragFrom_) return;
  dragFrom_.reset();
  if (dragged_) {
    setCursor(Qt::CrossCursor);
    return;
  }
  if (const auto stake = stakeAt(event->position(), kPickRadiusPixels)) {
    selectStake(*stake, false);
    emit stakeClicked(*stake);
  }
}

void SectionView::mouseDoubleClickEvent(QMouseEvent*) { fitToProfile(); }

}  // namespace curvestake::roadui
