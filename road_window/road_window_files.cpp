// The file menu of the road window: dialogs around the file functions of road_files.h.
#include <QBuffer>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QUndoStack>

#include "alignment_files/design_table_csv.h"
#include "alignment_files/profile_csv.h"
#include "road_window/document/road_files.h"
#include "road_window/last_folder.h"
#include "road_window/long_section/section_view.h"
#include "road_window/plan/plan_view.h"
#include "road_window/road_window.h"
#include "road_window/tables/jd_table_reading.h"
#include "road_window/tables/profile_table_reading.h"
#include "road_window/tables/text_table_model.h"
#include "stakebook/road_stake_rows.h"
#include "stakebook/stake_workbook.h"

namespace curvestake::roadui {

namespace {

const char* const kDesignFilter = QT_TRANSLATE_NOOP(
    "RoadWindow",
    "设计文件 (*.csv *.txt *.xls *.xml *.landxml);;CSV (*.csv *.txt);;Excel 97-2003 (*.xls);;"
    "LandXML (*.xml *.landxml);;所有文件 (*)");

const char* const kProfileFilter = QT_TRANSLATE_NOOP(
    "RoadWindow",
    "纵断面文件 (*.csv *.txt *.xls *.xml *.landxml);;CSV (*.csv *.txt);;Excel 97-2003 (*.xls);;"
    "LandXML (*.xml *.landxml);;所有文件 (*)");

// A picture of the whole road large enough to print on A3 at 150 dpi.
constexpr QSize kPlanPictureSize(2400, 1600);
// A long section as long as the plan is wide, a third as high.
constexpr QSize kSectionPictureSize(2400, 900);

// The design cell of a table typed in rather than opened.
// Translated when asked: the translation is loaded after static initialisation.
QString unnamedDesign() { return QCoreApplication::translate("RoadWindow", "未命名"); }

QString nativePath(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(QString::fromStdU16String(path.u16string()));
}

std::u16string_view sheetName(RoadSheet sheet) {
  switch (sheet) {
    case RoadSheet::StraightLine:
      return kStraightLineSheet;
    case RoadSheet::TransitionCurve:
      return kTransitionCurveSheet;
    default:
      return kCircularCurveSheet;
  }
}

// "已写进 …/里程坐标数据.xls：直线里程坐标数据 第 2–60 行；…": a block's title is at its base
// row + 1, and its last stake just above the row the sheet's next-row cell now names.
QString writtenBlocksText(const std::filesystem::path& workbook,
                          const std::vector<RoadBlockPlacement>& blocks) {
  QStringList places;
  for (const RoadBlockPlacement& block : blocks) {
    places << QCoreApplication::translate("RoadWindow", "%1 第 %2–%3 行")
                  .arg(QString::fromUtf16(sheetName(block.sheet).data(),
                                          static_cast<qsizetype>(sheetName(block.sheet).size())))
                  .arg(block.placement.baseRow + 1)
                  .arg(block.placement.nextRowValue - 1);
  }
  return QCoreApplication::translate("RoadWindow", "已写进 %1：%2")
      .arg(nativePath(workbook), places.join(QCoreApplication::translate("RoadWindow", "；")));
}

struct ExportTarget {
  QString caption;
  QString suffix;
  QString filter;
};

ExportTarget exportTarget(ExportKind kind) {
  switch (kind) {
    case ExportKind::ControllerCsv:
      return {QCoreApplication::translate("RoadWindow", "导出控制器坐标"),
              QStringLiteral("-stakes.csv"), QStringLiteral("CSV (*.csv)")};
    case ExportKind::LandXml:
      return {QCoreApplication::translate("RoadWindow", "导出 LandXML"), QStringLiteral(".xml"),
              QStringLiteral("LandXML (*.xml)")};
    case ExportKind::PlanSvg:
      return {QCoreApplication::translate("RoadWindow", "导出平面图"), QStringLiteral("-plan.svg"),
              QStringLiteral("SVG (*.svg)")};
    case ExportKind::ElementCsv:
      return {QCoreApplication::translate("RoadWindow", "导出线元表"),
              QStringLiteral("-elements.csv"), QStringLiteral("CSV (*.csv)")};
  }
  return {};
}

}  // namespace

// The design file's name without its extension, as exported files are named after it; empty for
// a table typed in.
QString RoadWindow::designName() const {
  return QFileInfo(document_->designFileName()).completeBaseName();
}

// A changed design is saved, left unsaved or kept on show, as the surveyor answers, before a new
// one or the end of the window sets it aside.
bool RoadWindow::maySetDesignAside() {
  const bool nothingTyped =
      document_->jdTable().rowCount() == 0 && document_->profileTable().rowCount() == 0;
  if (document_->undoStack().isClean() || nothingTyped) return true;
  const QString file = document_->designFileName();
  QMessageBox ask(
      QMessageBox::Question, QCoreApplication::translate("RoadWindow", "保存修改"),
      file.isEmpty()
          ? QCoreApplication::translate("RoadWindow", "交点表或变坡点表已修改，是否保存？")
          : QCoreApplication::translate("RoadWindow", "“%1”已修改，是否保存？").arg(file),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  ask.setObjectName(QStringLiteral("saveChangesQuestion"));
  ask.button(QMessageBox::Save)->setText(QCoreApplication::translate("RoadWindow", "保存"));
  ask.button(QMessageBox::Discard)->setText(QCoreApplication::translate("RoadWindow", "不保存"));
  ask.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("RoadWindow", "取消"));
  ask.setDefaultButton(QMessageBox::Save);
  switch (ask.exec()) {
    case QMessageBox::Discard:
      return true;
    case QMessageBox::Save:
      // Both tables are the design; a save refused or not done keeps it on show.
      return saveJdTable() && (document_->profileTable().rowCount() == 0 || saveProfileTable());
    default:
      return false;
  }
}

void RoadWindow::onNew() {
  if (!maySetDesignAside()) return;
  // An undoable clearing of both tables, so that a slip of the keys costs nothing.
  document_->clearTables();
}

void RoadWindow::closeEvent(QCloseEvent* event) {
  if (maySetDesignAside()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void RoadWindow::onOpen() {
  // The table opened replaces the one on show for good (no undo into it).
  if (!maySetDesignAside()) return;
  const QString path =
      QFileDialog::getOpenFileName(this, tr("打开设计文件"), lastFolder(), tr(kDesignFilter));
  if (path.isEmpty()) return;
  rememberFolderOf(path);
  if (const auto failure = document_->openDesignFile(path)) {
    QMessageBox::warning(this, tr("无法打开"), *failure);
  }
}

void RoadWindow::onOpenProfile() {
  const QString path =
      QFileDialog::getOpenFileName(this, tr("打开纵断面文件"), lastFolder(), tr(kProfileFilter));
  if (path.isEmpty()) return;
  rememberFolderOf(path);
  if (const auto failure = document_->openProfileFile(path)) {
    QMessageBox::warning(this, tr("无法打开"), *failure);
  }
}

void RoadWindow::onSaveTable() { saveJdTable(); }

bool RoadWindow::saveJdTable() {
  auto read = readJdRows(document_->jdTable().rows());
  if (const auto* problem = std::get_if<TableProblem>(&read)) {
    QMessageBox::warning(this, tr("无法保存"), problem->message);
    return false;
  }
  const QString path =
      askSavePath(tr("保存交点表"), QStringLiteral(".csv"), QStringLiteral("CSV (*.csv)"));
  if (path.isEmpty()) return false;
  const auto failure = saveFile(path, road::writeDesignTableCsv(std::get<road::DesignTable>(read)));
  reportFileResult(failure, path);
  if (!failure) document_->undoStack().setClean();
  return !failure;
}

// The profile table shares the undo history with the JD table, whose file is a different one:
// saving the profile leaves the history's clean state to the JD table.
void RoadWindow::onSaveProfile() { saveProfileTable(); }

bool RoadWindow::saveProfileTable() {
  auto read = readProfileRows(document_->profileTable().rows());
  if (const auto* problem = std::get_if<TableProblem>(&read)) {
    QMessageBox::warning(this, tr("无法保存"), problem->message);
    return false;
  }
  const QString path = askSavePath(tr("保存变坡点表"), QStringLiteral("-profile.csv"),
                                   QStringLiteral("CSV (*.csv)"));
  if (path.isEmpty()) return false;
  const auto failure = saveFile(path, road::writeProfileCsv(std::get<road::ProfileTable>(read)));
  reportFileResult(failure, path);
  return !failure;
}

void RoadWindow::onOpenPoints() {
  const QString path = QFileDialog::getOpenFileName(this, tr("打开测点文件"), lastFolder(),
                                                    tr("测点 (*.csv *.txt);;所有文件 (*)"));
  if (path.isEmpty()) return;
  rememberFolderOf(path);
  auto loaded = loadMeasuredPoints(path);
  if (const auto* failure = std::get_if<QString>(&loaded)) {
    QMessageBox::warning(this, tr("无法打开"), *failure);
    return;
  }
  if (const auto refused = document_->addMeasuredPoints(
          std::get<std::vector<MeasuredPointRow>>(std::move(loaded)))) {
    QMessageBox::warning(
        this, tr("无法加入测点"),
        tr("%1：%2\n文件中的测点都未加入。").arg(QFileInfo(path).fileName(), *refused));
  }
}

void RoadWindow::onExport(ExportKind kind) {
  const SharedRoadResult& result = document_->result();
  if (!result || document_->resultIsStale()) {
    QMessageBox::information(this, tr("无法导出"),
                             document_->designMethod() == DesignMethod::Elements
                                 ? tr("线元表目前无法计算，请先改正状态栏所指的单元格。")
                                 : tr("交点表目前无法计算，请先改正状态栏所指的单元格。"));
    return;
  }
  const ExportTarget target = exportTarget(kind);
  const QString path = askSavePath(target.caption, target.suffix, target.filter);
  if (path.isEmpty()) return;
  reportFileResult(saveFile(path, exportBytes(kind, *result, designName())), path);
}

void RoadWindow::onExportElements() { onExport(ExportKind::ElementCsv); }

void RoadWindow::onExportPng() {
  if (!document_->result()) return;
  const QString path =
      askSavePath(tr("导出平面图"), QStringLiteral("-plan.png"), QStringLiteral("PNG (*.png)"));
  if (path.isEmpty()) return;
  const QImage image = plan_->renderWholeRoad(kPlanPictureSize);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  reportFileResult(saveFile(path, bytes.toStdString()), path);
}

// The long section as on show, but all of it: an SVG from the drawing the files share, or a
// picture of the window's own.
void RoadWindow::onExportSection() {
  const SharedRoadResult& result = document_->result();
  if (!result || !result->profile) {
    QMessageBox::information(
        this, QCoreApplication::translate("RoadWindow", "无法导出"),
        QCoreApplication::translate("RoadWindow", "还没有纵断面：请先输入或打开变坡点表。"));
    return;
  }
  const QString path =
      askSavePath(QCoreApplication::translate("RoadWindow", "导出纵断面图"),
                  QStringLiteral("-profile.svg"), QStringLiteral("SVG (*.svg);;PNG (*.png)"));
  if (path.isEmpty()) return;
  if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    section_->renderWholeProfile(kSectionPictureSize).save(&buffer, "PNG");
    reportFileResult(saveFile(path, bytes.toStdString()), path);
    return;
  }
  reportFileResult(saveFile(path, sectionSvgBytes(*result, document_->measuredPoints(),
                                                  section_->chosenExaggeration())),
                   path);
}

// The CASS points carry the heights, so they wait, as the stake workbook does, for heights that
// are the typed profile's; the plans need only the road.
void RoadWindow::onExportWindowFile(WindowFile kind) {
  const bool cass = kind == WindowFile::CassPoints;
  const SharedRoadResult& result = document_->result();
  if (!result || document_->resultIsStale() || (cass && !document_->answersAreCurrent())) {
    QMessageBox::information(this, tr("无法导出"),
                             result && !document_->resultIsStale()
                                 ? tr("变坡点表目前无法计算，请先改正状态栏所指的单元格。")
                                 : tr("交点表目前无法计算，请先改正状态栏所指的单元格。"));
    return;
  }
  QString path;
  switch (kind) {
    case WindowFile::PlanSvg:
      path =
          askSavePath(tr("导出平面图"), QStringLiteral("-plan.svg"), QStringLiteral("SVG (*.svg)"));
      break;
    case WindowFile::PlanDxf:
      path = askSavePath(tr("导出平面图 DXF"), QStringLiteral("-plan.dxf"),
                         QStringLiteral("DXF (*.dxf)"));
      break;
    case WindowFile::CassPoints:
      path = askSavePath(tr("导出 CASS 坐标数据"), QStringLiteral("-stakes.dat"),
                         tr("CASS 坐标数据 (*.dat)"));
      break;
  }
  if (path.isEmpty()) return;
  reportFileResult(
      saveFile(path, windowFileBytes(kind, *result, document_->measuredPoints(), designName())),
      path);
}

void RoadWindow::onWriteStakeWorkbook() {
  // A greyed road or greyed heights are not the tables on show (the action is disabled then).
  if (!document_->answersAreCurrent()) return;
  const RoadResult& result = *document_->result();
  const road::StakeOptions options = stakeOptionsOf(result.parameters);
  const QString& file = document_->designFileName();
  const QString design = file.isEmpty() ? unnamedDesign() : file;
  const RoadExportResult written = exportRoadStakes(
      stakeWorkbookFile_, roadExportParameters(design.toStdU16String(), result.alignment, options),
      result.stakes, result.elevations);
  if (written.failure) {
    QMessageBox::warning(this, tr("桩位未写进电子表格"),
                         tr("道路的逐桩坐标没有写进电子表格，文件未改动。\n\n文件：%1\n原因：%2")
                             .arg(nativePath(written.failure->file),
                                  QString::fromStdU16String(written.failure->reason)));
    return;
  }
  statusBar()->showMessage(writtenBlocksText(stakeWorkbookFile_, written.blocks), 15000);
}

QString RoadWindow::askSavePath(const QString& caption, const QString& suggestedSuffix,
                                const QString& filter) {
  const QString base = designName();
  const QString name = (base.isEmpty() ? QStringLiteral("road") : base) + suggestedSuffix;
  const QString path =
      QFileDialog::getSaveFileName(this, caption, lastFolder() + QLatin1Char('/') + name, filter);
  if (!path.isEmpty()) rememberFolderOf(path);
  return path;
}

void RoadWindow::reportFileResult(const std::optional<QString>& failure, const QString& path) {
  if (failure) {
    QMessageBox::warning(this, tr("无法写入"), *failure + tr("\n原有文件未改动。"));
    return;
  }
  statusBar()->showMessage(tr("已写入 %1").arg(QDir::toNativeSeparators(path)), 8000);
}

}  // namespace curvestake::roadui
