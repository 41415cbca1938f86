#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <filesystem>
#include <optional>

#include "alignment/alignment.h"
#include "road_window/document/road_document.h"
#include "road_window/document/road_files.h"
#include "road_window/window_exports.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace curvestake::roadui {

class CrossSectionView;
class EarthworkModel;
class ElementTableModel;
class ElidedLabel;
class MeasuredPointModel;
class ParameterPanel;
class PlanView;
class SectionTab;
class SectionView;
class SlopeStakeTab;
class StakeTableModel;
class TypedTableView;
class VerticalCurveModel;

// What the long section reads under the mouse.
struct SectionCursor {
  double chainage;         // m
  double elevation;        // m, of the cursor
  double designElevation;  // m, of the centre line there; NaN off the profile
};

// The road window: the design (the JD table or the element table, a switch saying which is the
// road's), the profile table and the stake parameters on the left; the
// plan, the long section and the element, vertical curve, stake and measured-point tables on
// the right, all showing one road document. The window builds the widgets and wires them to the
// document; the document computes, keeps the last good answers and says what is stale.
class RoadWindow : public QMainWindow {
  Q_DECLARE_TR_FUNCTIONS(RoadWindow)

 public:
  explicit RoadWindow(QWidget* parent = nullptr);
  ~RoadWindow() override;

  RoadDocument& document() { return *document_; }
  const RoadDocument& document() const { return *document_; }

  QTableView& jdView();
  QTableView& elementTableView();
  QTableView& profileView();
  QTableView& stakeView();
  QTableView& earthworkView() { return *earthworkView_; }
  PlanView& planView() { return *plan_; }
  SectionView& sectionView() { return *section_; }
  CrossSectionView& crossSectionView() { return *crossSection_; }
  SectionTab& sectionTab() { return *sectionTab_; }
  SlopeStakeTab& slopeStakeTab() { return *slopeStakeTab_; }
  ParameterPanel& parameterPanel() { return *parameterPanel_; }
  // The whole of the status line (it shows one line of it, cut to its width).
  QString statusText() const;
  // What the engine says about the point under the cursor, while it is over the plan.
  const std::optional<road::Location>& cursorLocation() const { return cursorLocation_; }
  // What the long section reads under the mouse, while it is over the long section.
  const std::optional<SectionCursor>& sectionCursor() const { return sectionCursor_; }

  // The edit commands behind the menus and keys, on the typed table worked in last: a paste from
  // its current cell (the end of the table without one), a row inserted before the current one,
  // the selected rows removed; a copy of the selected cells of the table with the focus.
  void paste(const QString& clipboardText);
  void insertRow();
  void removeSelectedRows();
  void copySelection();

  // The stake workbook that «写进电子表格» appends to: the one beside the program unless set.
  const std::filesystem::path& stakeWorkbookFile() const { return stakeWorkbookFile_; }
  void setStakeWorkbookFile(std::filesystem::path file) { stakeWorkbookFile_ = std::move(file); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void createActions();
  void createMenus();
  void createToolBar();
  QWidget* createEditorPanel();
  QWidget* createDesignBox(QWidget* parent);
  void showDesignMethod();
  QWidget* createResultTabs();
  QWidget* createPointsTab();
  void createStatusBar();
  void connectDocument();
  void connectSelections();
  void selectStakeEverywhere(int index);
  void sizeStakeColumns();
  TypedTableView& activeTable() const;
  TypedTable activeTableKind() const;

  // The document's answers on show (road_window_status.cpp).
  void showResult(const RoadUpdate& update);
  void showMeasuredPoints();
  void showStatus();
  void showTitle();
  void showCursor(double x, double y);
  void showSectionCursor(double chainage, double elevation);
  void addTypedPoint();

  // File menu handlers (road_window_files.cpp).
  void onNew();
  void onOpen();
  void onOpenProfile();
  void onSaveTable();
  void onSaveProfile();
  bool saveJdTable();
  bool saveProfileTable();
  bool maySetDesignAside();
  void onOpenPoints();
  void onExport(ExportKind kind);
  void onExportElements();
  void onExportPng();
  void onExportSection();
  void onExportWindowFile(WindowFile kind);
  void onWriteStakeWorkbook();
  // The cross-section's and earthworks' files (road_window_sections.cpp).
  enum class SectionFile { Template, Superelevation, SideSlopes, Ground };
  void onOpenSectionFile(SectionFile kind);
  QWidget* createSectionTabs(QWidget* alignmentTables);
  void showSelectedPointSection();
  QWidget* createSlopeStakeTab();
  void showSlopeStakeSection(int row);
  QString designName() const;
  QString askSavePath(const QString& caption, const QString& suggestedName, const QString& filter);
  void reportFileResult(const std::optional<QString>& failure, const QString& path);

  RoadDocument* document_;
  VerticalCurveModel* curveModel_;
  ElementTableModel* elementModel_;
  StakeTableModel* stakeModel_;
  MeasuredPointModel* pointModel_;
  EarthworkModel* earthworkModel_;

  TypedTableView *jdView_, *elementTableView_, *profileView_;
  QTabWidget* designTabs_;  // the JD table and the element table
  QRadioButton *jdMethodButton_, *elementMethodButton_;
  QTableView *elementView_, *curveView_, *stakeView_, *pointView_, *earthworkView_;
  TypedTableView* lastEditedTable_ = nullptr;  // the typed table the edit menu acts on
  ParameterPanel* parameterPanel_;
  QLineEdit *pointXField_, *pointYField_, *pointZField_;
  PlanView* plan_;
  SectionView* section_;
  CrossSectionView* crossSection_;
  SectionTab* sectionTab_;
  SlopeStakeTab* slopeStakeTab_;
  QTabWidget* editorTabs_;
  QTabWidget* resultTabs_;
  ElidedLabel* statusLabel_;
  QLabel* cursorLabel_;

  QAction *newAction_, *openAction_, *openProfileAction_, *saveAction_, *saveProfileAction_,
      *undoAction_, *redoAction_, *copyAction_, *pasteAction_, *insertRowAction_,
      *removeRowsAction_, *fitAction_, *openPointsAction_, *clearPointsAction_, *quitAction_;
  QAction* exportSectionAction_;
  QMenu* viewMenu_;
  QAction *exportCsvAction_, *exportLandXmlAction_, *exportSvgAction_, *exportPngAction_,
      *exportDxfAction_, *exportCassAction_, *exportElementsAction_, *stakeWorkbookAction_;
  QAction *openTemplateAction_, *openSuperelevationAction_, *openSideSlopesAction_,
      *openGroundAction_, *clearEarthworksAction_;

  std::optional<road::Location> cursorLocation_;
  std::optional<SectionCursor> sectionCursor_;
  std::filesystem::path stakeWorkbookFile_;
};

}  // namespace curvestake::roadui
