#pragma once

#include <QMainWindow>
#include <filesystem>
#include <optional>

#include "alignment/alignment.h"
#include "road_window/road_result.h"

class QAction;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class QUndoStack;

namespace curvestake::roadui {

class ElementTableModel;
class JdTableModel;
class MeasuredPointModel;
class PlanView;
class StakeTableModel;

// The road window: the JD table and the stake parameters on the left, the plan above the
// element, stake and measured-point tables on the right. Every edit recomputes the road at
// once; a table that cannot be built keeps the last good road on show, greyed, and the status
// line says why.
class RoadWindow : public QMainWindow {
 public:
  explicit RoadWindow(QWidget* parent = nullptr);
  ~RoadWindow() override;

  // Replaces the table with a file's; a failure leaves everything as it was, and the answer
  // says which file and why.
  std::optional<QString> openDesignFile(const QString& path);

  JdTableModel& jdModel() { return *jdModel_; }
  QUndoStack& undoStack() { return *undoStack_; }
  PlanView& planView() { return *plan_; }
  QTableView& jdView() { return *jdView_; }
  QTableView& stakeView() { return *stakeView_; }
  // The road on show (also while it is greyed); null before the first good table.
  const SharedRoadResult& result() const { return result_; }
  bool resultIsStale() const { return stale_; }
  QString statusText() const;
  RoadParameters parameters() const;
  void setParameters(const RoadParameters& parameters);
  // What the engine says about the point under the cursor, while it is over the plan.
  const std::optional<road::Location>& cursorLocation() const { return cursorLocation_; }

  // The edit commands of the JD table, also behind the menus and keys.
  void pasteIntoJdTable(const QString& clipboardText);
  void insertJdRow();
  void removeSelectedJdRows();
  void copySelection();

  // The whole road again from the table and parameters on show.
  void recompute();

  // The stake workbook that «写进电子表格» appends to: the one beside the program unless set.
  const std::filesystem::path& stakeWorkbookFile() const { return stakeWorkbookFile_; }
  void setStakeWorkbookFile(std::filesystem::path file) { stakeWorkbookFile_ = std::move(file); }

 private:
  void createActions();
  void createMenus();
  void createToolBar();
  QWidget* createEditorPanel();
  QWidget* createParameterBox();
  QWidget* createResultTabs();
  QWidget* createPointsTab();
  void createStatusBar();
  void connectSelections();

  void showProblem(int row, int column, const QString& message);
  void showCursor(double x, double y);
  void addTypedPoint();

  // File menu handlers (road_window_files.cpp).
  void onNew();
  void onOpen();
  void onSaveTable();
  void onOpenPoints();
  void onExport(int kind);
  void onExportPng();
  void onWriteStakeWorkbook();
  QString askSavePath(const QString& caption, const QString& suggestedName, const QString& filter);
  void reportFileResult(const std::optional<QString>& failure, const QString& path);

  QUndoStack* undoStack_;
  JdTableModel* jdModel_;
  ElementTableModel* elementModel_;
  StakeTableModel* stakeModel_;
  MeasuredPointModel* pointModel_;

  QTableView *jdView_, *elementView_, *stakeView_, *pointView_;
  QDoubleSpinBox *startChainageBox_, *intervalBox_, *leftOffsetBox_, *rightOffsetBox_;
  QLineEdit *pointXField_, *pointYField_;
  PlanView* plan_;
  QTabWidget* resultTabs_;
  QLabel *statusLabel_, *cursorLabel_;

  QAction *newAction_, *openAction_, *saveAction_, *undoAction_, *redoAction_, *copyAction_,
      *pasteAction_, *insertRowAction_, *removeRowsAction_, *fitAction_, *openPointsAction_,
      *clearPointsAction_, *quitAction_;
  QAction *exportCsvAction_, *exportLandXmlAction_, *exportSvgAction_, *exportPngAction_,
      *stakeWorkbookAction_;

  SharedRoadResult result_;
  bool stale_ = false;
  bool fitNextResult_ = true;
  std::optional<road::Location> cursorLocation_;
  QString designName_;      // the design file's name without its extension; empty for none
  QString designFileName_;  // with it, as the stake workbook's blocks name the design
  std::filesystem::path stakeWorkbookFile_;
};

}  // namespace curvestake::roadui
