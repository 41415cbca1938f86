/*
 * Shows the long section of a shared road result and lets the user zoom, pan and pick stakes on
 * it. The widget keeps a SectionTransform and a SectionMarks and hands both to paintSection on
 * each paint. While followsProfile_ is set, a new result, a resize, a show or a new exaggeration
 * choice refits the transform to the whole profile. Zooming, panning and bringing a stake into
 * view clear that flag, and a double click sets it again. A left-button release that pan_ reports
 * as a click selects the nearest stake and emits stakeClicked.
 */
#include "road_window/long_section/section_view.h"

#include <QActionGroup>
#include <QFontMetricsF>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace curvestake::roadui {

namespace {

// A click picks a stake only if its tick lies within this many pixels horizontally of the cursor.
constexpr double kPickRadiusPixels = 6;

}  // namespace

SectionView::SectionView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // Qt skips erasing the background before each paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
  setMinimumSize(200, 120);
  // The viewport gets its size here, before any fit; resize and show events set it again.
  transform_.setViewportSize(size());
}

void SectionView::showResult(SharedRoadResult result, bool newProfile) {
  result_ = std::move(result);
  marks_.stale = false;
  const auto stakeCount = result_ ? static_cast<int>(result_->stakes.size()) : 0;
  // An index still below the new stake count is kept as it is, even if the stakes changed.
  if (marks_.selectedStake >= stakeCount) marks_.selectedStake = -1;
  if (newProfile || followsProfile_) fitToProfile();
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
  // Indices past the end become -1; an index below zero is stored unchanged but never brought into
  // view.
  if (index >= stakeCount) index = -1;
  marks_.selectedStake = index;
  if (index >= 0 && bringIntoView) {
    const double chainage = result_->stakes[static_cast<std::size_t>(index)].chainage;
    const double x = transform_.screenX(chainage);
    const SectionMargins margins = sectionMargins(QFontMetricsF(font()), result_.get());
    // With width 800 and margins of 60 left and 20 right, the view recentres when x < 80 or x >
    // 760. Clearing followsProfile_ keeps a later resize from refitting the stake away.
    if (x < margins.left + 20 || x > width() - margins.right - 20) {
      transform_.centreOnChainage(chainage);
      followsProfile_ = false;
    }
  }
  update();
}

namespace {

// `transform` fitted to `result` in its viewport: the margins the labels need, though in a low
// view they leave the profile at least half the height.
void fitTransform(SectionTransform& transform, const RoadResult& result,
                  const QFontMetricsF& metrics, std::optional<double> exaggeration) {
  const double height = transform.viewportSize().height();
  const SectionMargins axes = sectionMargins(metrics, &result);
  SectionMargins margins = sectionFitMargins(metrics, &result);
  // For example, with height 200, axis margins 10/40 and fit margins 50/90: labelRoom 90 and
  // mostLabelRoom 50 give shrink 0.556, so top 32.2 and bottom 67.8, which together are half the
  // height. If the axes alone take half the height or more, the margins fall back to the axes'.
  const double labelRoom = margins.top + margins.bottom - axes.top - axes.bottom;
  const double mostLabelRoom = std::max(0.0, 0.5 * height - axes.top - axes.bottom);
  if (labelRoom > mostLabelRoom) {
    const double shrink = mostLabelRoom / labelRoom;
    margins.top = axes.top + (margins.top - axes.top) * shrink;
    margins.bottom = axes.bottom + (margins.bottom - axes.bottom) * shrink;
  }
  transform.fit(sectionBounds(result), margins, exaggeration);
}

}  // namespace

void SectionView::setChosenExaggeration(std::optional<double> exaggeration) {
  chosenExaggeration_ = exaggeration;
  if (followsProfile_) {
    fitToProfile();
    return;
  }
  // Zoomed in: the middle of the view keeps its elevation.
  transform_.setExaggeration(exaggeration ? *exaggeration : transform_.exaggeration(),
                             0.5 * height());
  update();
}

