// The file menu of the road window: dialogs around the file functions of road_files.h.
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QUndoStack>

#include "alignment_files/design_table_csv.h"
#include "alignment_files/profile_csv.h"
#include "road_window/last_folder.h"
#include "road_window/measured_point_model.h"
#include "road_window/plan_view.h"
#include "road_window/profile_table_reading.h"
#include "road_window/road_files.h"
#include "road_window/road_window.h"
#include "road_window/section_view.h"
#include "road_window/table_commands.h"
#include "road_window/text_table_model.h"
#include "stakebook/road_stake_rows.h"
#include "stakebook/stake_workbook.h"

namespace curvestake::roadui {

namespace {

const QString kDesignFilter = QStringLiteral(
    "设计文件 (*.csv *.txt *.xls *.xml *.landxml);;CSV (*.csv *.txt);;Excel 97-2003 (*.xls);;"
    "LandXML (*.xml *.landxml);;所有文件 (*)");

const QString kProfileFilter = QStringLiteral(
    "纵断面文件 (*.csv *.txt *.xls *.xml *.landxml);;CSV (*.csv *.txt);;Excel 97-2003 (*.xls);;"
    "LandXML (*.xml *.landxml);;所有文件 (*)");

// A picture of the whole road large enough to print on A3 at 150 dpi.
constexpr QSize kPlanPictureSize(2400, 1600);

// The design cell of a table typed in rather than opened.
const QString kUnnamedDesign = QStringLiteral("未命名");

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
    places << QStringLiteral("%1 第 %2–%3 行")
                  .arg(QString::fromUtf16(sheetName(block.sheet).data(),
                                          static_cast<qsizetype>(sheetName(block.sheet).size())))
                  .arg(block.placement.baseRow + 1)
                  .arg(block.placement.nextRowValue - 1);
  }
  return QStringLiteral("已写进 %1：%2")
      .arg(nativePath(workbook), places.join(QStringLiteral("；")));
}

}  // namespace

std::optional<QString> RoadWindow::openDesignFile(const QString& path) {
  auto loaded = loadDesignFile(path);
  if (const auto* failure = std::get_if<QString>(&loaded)) return *failure;
  LoadedDesign& design = std::get<LoadedDesign>(loaded);
  // A new file is a new document: its table cannot be undone into the old one.
  undoStack_->clear();
  jdModel_->replaceAllRows(std::move(design.rows));
  designName_ = QFileInfo(path).completeBaseName();
  designFileName_ = QFileInfo(path).fileName();
  setWindowTitle(
      QStringLiteral("%1[*] — 曲桩通 · 道路线形（平面与纵断面）").arg(QFileInfo(path).fileName()));
  setWindowModified(false);
  fitNextResult_ = true;
  fitSectionNext_ = true;  // the chainages the long section spans have changed as well
  if (design.startChainage) {
    RoadParameters changed = parameters();
    changed.startChainage = *design.startChainage;
    setParameters(changed);  // recomputes
  } else {
    recompute();
  }
  return std::nullopt;
}

std::optional<QString> RoadWindow::openProfileFile(const QString& path) {
  auto loaded = loadProfileFile(path);
  if (const auto* failure = std::get_if<QString>(&loaded)) return *failure;
  LoadedProfile& profile = std::get<LoadedProfile>(loaded);
  // Into the same document as the JD table: one step on the undo stack, not a new start.
  fitSectionNext_ = true;
  undoStack_->push(
      makeReplaceCommand(*profileModel_, std::move(profile.rows),
                         QStringLiteral("打开纵断面 %1").arg(QFileInfo(path).fileName())));
  if (!profile.notes.isEmpty())
    statusBar()->showMessage(profile.notes.join(QStringLiteral("；")), 15000);
  return std::nullopt;
}

void RoadWindow::onNew() {
  // An undoable clearing of both tables, so that a slip of the keys costs nothing.
  designName_.clear();
  designFileName_.clear();
  if (jdModel_->rowCount() + profileModel_->rowCount() == 0) return;
  undoStack_->beginMacro(QStringLiteral("新建"));
  if (jdModel_->rowCount() > 0) {
    undoStack_->push(new RemoveRowsCommand<JdRow>(*jdModel_, 0, jdModel_->rowCount()));
  }
  if (profileModel_->rowCount() > 0) {
    undoStack_->push(
        new RemoveRowsCommand<ProfileRow>(*profileModel_, 0, profileModel_->rowCount()));
  }
  undoStack_->endMacro();
}

void RoadWindow::onOpen() {
  const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("打开设计文件"),
                                                    lastFolder(), kDesignFilter);
  if (path.isEmpty()) return;
  rememberFolderOf(path);
  if (const auto failure = openDesignFile(path)) {
    QMessageBox::warning(this, QStringLiteral("无法打开"), *failure);
  }
}

void RoadWindow::onOpenProfile() {
  const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("打开纵断面文件"),
                                                    lastFolder(), kProfileFilter);
  if (path.isEmpty()) return;
  rememberFolderOf(path);
  if (const auto failure = openProfileFile(path)) {
    QMessageBox::warning(this, QStringLiteral("无法打开"), *failure);
  }
}

