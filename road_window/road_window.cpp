/*
 * Builds the road window's widgets, menus, toolbar and status bar and wires them all to one
 * RoadDocument, which holds the typed tables, the undo stack and the measured points. The
 * constructor makes the document and the result models first, then the actions, menus and toolbar,
 * the left editor panel, and the right-hand splitter of plan, sections and result tabs. Only then
 * does it connect the document's signals and the selections, and show the title and a first
 * result. The order matters: menus and views take actions that must already exist, and the
 * connections reach views that must already be built. The stake table is the selection hub, and
 * the edit commands act on lastEditedTable_, which focus changes and the design switch keep
 * current.
 */
#include "road_window/road_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

#include "road_window/cross_section_view/cross_section_view.h"
#include "road_window/elided_label.h"
#include "road_window/long_section/section_view.h"
#include "road_window/parameter_panel.h"
#include "road_window/plan/plan_view.h"
#include "road_window/results/earthwork_model.h"
#include "road_window/results/element_table_model.h"
#include "road_window/results/measured_point_model.h"
#include "road_window/results/stake_table_model.h"
#include "road_window/results/vertical_curve_model.h"
#include "road_window/road_fonts.h"
#include "road_window/section_tab.h"
#include "road_window/tables/text_table_model.h"
#include "road_window/tables/typed_table_view.h"
#include "stakebook/stake_workbook.h"
#include "workbook_folder/workbook_folder.h"

