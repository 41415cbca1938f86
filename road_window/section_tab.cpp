#include "road_window/section_tab.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>

#include "road_window/document/road_document.h"
#include "road_window/tables/text_table_model.h"
#include "road_window/tables/typed_table_view.h"

namespace curvestake::roadui {

namespace {

const QString kRefusedStyle = QStringLiteral("QLineEdit { background: rgb(255, 214, 214); }");

TypedTableView* makeTable(QAbstractItemModel* model, const char* objectName, QWidget* parent) {
  auto* view = new TypedTableView(parent);
  view->setObjectName(QString::fromLatin1(objectName));
  view->setModel(model);
  view->setAlternatingRowColors(true);
  view->setWordWrap(false);
  QHeaderView* rows = view->verticalHeader();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(view->fontMetrics().height() + 6);
  view->horizontalHeader()->setHighlightSections(false);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  view->setContextMenuPolicy(Qt::ActionsContextMenu);
  return view;
}

}  // namespace

SectionTab::SectionTab(RoadDocument& document, QWidget* parent)
    : QWidget(parent), document_(document) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* tables = new QSplitter(Qt::Vertical, this);
  auto* templateBox =
      new QGroupBox(tr("横断面模板（自中线向外：侧、代码、宽度、横坡；空表则用左右横坡）"), tables);
  auto* templateLayout = new QVBoxLayout(templateBox);
  templateView_ = makeTable(&document_.templateTable(), "templateTable", templateBox);
  templateLayout->addWidget(templateView_);
  auto* superBox =
      new QGroupBox(tr("超高加宽表（桩号、左右旋转部分的横坡 %、加宽 m；其间线性内插）"), tables);
  auto* superLayout = new QVBoxLayout(superBox);
  superelevationView_ =
      makeTable(&document_.superelevationTable(), "superelevationTable", superBox);
  superLayout->addWidget(superelevationView_);
  tables->addWidget(templateBox);
  tables->addWidget(superBox);
  layout->addWidget(tables, 1);

  auto* options = new QGroupBox(tr("旋转轴与路面结构层"), this);
  auto* grid = new QGridLayout(options);
  axis_ = new QComboBox(options);
  axis_->setObjectName(QStringLiteral("rotationAxis"));
  axis_->addItem(tr("绕中线"), static_cast<int>(road::RotationAxis::Centre));
  axis_->addItem(tr("绕内边线"), static_cast<int>(road::RotationAxis::InnerEdge));
  axis_->addItem(tr("绕外边线"), static_cast<int>(road::RotationAxis::OuterEdge));
  axis_->setToolTip(
      tr("超高时横断面绕哪条线旋转：绕中线时中桩高程不变；绕内（外）边线时该侧旋转部分"
         "未加宽的外边缘保持正常路拱时的高程，中桩随之升降"));
  layerDepth_ = new QLineEdit(options);
  layerDepth_->setObjectName(QStringLiteral("layerDepth"));
  layerDepth_->setAlignment(Qt::AlignRight);
  layerDepth_->setPlaceholderText(QStringLiteral("0"));
  const QString depthTip = tr("路面挂线：各点高程都降低这一厚度 (m)，用于放样基层、底基层");
  layerDepth_->setToolTip(depthTip);
  auto* axisLabel = new QLabel(tr("旋转轴"), options);
  axisLabel->setBuddy(axis_);
  auto* depthLabel = new QLabel(tr("结构层厚"), options);
  depthLabel->setBuddy(layerDepth_);
  grid->addWidget(axisLabel, 0, 0);
  grid->addWidget(axis_, 0, 1);
  grid->addWidget(depthLabel, 0, 3);
  grid->addWidget(layerDepth_, 0, 4);
  grid->addWidget(new QLabel(QStringLiteral("m"), options), 0, 5);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(4, 1);
  grid->setColumnMinimumWidth(2, 12);
  earthworkFiles_ = new QLabel(options);
  earthworkFiles_->setObjectName(QStringLiteral("earthworkFiles"));
  earthworkFiles_->setWordWrap(true);
  grid->addWidget(earthworkFiles_, 1, 0, 1, 6);
  layout->addWidget(options);

  connect(axis_, &QComboBox::activated, this, [this](int index) {
    document_.setRotationAxis(static_cast<road::RotationAxis>(axis_->itemData(index).toInt()));
  });
  connect(layerDepth_, &QLineEdit::editingFinished, this, [this] {
    if (layerDepth_->text() != document_.layerDepthText()) {
      document_.setLayerDepthText(layerDepth_->text());
    }
  });
  connect(&document_, &RoadDocument::sectionInputsChanged, this, &SectionTab::showInputs);
  connect(&document_, &RoadDocument::resultChanged, this, &SectionTab::showProblem);
  showInputs();
}

void SectionTab::showInputs() {
  const SectionInputs& inputs = document_.sectionInputs();
  axis_->setCurrentIndex(axis_->findData(static_cast<int>(inputs.axis)));
  if (layerDepth_->text() != document_.layerDepthText()) {
    layerDepth_->setText(document_.layerDepthText());
  }
  const QString none = tr("无");
  const QString slopes = document_.sideSlopesFileName();
  const QString ground = document_.groundFileName();
  earthworkFiles_->setText(
      tr("边坡表：%1    地面线：%2    （“文件”菜单打开）")
          .arg(slopes.isEmpty() ? none : slopes, ground.isEmpty() ? none : ground));
  showProblem();
}

void SectionTab::showProblem() {
  const auto& problem = document_.roadProblem();
  const bool refused = problem && problem->layerDepth;
  if (refused != layerDepthRefused_)
    layerDepth_->setStyleSheet(refused ? kRefusedStyle : QString());
  layerDepthRefused_ = refused;
  layerDepth_->setToolTip(refused
                              ? problem->message
                              : tr("路面挂线：各点高程都降低这一厚度 (m)，用于放样基层、底基层"));
}

}  // namespace curvestake::roadui
