#pragma once

#include <QMainWindow>
#include <filesystem>
#include <optional>

#include "alignment/alignment.h"
#include "road_window/profile_columns.h"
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
class ProfileTableModel;
class SectionView;
class StakeTableModel;
class VerticalCurveModel;

// What the long section reads under the mouse.
struct SectionCursor {
  double chainage;         // m
  double elevation;        // m, of the cursor
  double designElevation;  // m, of the centre line there; NaN off the profile
};

// The road window: the JD table, the profile table and the stake parameters on the left; the
// plan, the long section and the element, vertical curve, stake and measured-point tables on
// the right. Every edit recomputes the road and its heights at once; a JD table that cannot be
// built keeps the last good road on show, greyed, a profile table that cannot be built keeps
// the last good heights, greyed, and the status line says why.
class RoadWindow : public QMainWindow {
 public:
  explicit RoadWindow(QWidget* parent = nullptr);
  ~RoadWindow() override;

  // Replaces the table with a file's; a failure leaves everything as it was, and the answer
  // says which file and why.
  std::optional<QString> openDesignFile(const QString& path);
  // Replaces the profile table with a file's, as one step to undo; a failure leaves everything
  // as it was, and the answer says which file and why.
  std::optional<QString> openProfileFile(const QString& path);

  JdTableModel& jdModel() { return *jdModel_; }
  ProfileTableModel& profileModel() { return *profileModel_; }
  QTableView& profileView() { return *profileView_; }
  SectionView& sectionView() { return *section_; }
  QUndoStack& undoStack() { return *undoStack_; }
  PlanView& planView() { return *plan_; }
  QTableView& jdView() { return *jdView_; }
  QTableView& stakeView() { return *stakeView_; }
  // The road on show (also while it is greyed); null before the first good table.
  const SharedRoadResult& result() const { return result_; }
  bool resultIsStale() const { return stale_; }
  // The heights on show come from the last good profile: the typed one is refused.
  bool heightsAreStale() const { return heightsStale_; }
  QString statusText() const;
  RoadParameters parameters() const;
  void setParameters(const RoadParameters& parameters);
  // What the engine says about the point under the cursor, while it is over the plan.
  const std::optional<road::Location>& cursorLocation() const { return cursorLocation_; }
  // What the long section reads under the mouse, while it is over the long section.
  const std::optional<SectionCursor>& sectionCursor() const { return sectionCursor_; }

  // The edit commands of the two typed tables, also behind the menus and keys; the menus act on
  // the table last worked in.
  void pasteIntoJdTable(const QString& clipboardText);
  void pasteIntoProfileTable(const QString& clipboardText);
  void insertJdRow();
  void removeSelectedJdRows();
  void insertProfileRow();
  void removeSelectedProfileRows();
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
  QWidget* createProfilePanel();
  void connectSelections();
  void selectStakeEverywhere(int index);
  void sizeStakeColumns();
  void recomputeHeights();

  void showProblem(int row, int column, const QString& message);
  void showHeightsStatus();
  void setStatus(const QString& text);
  void showCursor(double x, double y);
  void showSectionCursor(double chainage, double elevation);
  void addTypedPoint();
  bool profileTableIsActive() const;

  // File menu handlers (road_window_files.cpp).
  void onNew();
  void onOpen();
  void onOpenProfile();
  void onSaveTable();
  void onSaveProfile();
  void onOpenPoints();
  void onExport(int kind);
  void onExportPng();
  void onWriteStakeWorkbook();
  QString askSavePath(const QString& caption, const QString& suggestedName, const QString& filter);
  void reportFileResult(const std::optional<QString>& failure, const QString& path);

  QUndoStack* undoStack_;
  JdTableModel* jdModel_;
  ProfileTableModel* profileModel_;
  VerticalCurveModel* curveModel_;
  ElementTableModel* elementModel_;
  StakeTableModel* stakeModel_;
  MeasuredPointModel* pointModel_;

  QTableView *jdView_, *profileView_, *elementView_, *curveView_, *stakeView_, *pointView_;
  QTableView* lastEditedTable_ = nullptr;  // the typed table the edit menu acts on
  QDoubleSpinBox *startChainageBox_, *intervalBox_, *leftOffsetBox_, *rightOffsetBox_;
  QDoubleSpinBox *leftSlopeBox_, *rightSlopeBox_;
  QLineEdit *pointXField_, *pointYField_, *pointZField_;
  PlanView* plan_;
  SectionView* section_;
  QTabWidget* resultTabs_;
  QLabel *statusLabel_, *cursorLabel_;

  QAction *newAction_, *openAction_, *openProfileAction_, *saveAction_, *saveProfileAction_,
      *undoAction_, *redoAction_, *copyAction_, *pasteAction_, *insertRowAction_,
      *removeRowsAction_, *fitAction_, *openPointsAction_, *clearPointsAction_, *quitAction_;
  QAction *exportCsvAction_, *exportLandXmlAction_, *exportSvgAction_, *exportPngAction_,
      *stakeWorkbookAction_;

  SharedRoadResult result_;
  bool stale_ = false;
  bool fitNextResult_ = true;
  // Heights: the last profile that could be built (null for none), whether the typed one is
  // refused and why.
  SharedProfile lastGoodProfile_;
  bool heightsStale_ = false;
  std::optional<TableProblem> profileProblem_;
  std::vector<JdRow> jdRowsComputed_;            // the table result_ was built from
  std::vector<ProfileRow> profileRowsComputed_;  // the table the heights above were built from
  bool heightsComputed_ = false;
  bool fitSectionNext_ = true;
  std::optional<road::Location> cursorLocation_;
  std::optional<SectionCursor> sectionCursor_;
  QString designName_;      // the design file's name without its extension; empty for none
  QString designFileName_;  // with it, as the stake workbook's blocks name the design
  std::filesystem::path stakeWorkbookFile_;
};

}  // namespace curvestake::roadui
