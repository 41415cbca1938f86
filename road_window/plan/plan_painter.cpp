#include "road_window/plan/plan_painter.h"

#include <QCoreApplication>
#include <QPainter>

#include "drawing/furniture.h"
#include "road_window/drawing/display_list_painter.h"

namespace curvestake::roadui {

namespace {

// The drawing's frame for the transform's view: the same scale, the same world point in the
// middle.
drawing::Frame frameOf(const PlanTransform& transform) {
  drawing::Frame frame;
  frame.axes = drawing::Axes::NorthEast;
  frame.pxPerMetre = transform.pixelsPerMetre();
  frame.width = transform.viewportSize().width();
  frame.height = transform.viewportSize().height();
  frame.left = transform.centre().y - frame.width / 2 * transform.metresPerPixel();
  frame.top = transform.centre().x + frame.height / 2 * transform.metresPerPixel();
  return frame;
}

// The plan's own words in the window's language.
drawing::PlanTexts planTexts() {
  drawing::PlanTexts texts;
  texts.straight = QCoreApplication::translate("PlanView", "直线").toStdString();
  texts.transition = QCoreApplication::translate("PlanView", "缓和曲线").toStdString();
  texts.arc = QCoreApplication::translate("PlanView", "圆曲线").toStdString();
  texts.north = QCoreApplication::translate("PlanView", "北 N").toStdString();
  return texts;
}

}  // namespace

void paintPlan(QPainter& painter, const PlanScene& scene, const PlanTransform& transform,
               const PlanMarks& marks) {
  const drawing::Frame frame = frameOf(transform);
  const QtTextMeasure measure(painter.font());
  const drawing::PlanTexts texts = planTexts();
  if (!scene.result()) {
    drawing::DisplayList furniture;
    drawing::appendNorthArrow(furniture, frame.view(), texts.north);
    drawing::appendScaleBar(furniture, frame.view(), frame.pxPerMetre);
    paintDisplayList(painter, furniture, frame, measure);
    return;
  }
  std::vector<drawing::NamedPoint> measured;
  if (marks.measuredPoints) {
    measured.reserve(marks.measuredPoints->size());
    for (const MeasuredPointRow& point : *marks.measuredPoints) {
      measured.push_back({point.name.toStdString(), point.x, point.y});
    }
  }
  drawing::PlanRoad road = scene.planRoad();
  road.measuredPoints = measured;
  drawing::PlanLook look;
  look.texts = texts;
  look.stale = marks.stale;
  look.selectedStake = marks.selectedStake;
  // A road given element by element has no JDs to tell its curves by: its elements say R and A.
  look.elementData = road.tangentPoints.empty();
  paintDisplayList(painter, drawing::planDrawing(road, look, frame, measure), frame, measure);
}

}  // namespace curvestake::roadui