namespace curvestake::roadui {

namespace {

// Rows of a view at one fixed height, so that 100 000 of them need no measuring.
void setUpTableView(QTableView* view, QAbstractItemModel* model, const char* objectName) {
  view->setObjectName(QString::fromLatin1(objectName));
  view->setModel(model);
  view->setAlternatingRowColors(true);
  view->setWordWrap(false);
  view->setCornerButtonEnabled(true);
  QHeaderView* rows = view->verticalHeader();
  // Fixed mode with one default height means the header never asks the model for each row's size;
  // a font 16 px high gives rows of 22 px.
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(view->fontMetrics().height() + 6);
  rows->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  view->horizontalHeader()->setHighlightSections(false);
}

// Result tables are read-only, and their context menu is whatever actions the caller adds to the
// view (copy, for all of them here).
QTableView* makeResultView(QAbstractItemModel* model, const char* objectName, QWidget* parent) {
  auto* view = new QTableView(parent);
  setUpTableView(view, model, objectName);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setContextMenuPolicy(Qt::ActionsContextMenu);
  return view;
}

// Each column is as wide as the wider of its sample text and its header, plus 18 px of margin. A
// sample of 80 px under a header of 40 px gives 98 px. Columns past the end of `widest` keep their
// default width.
void sizeColumnsToTexts(QTableView* view, const std::vector<QString>& widest) {
  const QFontMetrics metrics(view->font());
  for (std::size_t column = 0; column < widest.size(); ++column) {
    const QString header =
        view->model()->headerData(static_cast<int>(column), Qt::Horizontal).toString();
    const int width =
        std::max(metrics.horizontalAdvance(widest[column]), metrics.horizontalAdvance(header)) + 18;
    view->setColumnWidth(static_cast<int>(column), width);
  }
}

// A double click on a button is one press of it: the second press of the pair is not a second
// command (it would append the road to the stake workbook twice).
class OnePressPerDoubleClick : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Qt delivers a double click as press, release, double-click, release; swallowing the
  // double-click event means the second half of the pair never becomes a press, so the button
  // emits no second click. Every other event goes on as usual.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) return true;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

RoadWindow::RoadWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("RoadWindow"));
  setFont(roadWindowFont());
  // The document and the models take the window as parent, so Qt deletes them with it; nothing
  // else owns them.
  document_ = new RoadDocument(this);
  curveModel_ = new VerticalCurveModel(this);
  elementModel_ = new ElementTableModel(this);
  stakeModel_ = new StakeTableModel(this);
  pointModel_ = new MeasuredPointModel(this);
  earthworkModel_ = new EarthworkModel(this);
  // The calculator's workbook: one running record of every computation, road or curve, beside
  // the program or, when its folder cannot be written, in the documents folder.
  stakeWorkbookFile_ = curvestake::stakeWorkbookPath(curvestake::chooseWorkbookFolder(
      std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()),
      std::filesystem::path(
          QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdU16String())));

  // The actions must exist before the menus, the toolbar and the editor panel add them.
  // createMenus also makes viewMenu_, which the long section's submenu is added to below.
  createActions();
  createMenus();
  createToolBar();
  auto* split = new QSplitter(Qt::Horizontal, this);
  split->addWidget(createEditorPanel());
  // The long section under the plan, at the same width, so that a stake selected in one is
  // found straight below or above in the other.
  auto* right = new QSplitter(Qt::Vertical, split);
  plan_ = new PlanView(right);
  plan_->setObjectName(QStringLiteral("plan"));
  // The drawings keep a pointer into the document's measured points rather than a copy, so the
  // destructor clears it.
  plan_->setMeasuredPoints(&document_->measuredPoints());
  // The cross-section at the selected stake beside the long section through it.
  auto* sections = new QSplitter(Qt::Horizontal, right);
  section_ = new SectionView(sections);
  section_->setObjectName(QStringLiteral("longSection"));
  section_->setMeasuredPoints(&document_->measuredPoints());
  // The long section supplies its own vertical exaggeration menu; it joins the View menu made in
  // createMenus.
  viewMenu_->addMenu(section_->createExaggerationMenu(viewMenu_));
  crossSection_ = new CrossSectionView(sections);
  crossSection_->setObjectName(QStringLiteral("crossSection"));
  sections->addWidget(section_);
  sections->addWidget(crossSection_);
  // The long section takes three parts of the width to the cross-section's two.
  sections->setStretchFactor(0, 3);
  sections->setStretchFactor(1, 2);
  right->addWidget(plan_);
  right->addWidget(sections);
  // createResultTabs makes stakeView_ and pointView_, whose selection models connectSelections
  // connects to below.
  right->addWidget(createResultTabs());
  right->setStretchFactor(0, 5);
  right->setStretchFactor(1, 3);
  right->setStretchFactor(2, 3);
  // These are the starting heights; the stretch factors 5:3:3 share out any height gained or lost
  // on resize.
  right->setSizes({430, 250, 260});
  split->addWidget(right);
  // The editor panel keeps its width when the window is resized, and the right side takes all of
  // the change.
  split->setStretchFactor(0, 0);
  split->setStretchFactor(1, 1);
  split->setSizes({470, 1030});
  setCentralWidget(split);
  createStatusBar();
  // connectDocument reaches the typed table views and sectionTab_ made in createEditorPanel, and
  // plan_ and section_, so it must come after all of them.
  connectDocument();
  connectSelections();
  resize(1500, 920);
  // Below this the tables show too few points to work in and the plan's labels crowd out the
  // road; it still fits a 1280 × 800 laptop screen with its panel.
  setMinimumSize(1100, 700);
  // The views are filled from the document's current state with both update flags set, before the
  // document has sent any signal.
  showTitle();
  showResult(RoadUpdate{true, true});
}

// Disconnecting first keeps destroyed() and focus signals from calling members of a window that is
// already half torn down.
RoadWindow::~RoadWindow() {
  // The children outlive this destructor (QWidget's deletes them), and some still signal on
  // their way out: none of it may reach a half-gone window.
  for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
  // Focus leaves the window's widgets as they go, and the application says so.
  disconnect(qApp, nullptr, this, nullptr);
  // The document is a child too, and the order in which children are deleted is not this
  // destructor's to choose, so no view may keep pointing into it.
  plan_->setMeasuredPoints(nullptr);  // they point into the document
  section_->setMeasuredPoints(nullptr);
}

// The typed table views are handed out through their QTableView base; all four pointers are set
// during construction.
QTableView& RoadWindow::jdView() { return *jdView_; }
QTableView& RoadWindow::elementTableView() { return *elementTableView_; }
QTableView& RoadWindow::profileView() { return *profileView_; }
QTableView& RoadWindow::stakeView() { return *stakeView_; }

