// The road window's cross-section: its tab beside the JD and profile tables, the files of the
// template, the superelevation table, the side slopes and the ground sections, the section
// through a measured point, and the 边坡放样 tab with the section through its selected point.
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>

#include "road_window/cross_section_view/cross_section_view.h"
#include "road_window/last_folder.h"
#include "road_window/road_window.h"
#include "road_window/section_tab.h"
#include "road_window/slope_stake_tab.h"
#include "road_window/tables/typed_table_view.h"

namespace curvestake::roadui {

namespace {}  // namespace

QWidget* RoadWindow::createSectionTabs(QWidget* alignmentTables) {
  editorTabs_ = new QTabWidget(this);
  editorTabs_->setObjectName(QStringLiteral("editorTabs"));
  editorTabs_->addTab(alignmentTables, QCoreApplication::translate("RoadWindow", "平面与纵断面"));
  sectionTab_ = new SectionTab(*document_, editorTabs_);
  sectionTab_->setObjectName(QStringLiteral("sectionTab"));
  for (TypedTableView* view : {&sectionTab_->templateView(), &sectionTab_->superelevationView()}) {
    view->addActions({copyAction_, pasteAction_, insertRowAction_, removeRowsAction_});
  }
  editorTabs_->addTab(sectionTab_, QCoreApplication::translate("RoadWindow", "横断面"));
  return editorTabs_;
}

void RoadWindow::onOpenSectionFile(SectionFile kind) {
  struct Choice {
    const char* caption;
    std::optional<QString> (RoadDocument::*open)(const QString&);
  };
  static constexpr Choice kChoices[] = {
      {QT_TRANSLATE_NOOP("RoadWindow", "打开横断面模板"), &RoadDocument::openTemplateFile},
      {QT_TRANSLATE_NOOP("RoadWindow", "打开超高加宽表"), &RoadDocument::openSuperelevationFile},
      {QT_TRANSLATE_NOOP("RoadWindow", "打开边坡表"), &RoadDocument::openSideSlopesFile},
      {QT_TRANSLATE_NOOP("RoadWindow", "打开地面线（横断面测量）"), &RoadDocument::openGroundFile},
  };
  const Choice& choice = kChoices[static_cast<int>(kind)];
  const QString path = QFileDialog::getOpenFileName(
      this, tr(choice.caption), lastFolder(),
      QCoreApplication::translate("RoadWindow", "表格 (*.csv *.txt *.xls);;所有文件 (*)"));
  if (path.isEmpty()) return;
  rememberFolderOf(path);
  if (const auto failure = (document_->*choice.open)(path)) {
    QMessageBox::warning(this, QCoreApplication::translate("RoadWindow", "无法打开"), *failure);
    return;
  }
  if (kind == SectionFile::Template || kind == SectionFile::Superelevation) {
    editorTabs_->setCurrentWidget(sectionTab_);
  }
}

// The section through the measured point selected in its table; the selected stake's without.
void RoadWindow::showSelectedPointSection() {
  const QModelIndex current = pointView_->currentIndex();
  const auto& points = document_->measuredPoints();
  if (!current.isValid() || current.row() >= static_cast<int>(points.size())) {
    if (crossSection_->scene() && crossSection_->scene()->point) crossSection_->showPoint({});
    return;
  }
  crossSection_->showPoint(points[static_cast<std::size_t>(current.row())]);
}

QWidget* RoadWindow::createSlopeStakeTab() {
  slopeStakeTab_ = new SlopeStakeTab(*document_, this);
  slopeStakeTab_->setObjectName(QStringLiteral("slopeStakeTab"));
  slopeStakeTab_->answerView().addAction(copyAction_);
  connect(slopeStakeTab_, &SlopeStakeTab::answerSelected, this, &RoadWindow::showSlopeStakeSection);
  // New answers (the road edited) redraw the one on show; they do not take the view from a stake.
  connect(document_, &RoadDocument::slopeStakesChanged, this, [this] {
    if (crossSection_->showsSlopeStake()) showSlopeStakeSection(slopeStakeTab_->selectedRow());
  });
  return slopeStakeTab_;
}

// The section through the slope stake selected in its tab, with its answer drawn.
void RoadWindow::showSlopeStakeSection(int row) {
  const auto& points = document_->slopeStakePoints();
  if (row < 0 || row >= static_cast<int>(points.size())) {
    if (crossSection_->showsSlopeStake()) crossSection_->showSlopeStake({});
    return;
  }
  crossSection_->showSlopeStake(points[static_cast<std::size_t>(row)], row);
}

}  // namespace curvestake::roadui
