#include "road_window/plan/plan_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace curvestake::roadui {

namespace {

// Room around the road when it is fitted, for the labels at its ends.
constexpr double kFitMarginPixels = 40;
constexpr double kPickRadiusPixels = 8;

}  // namespace

PlanView::PlanView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
  setMinimumSize(200, 150);
  transform_.setViewportSize(size());
}

void PlanView::showResult(SharedRoadResult result, bool newRoad) {
  scene_.setResult(std::move(result));
  marks_.stale = false;
  const auto stakeCount = scene_.result() ? static_cast<int>(scene_.result()->stakes.size()) : 0;
  if (marks_.selectedStake >= stakeCount) marks_.selectedStake = -1;
  if (newRoad || followsRoad_) fitToRoad();
  update();
}

void PlanView::setStale(bool stale) {
  if (marks_.stale == stale) return;
  marks_.stale = stale;
  update();
}

void PlanView::setMeasuredPoints(const std::vector<MeasuredPointRow>* points) {
  marks_.measuredPoints = points;
  update();
}

void PlanView::selectStake(int index, bool bringIntoView) {
  const int stakeCount = scene_.result() ? static_cast<int>(scene_.result()->stakes.size()) : 0;
  if (index >= stakeCount) index = -1;
  marks_.selectedStake = index;
  if (index >= 0 && bringIntoView) {
    const road::Stake& stake = scene_.result()->stakes[static_cast<std::size_t>(index)];
    const QPointF at = transform_.toScreen({stake.x, stake.y});
    if (!rect().adjusted(20, 20, -20, -20).contains(at.toPoint())) {
      transform_.centreOn({stake.x, stake.y});
      followsRoad_ = false;
    }
  }
  update();
}

void PlanView::fitToRoad() {
  transform_.setViewportSize(size());
  transform_.fit(scene_.bounds(), kFitMarginPixels);
  followsRoad_ = true;
  update();
}

void PlanView::zoomAbout(QPointF screen, double factor) {
  transform_.zoomAbout(screen, factor);
  followsRoad_ = false;
  update();
}

void PlanView::panBy(QPointF screenDelta) {
  transform_.panBy(screenDelta);
  followsRoad_ = false;
  update();
}

std::optional<int> PlanView::stakeAt(QPointF screen, double radiusPixels) const {
  if (!scene_.result()) return std::nullopt;
  const auto& stakes = scene_.result()->stakes;
  std::optional<int> nearest;
  double nearestSquared = radiusPixels * radiusPixels;
  for (std::size_t i = 0; i < stakes.size(); ++i) {
    const QPointF d = transform_.toScreen({stakes[i].x, stakes[i].y}) - screen;
    const double squared = QPointF::dotProduct(d, d);
    if (squared <= nearestSquared) {
      nearestSquared = squared;
      nearest = static_cast<int>(i);
    }
  }
  return nearest;
}

QImage PlanView::renderWholeRoad(QSize size) {
  PlanTransform whole;
  whole.setViewportSize(size);
  whole.fit(scene_.bounds(), kFitMarginPixels);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setFont(font());
  paintPlan(painter, scene_, whole, marks_);
  return image;
}

void PlanView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  paintPlan(painter, scene_, transform_, marks_);
  paintFocusFrame(painter, *this);
}

void PlanView::resizeEvent(QResizeEvent*) {
  transform_.setViewportSize(size());
  if (followsRoad_) fitToRoad();
}

void PlanView::showEvent(QShowEvent*) {
  transform_.setViewportSize(size());
  if (followsRoad_) fitToRoad();
}

void PlanView::wheelEvent(QWheelEvent* event) {
  const auto factor = wheelZoomFactor(*event);
  if (!factor) return;
  zoomAbout(event->position(), *factor);
  event->accept();
}

void PlanView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pan_.press(event->position());
}

void PlanView::mouseMoveEvent(QMouseEvent* event) {
  const road::PlanePoint world = transform_.toWorld(event->position());
  emit cursorMoved(world.x, world.y);
  const auto shift = pan_.moveTo(event->position());
  if (!shift) return;
  setCursor(Qt::ClosedHandCursor);
  panBy(*shift);
}

void PlanView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const PanGesture::Release released = pan_.release();
  if (released == PanGesture::Release::DragEnd) setCursor(Qt::CrossCursor);
  if (released != PanGesture::Release::Click) return;
  if (const auto stake = stakeAt(event->position(), kPickRadiusPixels)) {
    selectStake(*stake, false);
    emit stakeClicked(*stake);
  }
}

void PlanView::mouseDoubleClickEvent(QMouseEvent*) { fitToRoad(); }

}  // namespace curvestake::roadui
