// The road window's answers: the document's road, heights and measured points on show in the
// tables and both drawings, and the status line saying what they are or why there are none.
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <cmath>

#include "profile/design_heights.h"
#include "road_text/chainage_text.h"
#include "road_window/cross_section_view/cross_section_view.h"
#include "road_window/elided_label.h"
#include "road_window/long_section/section_view.h"
#include "road_window/plan/plan_view.h"
#include "road_window/results/earthwork_model.h"
#include "road_window/results/element_table_model.h"
#include "road_window/results/measured_point_model.h"
#include "road_window/results/stake_table_model.h"
#include "road_window/results/vertical_curve_model.h"
#include "road_window/road_window.h"
#include "road_window/texts/number_text.h"

namespace curvestake::roadui {

namespace {

const char* const kWindowTitle =
    QT_TRANSLATE_NOOP("RoadWindow", "曲桩通 · 道路线形（平面与纵断面）");

const char* const kEmptyTableHint = QT_TRANSLATE_NOOP(
    "RoadWindow", "请输入或粘贴交点表：起点、各交点（JD）、终点，或从“文件”菜单打开设计文件。");

// "5 个交点 · K0+000 — K4+608.642 · 全长 4608.642 m · 255 个桩 · 5 个变坡点".
// An element road counts its elements: "7 个线元 · K0+000 — …".
QString roadSummary(const RoadResult& result, bool byElements) {
  const road::Alignment& alignment = result.alignment;
  const QString parts =
      byElements
          ? QCoreApplication::translate("RoadWindow", "%1 个线元").arg(alignment.elements().size())
          : QCoreApplication::translate("RoadWindow", "%1 个交点").arg(alignment.curves().size());
  QString text =
      QCoreApplication::translate("RoadWindow", "%1  ·  %2 — %3  ·  全长 %4 m  ·  %5 个桩")
          .arg(parts)
          .arg(QString::fromStdString(road::chainageText(alignment.startChainage())),
               QString::fromStdString(road::chainageText(alignment.endChainage())),
               fixedText(alignment.endChainage() - alignment.startChainage(), 3))
          .arg(result.stakes.size());
  if (result.profile)
    text += QCoreApplication::translate("RoadWindow", "  ·  %1 个变坡点")
                .arg(result.profile->curves.size());
  return text;
}

}  // namespace

QString RoadWindow::statusText() const { return statusLabel_->text(); }

void RoadWindow::showTitle() {
  const QString& file = document_->designFileName();
  setWindowTitle(file.isEmpty() ? QStringLiteral("[*]") + tr(kWindowTitle)
                                : QStringLiteral("%1[*] — %2").arg(file, tr(kWindowTitle)));
  if (!file.isEmpty()) setWindowModified(false);
}

void RoadWindow::showResult(const RoadUpdate& update) {
  const RoadDocument& document = *document_;
  const SharedRoadResult& result = document.result();
  const bool heightsStale = document.heightsAreStale();
  // The read-out was of the road before this answer: it waits for the mouse to move again.
  cursorLocation_.reset();
  sectionCursor_.reset();
  cursorLabel_->clear();
  curveModel_->showProfile(document.profile(), heightsStale);
  curveView_->resizeColumnsToContents();  // a row per PVI: cheap to measure
  // Heights from the last good profile, or a greyed road, are not the tables on show: they go
  // into no record.
  stakeWorkbookAction_->setEnabled(document.answersAreCurrent());
  if (!result || !document.resultIsStale()) {
    elementModel_->showResult(result);
    elementView_->resizeColumnsToContents();  // a row per JD: cheap to measure
    const int selected = plan_->selectedStake();
    const int stakeColumns = stakeModel_->columnCount();
    stakeModel_->showResult(result, heightsStale);
    if (stakeModel_->columnCount() != stakeColumns) sizeStakeColumns();
    plan_->showResult(result, update.newRoad && result);
    section_->showResult(result, update.newProfile && result && result->profile);
    section_->setHeightsStale(heightsStale);
    crossSection_->showResult(result);
    earthworkModel_->showResult(result);
    earthworkView_->resizeColumnsToContents();  // a row per surveyed station
    if (result && selected >= 0 && selected < stakeModel_->rowCount()) {
      // Kept quietly: an edit must not pan the drawings away from where the surveyor is looking.
      const QSignalBlocker quiet(stakeView_->selectionModel());
      stakeView_->selectRow(selected);
      section_->selectStake(selected, false);
      if (crossSection_->selectedStake() < 0) crossSection_->selectStake(selected);
    }
  } else {
    elementModel_->setStale(true);
    stakeModel_->setStale(true);
    plan_->setStale(true);
    section_->setStale(true);
    crossSection_->setStale(true);
    earthworkModel_->setStale(true);
  }
  showStatus();
}

void RoadWindow::showStatus() {
  const RoadDocument& document = *document_;
  const auto& road = document.roadProblem();
  const auto& profile = document.profileProblem();
  QString text;
  if (road) {
    text = (document.resultIsStale() ? tr("无法计算（显示上次结果）：%1") : tr("无法计算：%1"))
               .arg(road->message);
  } else if (profile) {
    text = (document.heightsAreStale() ? tr("纵断面无法计算（高程显示上次结果）：%1")
                                       : tr("纵断面无法计算：%1"))
               .arg(profile->message);
  } else if (document.result()) {
    text = roadSummary(*document.result(), document.designMethod() == DesignMethod::Elements);
  } else if (document.designMethod() == DesignMethod::Elements) {
    text = QCoreApplication::translate("RoadWindow",
                                       "请输入或粘贴线元表：每行一个线元，第一行给起点桩号、X、Y "
                                       "和方位角；或从“文件”菜单打开线元表。");
  } else {
    text = tr(kEmptyTableHint);
  }
  statusLabel_->setWarning(road || profile);
  statusLabel_->setText(text);
}

void RoadWindow::showMeasuredPoints() {
  const RoadDocument& document = *document_;
  pointModel_->showPoints(&document.measuredPoints(),
                          !document.result() || document.resultIsStale(),
                          document.heightsAreStale());
  plan_->update();
  section_->update();
  showSelectedPointSection();
}

void RoadWindow::showCursor(double x, double y) {
  QString text = QStringLiteral("X %1  Y %2").arg(fixedText(x, 3), fixedText(y, 3));
  cursorLocation_.reset();
  sectionCursor_.reset();
  // The point under the cursor is placed as a measured point is.
  if (const auto placed = document_->placePoint(x, y)) {
    cursorLocation_ = placed->location;
    const road::Location& at = *cursorLocation_;
    const QString side = at.offset > 0 ? tr("右 ") : (at.offset < 0 ? tr("左 ") : QString());
    text += tr("   %1  偏距 %2%3")
                .arg(QString::fromStdString(road::chainageText(placed->chainage)), side,
                     fixedText(std::abs(at.offset), 3));
    if (at.status == road::LocateStatus::Before) text += tr("  起点之前");
    if (at.status == road::LocateStatus::After) text += tr("  终点之后");
    if (!std::isnan(placed->designZ)) {
      text += tr("  设计高程 ") + fixedText(placed->designZ, 3);
    }
  }
  cursorLabel_->setText(text);
}

void RoadWindow::showSectionCursor(double chainage, double elevation) {
  cursorLocation_.reset();
  const SharedRoadResult& result = document_->result();
  const double design =
      result ? road::designElevation(result->profile.get(), result->crossSlopes, chainage, 0)
             : std::nan("");
  sectionCursor_ = SectionCursor{chainage, elevation, design};
  QString text = QString::fromStdString(road::chainageText(chainage)) + tr("  指针高程 ") +
                 fixedText(elevation, 3);
  if (!std::isnan(design)) text += tr("   设计高程 ") + fixedText(design, 3);
  cursorLabel_->setText(text);
}

void RoadWindow::addTypedPoint() {
  const auto x = readNumber(pointXField_->text());
  const auto y = readNumber(pointYField_->text());
  const bool hasZ = !pointZField_->text().trimmed().isEmpty();
  const auto z = hasZ ? readNumber(pointZField_->text()) : std::nullopt;
  if (!x || !y || (hasZ && !z)) {
    statusLabel_->setText(tr("测点的 X、Y（及填了的 Z）须为数字"));
    return;
  }
  const auto& points = document_->measuredPoints();
  // Return and then the button (or Return twice) ask for one point: it is placed once.
  if (!points.empty() && points.back().x == *x && points.back().y == *y && points.back().z == z) {
    pointView_->selectRow(static_cast<int>(points.size()) - 1);
    return;
  }
  const auto count = points.size();
  if (const auto refused = document_->addMeasuredPoints(
          {{.name = QStringLiteral("P%1").arg(count + 1), .x = *x, .y = *y, .z = z}})) {
    statusLabel_->setWarning(true);
    statusLabel_->setText(tr("测点未加入：%1").arg(*refused));
    return;
  }
  pointView_->scrollToBottom();
}

}  // namespace curvestake::roadui