void RoadWindow::onSaveTable() {
  auto read = readJdRows(jdModel_->rows());
  if (const auto* problem = std::get_if<TableProblem>(&read)) {
    QMessageBox::warning(this, QStringLiteral("无法保存"), problem->message);
    return;
  }
  const QString path = askSavePath(QStringLiteral("保存交点表"), QStringLiteral(".csv"),
                                   QStringLiteral("CSV (*.csv)"));
  if (path.isEmpty()) return;
  const auto failure = saveFile(path, road::writeDesignTableCsv(std::get<road::DesignTable>(read)));
  reportFileResult(failure, path);
  if (!failure) undoStack_->setClean();
}

// The profile table shares the undo history with the JD table, whose file is a different one:
// saving the profile leaves the history's clean state to the JD table.
void RoadWindow::onSaveProfile() {
  auto read = readProfileRows(profileModel_->rows());
  if (const auto* problem = std::get_if<TableProblem>(&read)) {
    QMessageBox::warning(this, QStringLiteral("无法保存"), problem->message);
    return;
  }
  const QString path = askSavePath(QStringLiteral("保存变坡点表"), QStringLiteral("-profile.csv"),
                                   QStringLiteral("CSV (*.csv)"));
  if (path.isEmpty()) return;
  reportFileResult(saveFile(path, road::writeProfileCsv(std::get<road::ProfileTable>(read))), path);
}

void RoadWindow::onOpenPoints() {
  const QString path =
      QFileDialog::getOpenFileName(this, QStringLiteral("打开测点文件"), lastFolder(),
                                   QStringLiteral("测点 (*.csv *.txt);;所有文件 (*)"));
  if (path.isEmpty()) return;
  rememberFolderOf(path);
  auto loaded = loadMeasuredPoints(path);
  if (const auto* failure = std::get_if<QString>(&loaded)) {
    QMessageBox::warning(this, QStringLiteral("无法打开"), *failure);
    return;
  }
  pointModel_->addPoints(std::get<std::vector<MeasuredPointRow>>(std::move(loaded)));
  plan_->update();
  section_->update();
}

void RoadWindow::onExport(int kind) {
  if (!result_ || stale_) {
    QMessageBox::information(this, QStringLiteral("无法导出"),
                             QStringLiteral("交点表目前无法计算，请先改正状态栏所指的单元格。"));
    return;
  }
  struct Target {
    const char16_t* caption;
    const char16_t* suffix;
    const char16_t* filter;
  };
  static constexpr Target kTargets[] = {
      {u"导出控制器坐标", u"-stakes.csv", u"CSV (*.csv)"},
      {u"导出 LandXML", u".xml", u"LandXML (*.xml)"},
      {u"导出平面图", u"-plan.svg", u"SVG (*.svg)"},
  };
  const Target& target = kTargets[kind];
  const QString path =
      askSavePath(QString::fromUtf16(target.caption), QString::fromUtf16(target.suffix),
                  QString::fromUtf16(target.filter));
  if (path.isEmpty()) return;
  reportFileResult(
      saveFile(path, exportBytes(static_cast<ExportKind>(kind), *result_, designName_)), path);
}

void RoadWindow::onExportPng() {
  if (!result_) return;
  const QString path = askSavePath(QStringLiteral("导出平面图"), QStringLiteral("-plan.png"),
                                   QStringLiteral("PNG (*.png)"));
  if (path.isEmpty()) return;
  const QImage image = plan_->renderWholeRoad(kPlanPictureSize);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  reportFileResult(saveFile(path, bytes.toStdString()), path);
}

void RoadWindow::onWriteStakeWorkbook() {
  // A greyed road or greyed heights are not the tables on show (the action is disabled then).
  if (!result_ || stale_ || heightsStale_) return;
  const road::StakeOptions options = stakeOptionsOf(result_->parameters);
  const QString design = designFileName_.isEmpty() ? kUnnamedDesign : designFileName_;
  const RoadExportResult written =
      exportRoadStakes(stakeWorkbookFile_,
                       roadExportParameters(design.toStdU16String(), result_->alignment, options),
                       result_->stakes, result_->elevations);
  if (written.failure) {
    QMessageBox::warning(
        this, QStringLiteral("桩位未写进电子表格"),
        QStringLiteral("道路的逐桩坐标没有写进电子表格，文件未改动。\n\n文件：%1\n原因：%2")
            .arg(nativePath(written.failure->file),
                 QString::fromStdU16String(written.failure->reason)));
    return;
  }
  statusBar()->showMessage(writtenBlocksText(stakeWorkbookFile_, written.blocks), 15000);
}

QString RoadWindow::askSavePath(const QString& caption, const QString& suggestedSuffix,
                                const QString& filter) {
  const QString name =
      (designName_.isEmpty() ? QStringLiteral("road") : designName_) + suggestedSuffix;
  const QString path =
      QFileDialog::getSaveFileName(this, caption, lastFolder() + QLatin1Char('/') + name, filter);
  if (!path.isEmpty()) rememberFolderOf(path);
  return path;
}

void RoadWindow::reportFileResult(const std::optional<QString>& failure, const QString& path) {
  if (failure) {
    QMessageBox::warning(this, QStringLiteral("无法写入"),
                         *failure + QStringLiteral("\n原有文件未改动。"));
    return;
  }
  statusBar()->showMessage(QStringLiteral("已写入 %1").arg(QDir::toNativeSeparators(path)), 8000);
}

}  // namespace curvestake::roadui