QMenu* SectionView::createExaggerationMenu(QWidget* parent) {
  auto* menu = new QMenu(tr("竖向放大"), parent);
  menu->setObjectName(QStringLiteral("exaggerationMenu"));
  auto* choices = new QActionGroup(menu);
  const auto add = [&](const QString& text, std::optional<double> exaggeration) {
    QAction* action = menu->addAction(text);
    action->setCheckable(true);
    // The group makes the checked item exclusive, so it tracks the current choice.
    action->setChecked(exaggeration == chosenExaggeration_);
    choices->addAction(action);
    connect(action, &QAction::triggered, this,
            [this, exaggeration] { setChosenExaggeration(exaggeration); });
  };
  add(tr("自动（适合窗口）"), std::nullopt);
  menu->addSeparator();
  for (const int exaggeration : {1, 2, 5, 10, 20, 50, 100, 200, 500}) {
    add(tr("%1 倍").arg(exaggeration), exaggeration);
  }
  return menu;
}

QImage SectionView::renderWholeProfile(QSize size) const {
  // A separate transform leaves the view's own zoom and pan untouched. Without a result it stays
  // unfitted, and paintSection draws its prompt.
  SectionTransform whole;
  whole.setViewportSize(size);
  if (result_) fitTransform(whole, *result_, QFontMetricsF(font()), chosenExaggeration_);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setFont(font());
  SectionMarks marks = marks_;
  // The exported image never shows the selection.
  marks.selectedStake = -1;
  paintSection(painter, result_.get(), whole, marks);
  return image;
}

void SectionView::fitToProfile() {
  transform_.setViewportSize(size());
  if (result_) {
    fitTransform(transform_, *result_, QFontMetricsF(font()), chosenExaggeration_);
  }
  followsProfile_ = true;
  update();
}

void SectionView::zoomAbout(QPointF screen, double factor) {
  transform_.zoomAbout(screen, factor);
  followsProfile_ = false;
  update();
}

void SectionView::panBy(QPointF screenDelta) {
  transform_.panBy(screenDelta);
  followsProfile_ = false;
  update();
}

std::optional<int> SectionView::stakeAt(QPointF screen, double radiusPixels) const {
  if (!result_) return std::nullopt;
  // Stakes are in chainage order: the two around the cursor's chainage are the candidates.
  const auto& stakes = result_->stakes;
  // Stakes at 0, 20 and 40 with the cursor at 27 make `after` the one at 40, so 20 and 40 are
  // compared. Past the end only the last stake is tried, and at the start only the first. A tie
  // goes to the later stake.
  const double chainage = transform_.toWorld(screen).chainage;
  const auto after =
      std::lower_bound(stakes.begin(), stakes.end(), chainage,
                       [](const road::Stake& stake, double c) { return stake.chainage < c; });
  std::optional<int> nearest;
  // Starting at the radius means nothing farther away is returned.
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
  paintFocusFrame(painter, *this);
}

void SectionView::resizeEvent(QResizeEvent*) {
  transform_.setViewportSize(size());
  // When not following, only the viewport changes; the left chainage and top elevation stay.
  if (followsProfile_) fitToProfile();
}

void SectionView::showEvent(QShowEvent*) {
  transform_.setViewportSize(size());
  if (followsProfile_) fitToProfile();
}

void SectionView::wheelEvent(QWheelEvent* event) {
  const auto factor = wheelZoomFactor(*event);
  if (!factor) return;
  zoomAbout(event->position(), *factor);
  event->accept();
}

void SectionView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pan_.press(event->position());
}

void SectionView::mouseMoveEvent(QMouseEvent* event) {
  // Mouse tracking sends this on every move, with or without a button held.
  const SectionPoint under = transform_.toWorld(event->position());
  emit cursorMoved(under.chainage, under.elevation);
  const auto shift = pan_.moveTo(event->position());
  // Motion for which pan_ returns no shift does not pan.
  if (!shift) return;
  setCursor(Qt::ClosedHandCursor);
  panBy(*shift);
}

void SectionView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const PanGesture::Release released = pan_.release();
  if (released == PanGesture::Release::DragEnd) setCursor(Qt::CrossCursor);
  // A drag or any other release ends here without selecting.
  if (released != PanGesture::Release::Click) return;
  if (const auto stake = stakeAt(event->position(), kPickRadiusPixels)) {
    // A click does not move the view.
    selectStake(*stake, false);
    emit stakeClicked(*stake);
  }
}

void SectionView::mouseDoubleClickEvent(QMouseEvent*) { fitToProfile(); }

}  // namespace curvestake::roadui