void RoadWindow::connectDocument() {
  connect(document_, &RoadDocument::resultChanged, this, &RoadWindow::showResult);
  connect(document_, &RoadDocument::measuredPointsChanged, this, &RoadWindow::showMeasuredPoints);
  connect(document_, &RoadDocument::designFileChanged, this, &RoadWindow::showTitle);
  connect(document_, &RoadDocument::designMethodChanged, this, &RoadWindow::showDesignMethod);
  // A document note stays on the status line for 15 s unless another message replaces it.
  connect(document_, &RoadDocument::noted, this,
          [this](const QString& note) { statusBar()->showMessage(note, 15000); });
  // The title's mark says the table differs from the file it came from (or from nothing).
  connect(&document_->undoStack(), &QUndoStack::cleanChanged, this,
          [this](bool clean) { setWindowModified(!clean); });
  // Each typed view is paired with its table kind, so a block pasted into any view reaches the
  // document with the table it belongs to.
  const std::pair<TypedTableView*, TypedTable> typedTables[] = {
      {jdView_, TypedTable::Jd},
      {elementTableView_, TypedTable::Elements},
      {profileView_, TypedTable::Profile},
      {&sectionTab_->templateView(), TypedTable::Template},
      {&sectionTab_->superelevationView(), TypedTable::Superelevation}};
  for (const auto& typed : typedTables) {
    const TypedTable kind = typed.second;
    connect(typed.first, &TypedTableView::blockPasted, this,
            [this, kind](int row, int column, const QString& text) {
              document_->paste(kind, row, column, text);
            });
  }
  // The edit menu acts on the typed table worked in last.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    for (TypedTableView* table :
         {jdView_, elementTableView_, profileView_, &sectionTab_->templateView(),
          &sectionTab_->superelevationView()}) {
      // `now` is null when focus leaves the application. isAncestorOf also catches the cell editor
      // open inside a table.
      if (now && (now == table || table->isAncestorOf(now))) lastEditedTable_ = table;
    }
  });
  connect(plan_, &PlanView::cursorMoved, this, &RoadWindow::showCursor);
  connect(section_, &SectionView::cursorMoved, this, &RoadWindow::showSectionCursor);
}

void RoadWindow::createActions() {
  // Each action gets the window as parent and its shortcut, and is connected to either a member
  // function or a lambda; an empty QKeySequence gives no shortcut.
  auto make = [this](const QString& text, const QKeySequence& keys, auto handler) {
    auto* action = new QAction(text, this);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  newAction_ = make(tr("新建(&N)"), QKeySequence::New, &RoadWindow::onNew);
  newAction_->setObjectName(QStringLiteral("newDesign"));
  openAction_ = make(tr("打开设计文件(&O)…"), QKeySequence::Open, &RoadWindow::onOpen);
  openProfileAction_ =
      make(tr("打开纵断面文件(&R)…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
           &RoadWindow::onOpenProfile);
  saveAction_ = make(tr("保存交点表 CSV(&S)…"), QKeySequence::Save, &RoadWindow::onSaveTable);
  saveProfileAction_ = make(tr("保存变坡点表 CSV…"), QKeySequence(), &RoadWindow::onSaveProfile);
  openPointsAction_ = make(tr("打开测点文件(&P)…"), QKeySequence(), &RoadWindow::onOpenPoints);
  clearPointsAction_ =
      make(tr("清除测点"), QKeySequence(), [this] { document_->clearMeasuredPoints(); });
  exportCsvAction_ =
      make(tr("控制器坐标 CSV…"), QKeySequence(), [this] { onExport(ExportKind::ControllerCsv); });
  exportLandXmlAction_ =
      make(QStringLiteral("LandXML…"), QKeySequence(), [this] { onExport(ExportKind::LandXml); });
  exportSvgAction_ =
      make(tr("平面图 SVG…"), QKeySequence(), [this] { onExportWindowFile(WindowFile::PlanSvg); });
  exportPngAction_ = make(tr("平面图 PNG…"), QKeySequence(), &RoadWindow::onExportPng);
  exportDxfAction_ =
      make(tr("导出 DXF…"), QKeySequence(), [this] { onExportWindowFile(WindowFile::PlanDxf); });
  exportDxfAction_->setObjectName(QStringLiteral("exportDxf"));
  exportSectionAction_ = make(QCoreApplication::translate("RoadWindow", "导出纵断面图…"),
                              QKeySequence(), &RoadWindow::onExportSection);
  exportSectionAction_->setObjectName(QStringLiteral("exportLongSection"));
  exportDxfAction_->setToolTip(
      tr("平面图存为 AutoCAD R12 DXF（1:1000），LibreCAD、AutoCAD 可打开"));
  exportCassAction_ = make(tr("导出 CASS 点…"), QKeySequence(),
                           [this] { onExportWindowFile(WindowFile::CassPoints); });
  exportCassAction_->setObjectName(QStringLiteral("exportCass"));
  exportCassAction_->setToolTip(
      tr("逐桩坐标存为 CASS 坐标数据文件 .dat：点名,编码,东坐标,北坐标,高程"));
  exportElementsAction_ = make(tr("导出线元表…"), QKeySequence(), &RoadWindow::onExportElements);
  exportElementsAction_->setObjectName(QStringLiteral("exportElements"));
  exportElementsAction_->setToolTip(
      tr("路线的线元表（交点法线形也可）存为 CSV：每个线元的起点桩号、坐标、方位角、"
         "长度、两端半径、转向和 A，可供线元法计算器使用"));
  stakeWorkbookAction_ =
      make(tr("写进电子表格(&W)"), QKeySequence(), &RoadWindow::onWriteStakeWorkbook);
  stakeWorkbookAction_->setObjectName(QStringLiteral("writeStakeWorkbook"));
  stakeWorkbookAction_->setToolTip(
      tr("把逐桩坐标追加到程序旁的电子表格“里程坐标数据.xls”（没有时新建）"));
  // Quit goes through QWidget::close, so it passes through closeEvent like closing the window
  // does.
  quitAction_ = make(tr("退出(&X)"), QKeySequence::Quit, &QWidget::close);
  openTemplateAction_ = make(tr("打开横断面模板…"), QKeySequence(),
                             [this] { onOpenSectionFile(SectionFile::Template); });
  openSuperelevationAction_ = make(tr("打开超高加宽表…"), QKeySequence(),
                                   [this] { onOpenSectionFile(SectionFile::Superelevation); });
  openSideSlopesAction_ = make(tr("打开边坡表…"), QKeySequence(),
                               [this] { onOpenSectionFile(SectionFile::SideSlopes); });
  openGroundAction_ = make(tr("打开地面线（横断面测量）…"), QKeySequence(),
                           [this] { onOpenSectionFile(SectionFile::Ground); });
  clearEarthworksAction_ =
      make(tr("清除边坡表与地面线"), QKeySequence(), [this] { document_->clearEarthworks(); });

  QUndoStack& undo = document_->undoStack();
  // Actions made by the undo stack enable themselves and change their text to follow what can be
  // undone or redone.
  undoAction_ = undo.createUndoAction(this, tr("撤销"));
  undoAction_->setShortcut(QKeySequence::Undo);
  redoAction_ = undo.createRedoAction(this, tr("重做"));
  // Redo answers to the platform's own key and to Ctrl+Y as well.
  redoAction_->setShortcuts({QKeySequence(QKeySequence::Redo), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  copyAction_ = make(tr("复制(&C)"), QKeySequence::Copy, &RoadWindow::copySelection);
  pasteAction_ = make(tr("粘贴(&V)"), QKeySequence::Paste,
                      [this] { paste(QApplication::clipboard()->text()); });
  insertRowAction_ =
      make(tr("插入行(&I)"), QKeySequence(Qt::CTRL | Qt::Key_Insert), &RoadWindow::insertRow);
  removeRowsAction_ = make(tr("删除行(&D)"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
                           &RoadWindow::removeSelectedRows);
  // The Home key refits both drawings together.
  fitAction_ = make(tr("全图(&F)"), QKeySequence(Qt::Key_Home), [this] {
    plan_->fitToRoad();
    section_->fitToProfile();
  });
}

// An action shared between a menu and the toolbar is the same QAction, so its enabled state and
// shortcut are shared too.
void RoadWindow::createMenus() {
  QMenu* file = menuBar()->addMenu(tr("文件(&F)"));
  file->addActions({newAction_, openAction_, openProfileAction_});
  file->addActions({saveAction_, saveProfileAction_, exportElementsAction_});
  file->addSeparator();
  file->addActions({openTemplateAction_, openSuperelevationAction_, openSideSlopesAction_,
                    openGroundAction_, clearEarthworksAction_});
  file->addSeparator();
  QMenu* exports = file->addMenu(tr("导出(&E)"));
  exports->addActions({exportCsvAction_, exportLandXmlAction_, exportSvgAction_, exportPngAction_,
                       exportDxfAction_, exportCassAction_});
  file->addAction(exportSectionAction_);
  file->addAction(stakeWorkbookAction_);
  file->addSeparator();
  file->addAction(quitAction_);
  QMenu* edit = menuBar()->addMenu(tr("编辑(&E)"));
  edit->addActions({undoAction_, redoAction_});
  edit->addSeparator();
  edit->addActions({copyAction_, pasteAction_, insertRowAction_, removeRowsAction_});
  // viewMenu_ is kept as a member because the constructor adds the long section's submenu to it
  // after this call returns.
  viewMenu_ = menuBar()->addMenu(tr("视图(&V)"));
  viewMenu_->addAction(fitAction_);
  QMenu* points = menuBar()->addMenu(tr("测点(&P)"));
  points->addActions({openPointsAction_, clearPointsAction_});
}

void RoadWindow::createToolBar() {
  QToolBar* bar = addToolBar(tr("工具栏"));
  bar->setObjectName(QStringLiteral("toolBar"));
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  bar->addActions({openAction_, openProfileAction_, saveAction_});
  bar->addSeparator();
  bar->addActions({undoAction_, redoAction_, insertRowAction_, removeRowsAction_});
  bar->addSeparator();
  bar->addAction(fitAction_);
  bar->addSeparator();
  bar->addActions({exportCsvAction_, exportLandXmlAction_, exportSvgAction_, exportPngAction_,
                   exportDxfAction_, exportCassAction_, stakeWorkbookAction_});
  // widgetForAction gives the tool button the toolbar made for the action. The filter is parented
  // to that button, so it is deleted with it.
  QWidget* writeButton = bar->widgetForAction(stakeWorkbookAction_);
  writeButton->setObjectName(QStringLiteral("writeStakeWorkbookButton"));
  writeButton->installEventFilter(new OnePressPerDoubleClick(writeButton));
}

QWidget* RoadWindow::createEditorPanel() {
  auto* panel = new QWidget(this);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(6, 6, 3, 6);
  auto* tables = new QSplitter(Qt::Vertical, panel);
  // Holds the description of one typed table's group box: its title, its object name, its model,
  // the sample texts for its columns, and where to store the view it gets.
  struct TypedTableBox {
    const char* title;
    const char* objectName;
    QAbstractItemModel* model;
    std::vector<QString> widest;  // texts the columns are sized for
    TypedTableView** view;
  };
  // The titles are marked with QT_TR_NOOP and translated at the point of use, because the array
  // holds plain char pointers.
  const TypedTableBox boxes[] = {
      {QT_TR_NOOP("交点表（起点、交点 JD、终点）"),
       "jdTable",
       &document_->jdTable(),
       {QStringLiteral("JD10"), QStringLiteral("3512345.678"), QStringLiteral("512345.678"),
        QStringLiteral("1200.0"), QStringLiteral("120.0"), QStringLiteral("120.0")},
       &jdView_},
      {QT_TR_NOOP("线元表（每行一个线元；第一行给起点桩号、坐标和方位角）"),
       "elementTable",
       &document_->elementTable(),
       {QStringLiteral("HY12"), QStringLiteral("K12+345.678"), QStringLiteral("3512345.678"),
        QStringLiteral("512345.678"), QStringLiteral("146°50′55.6″"), QStringLiteral("1234.567"),
        QStringLiteral("1234.567"), QStringLiteral("1234.567"), tr("转向"),
        QStringLiteral("1234.567")},
       &elementTableView_},
      {QT_TR_NOOP("变坡点表（起点、变坡点、终点；竖曲线给 R 或 L）"),
       "profileTable",
       &document_->profileTable(),
       {QStringLiteral("K12+345.678"), QStringLiteral("1234.567"), QStringLiteral("12000"),
        QStringLiteral("1200")},
       &profileView_},
  };
  for (const TypedTableBox& box : boxes) {
    auto* group = new QGroupBox(tr(box.title), panel);
    auto* groupLayout = new QVBoxLayout(group);
    auto* view = new TypedTableView(group);
    setUpTableView(view, box.model, box.objectName);
    // The sample texts fix each column's least width, for example a twelve-digit coordinate such
    // as "3512345.678".
    view->setLeastColumnTexts(box.widest);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    view->addActions({copyAction_, pasteAction_, insertRowAction_, removeRowsAction_});
    groupLayout->addWidget(view);
    *box.view = view;
    // Only the profile group goes straight into the splitter. The JD and element groups stay under
    // the panel until createDesignBox moves them into its tabs, which is why it runs after this
    // loop.
    if (view == profileView_) tables->addWidget(group);
  }
  // The design box goes above the profile table, and the two share the splitter's height equally.
  tables->insertWidget(0, createDesignBox(panel));
  tables->setStretchFactor(0, 1);
  tables->setStretchFactor(1, 1);
  // The splitter of alignment tables is handed to createSectionTabs, and the widget it returns
  // takes all the spare height of the panel.
  layout->addWidget(createSectionTabs(tables), 1);
  parameterPanel_ = new ParameterPanel(*document_, panel);
  layout->addWidget(parameterPanel_);
  // The edit commands have a table to act on from the start, before any focus change picks one.
  lastEditedTable_ = jdView_;
  return panel;
}

// The road's design: the JD table and the element table side by side in tabs, and the switch
// that says which of them the road is built from (one design at a time).
QWidget* RoadWindow::createDesignBox(QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* switchRow = new QHBoxLayout;
  auto* caption = new QLabel(QCoreApplication::translate("RoadWindow", "设计方法："), box);
  jdMethodButton_ = new QRadioButton(QCoreApplication::translate("RoadWindow", "交点法"), box);
  jdMethodButton_->setObjectName(QStringLiteral("jdMethod"));
  jdMethodButton_->setToolTip(
      QCoreApplication::translate("RoadWindow", "由交点表（起点、交点 JD、终点）计算路线"));
  elementMethodButton_ = new QRadioButton(QCoreApplication::translate("RoadWindow", "线元法"), box);
  elementMethodButton_->setObjectName(QStringLiteral("elementMethod"));
  elementMethodButton_->setToolTip(QCoreApplication::translate(
      "RoadWindow", "由线元表逐个线元计算路线（匝道、卵形曲线）；线元表空时由交点法线形生成"));
  // The button group makes the two radio buttons exclusive, so checking one unchecks the other.
  auto* group = new QButtonGroup(box);
  group->addButton(jdMethodButton_);
  group->addButton(elementMethodButton_);
  switchRow->addWidget(caption);
  switchRow->addWidget(jdMethodButton_);
  switchRow->addWidget(elementMethodButton_);
  switchRow->addStretch();
  layout->addLayout(switchRow);
  designTabs_ = new QTabWidget(box);
  designTabs_->setObjectName(QStringLiteral("designTabs"));
  for (TypedTableView* view : {jdView_, elementTableView_}) {
    // Each view's parent is the group box made for it in createEditorPanel; addTab moves that
    // whole box, title and all, into the tab widget.
    auto* groupBox = qobject_cast<QGroupBox*>(view->parentWidget());
    designTabs_->addTab(groupBox, view == jdView_
                                      ? QCoreApplication::translate("RoadWindow", "交点表")
                                      : QCoreApplication::translate("RoadWindow", "线元表"));
  }
  layout->addWidget(designTabs_, 1);
  // clicked, unlike toggled, is not emitted by setChecked, so showDesignMethod can set the buttons
  // without sending the method back to the document.
  connect(jdMethodButton_, &QRadioButton::clicked, this,
          [this] { document_->setDesignMethod(DesignMethod::Jd); });
  connect(elementMethodButton_, &QRadioButton::clicked, this,
          [this] { document_->setDesignMethod(DesignMethod::Elements); });
  // The switch and the tab labels start out showing the document's current method.
  showDesignMethod();
  return box;
}

// The switch and the tabs say which table is the design; the other is shown as not in use.
void RoadWindow::showDesignMethod() {
  // The document's method decides which button, which tab labels and which current tab are shown.
  const bool byElements = document_->designMethod() == DesignMethod::Elements;
  (byElements ? elementMethodButton_ : jdMethodButton_)->setChecked(true);
  designTabs_->setTabText(0, byElements
                                 ? QCoreApplication::translate("RoadWindow", "交点表（未用）")
                                 : QCoreApplication::translate("RoadWindow", "交点表"));
  designTabs_->setTabText(1, byElements
                                 ? QCoreApplication::translate("RoadWindow", "线元表")
                                 : QCoreApplication::translate("RoadWindow", "线元表（未用）"));
  TypedTableView* design = byElements ? elementTableView_ : jdView_;
  // The design table is brought to the front, and edit commands from then on go to it until focus
  // moves elsewhere.
  designTabs_->setCurrentWidget(design->parentWidget());
  lastEditedTable_ = design;
}

QWidget* RoadWindow::createResultTabs() {
  resultTabs_ = new QTabWidget(this);
  resultTabs_->setObjectName(QStringLiteral("resultTabs"));
  elementView_ = makeResultView(elementModel_, "elementTable", resultTabs_);
  curveView_ = makeResultView(curveModel_, "verticalCurveTable", resultTabs_);
  stakeView_ = makeResultView(stakeModel_, "stakeTable", resultTabs_);
  // Whole rows are selected, so one stake is one selection and currentRowChanged follows it.
  stakeView_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The columns are sized from the model's own widest texts once, rather than by measuring every
  // row.
  sizeStakeColumns();
  for (QTableView* view : {elementView_, curveView_, stakeView_}) view->addAction(copyAction_);
  resultTabs_->addTab(elementView_, tr("曲线要素表"));
  resultTabs_->addTab(curveView_, tr("竖曲线要素表"));
  resultTabs_->addTab(stakeView_, tr("逐桩坐标表"));
  resultTabs_->addTab(createPointsTab(), tr("测点定位"));
  resultTabs_->addTab(createSlopeStakeTab(), tr("边坡放样"));
  earthworkView_ = makeResultView(earthworkModel_, "earthworkTable", resultTabs_);
  earthworkView_->addAction(copyAction_);
  resultTabs_->addTab(earthworkView_, tr("土方表"));
  return resultTabs_;
}

QWidget* RoadWindow::createPointsTab() {
  auto* tab = new QWidget(this);
  auto* layout = new QVBoxLayout(tab);
  auto* entry = new QHBoxLayout;
  auto field = [tab](const char* name) {
    auto* edit = new QLineEdit(tab);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
  };
  pointXField_ = field("pointX");
  pointYField_ = field("pointY");
  pointZField_ = field("pointZ");
  // Z may be left empty; without it only chainage and offset can be found.
  pointZField_->setPlaceholderText(tr("可空"));
  pointZField_->setToolTip(tr("实测高程：有纵断面时求设计高程与挖填（正为挖，负为填）"));
  auto* locate = new QPushButton(tr("求里程偏距、挖填"), tab);
  locate->setObjectName(QStringLiteral("locatePoint"));
  auto* fromFile = new QPushButton(tr("打开测点文件…"), tab);
  for (auto [caption, edit] :
       {std::pair{"X", pointXField_}, std::pair{"Y", pointYField_}, std::pair{"Z", pointZField_}}) {
    entry->addWidget(new QLabel(QString::fromLatin1(caption), tab));
    entry->addWidget(edit);
  }
  entry->addWidget(locate);
  entry->addStretch();
  entry->addWidget(fromFile);
  layout->addLayout(entry);
  pointView_ = makeResultView(pointModel_, "pointTable", tab);
  pointView_->addAction(copyAction_);
  layout->addWidget(pointView_);
  // The button and Return in any of the three fields all add the typed point the same way.
  connect(locate, &QPushButton::clicked, this, &RoadWindow::addTypedPoint);
  for (QLineEdit* edit : {pointXField_, pointYField_, pointZField_}) {
    connect(edit, &QLineEdit::returnPressed, this, &RoadWindow::addTypedPoint);
  }
  connect(fromFile, &QPushButton::clicked, this, &RoadWindow::onOpenPoints);
  return tab;
}

void RoadWindow::createStatusBar() {
  statusLabel_ = new ElidedLabel(this);
  statusLabel_->setObjectName(QStringLiteral("statusLine"));
  cursorLabel_ = new QLabel(this);
  cursorLabel_->setObjectName(QStringLiteral("cursorReadout"));
  // The label is as wide as a long sample readout from the start, so the status line does not jump
  // about as the figures under the cursor change length.
  cursorLabel_->setMinimumWidth(cursorLabel_->fontMetrics().horizontalAdvance(
      tr("X 3512345.678  Y 512345.678   K123+456.789  偏距 右 1234.567  设计高程 "
         "1234.567")));
  // The status label takes all the width left over; the cursor readout is permanent and stays on
  // the right.
  statusBar()->addWidget(statusLabel_, 1);
  statusBar()->addPermanentWidget(cursorLabel_);
}

// The stake table is the hub: a stake picked on the plan or the long section is selected in
// it, and its selection is shown on both drawings.
void RoadWindow::connectSelections() {
  // A cleared selection gives an invalid index, which is ignored so the drawings keep the stake
  // they last showed.
  connect(stakeView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (!current.isValid()) return;
            plan_->selectStake(current.row(), true);
            section_->selectStake(current.row(), true);
            // The cross-section is told only the row and follows the stake table like the other
            // two drawings.
            crossSection_->selectStake(current.row());
          });
  connect(pointView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &RoadWindow::showSelectedPointSection);
  // Clicks on either drawing go round through the stake table. Selecting the row there emits
  // currentRowChanged, which then selects the stake on both drawings and the cross-section.
  connect(plan_, &PlanView::stakeClicked, this, &RoadWindow::selectStakeEverywhere);
  connect(section_, &SectionView::stakeClicked, this, &RoadWindow::selectStakeEverywhere);
}

void RoadWindow::selectStakeEverywhere(int index) {
  // The stake tab is brought to the front so that the selected row can be seen.
  resultTabs_->setCurrentWidget(stakeView_);
  stakeView_->selectRow(index);
  // Centring the row keeps it in view in a long stake list, instead of leaving it at the very
  // edge.
  stakeView_->scrollTo(stakeModel_->index(index, 0), QAbstractItemView::PositionAtCenter);
}

// The stake model names the widest text each column can hold, so the width does not depend on the
// rows present now.
void RoadWindow::sizeStakeColumns() {
  std::vector<QString> widest;
  for (int column = 0; column < stakeModel_->columnCount(); ++column) {
    widest.push_back(stakeModel_->widestText(column));
  }
  sizeColumnsToTexts(stakeView_, widest);
}

}  // namespace curvestake::roadui
