#include "road_window/slope_stake_tab.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "road_window/document/road_document.h"
#include "road_window/document/slope_stake_text.h"
#include "road_window/last_folder.h"
#include "road_window/results/slope_stake_model.h"
#include "road_window/texts/number_text.h"

namespace curvestake::roadui {

SlopeStakeTab::SlopeStakeTab(RoadDocument& document, QWidget* parent)
    : QWidget(parent), document_(document), model_(new SlopeStakeModel(this)) {
  auto* layout = new QVBoxLayout(this);
  auto* entry = new QHBoxLayout;
  auto field = [this](const char* name, const QString& tip) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(tip);
    return edit;
  };
  x_ = field("slopeStakeX", tr("测点的 X 坐标（北）"));
  y_ = field("slopeStakeY", tr("测点的 Y 坐标（东）"));
  z_ = field("slopeStakeZ", tr("测点的地面高程，与边坡铰点比较定填挖"));
  compute_ = new QPushButton(tr("计算"), this);
  compute_->setObjectName(QStringLiteral("computeSlopeStake"));
  compute_->setToolTip(tr("求测点的桩号、偏距、填挖和到坡脚或坡口还要移动多少"));
  auto* fromFile = new QPushButton(tr("从文件读入…"), this);
  fromFile->setObjectName(QStringLiteral("openSlopeStakeFile"));
  fromFile->setToolTip(tr("读入测点文件（CSV 或 .xls 第一张表：x,y,z 或 点名,x,y,z）"));
  auto* clear = new QPushButton(tr("清除"), this);
  clear->setObjectName(QStringLiteral("clearSlopeStakes"));
  for (auto [caption, edit] : {std::pair{"X", x_}, std::pair{"Y", y_}, std::pair{"Z", z_}}) {
    entry->addWidget(new QLabel(QString::fromLatin1(caption), this));
    entry->addWidget(edit);
  }
  entry->addWidget(compute_);
  entry->addStretch();
  entry->addWidget(fromFile);
  entry->addWidget(clear);
  layout->addLayout(entry);

  // The instruction is what the crew acts on: large, on its own line.
  auto* instructionRow = new QHBoxLayout;
  instructionRow->addWidget(new QLabel(tr("放样指示："), this));
  instruction_ = new QLabel(this);
  instruction_->setObjectName(QStringLiteral("slopeStakeInstruction"));
  instruction_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont large = instruction_->font();
  large.setPointSizeF(large.pointSizeF() * 1.4);
  large.setBold(true);
  instruction_->setFont(large);
  instructionRow->addWidget(instruction_, 1);
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("slopeStakeMessage"));
  message_->setWordWrap(true);
  instructionRow->addWidget(message_, 1);
  layout->addLayout(instructionRow);

  view_ = new QTableView(this);
  view_->setObjectName(QStringLiteral("slopeStakeTable"));
  view_->setModel(model_);
  view_->setAlternatingRowColors(true);
  view_->setWordWrap(false);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setContextMenuPolicy(Qt::ActionsContextMenu);
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
  view_->horizontalHeader()->setHighlightSections(false);
  view_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(view_, 1);

  connect(compute_, &QPushButton::clicked, this, &SlopeStakeTab::computeTypedPoint);
  for (QLineEdit* edit : {x_, y_, z_}) {
    connect(edit, &QLineEdit::returnPressed, this, &SlopeStakeTab::computeTypedPoint);
  }
  connect(fromFile, &QPushButton::clicked, this, qOverload<>(&SlopeStakeTab::openPointsFile));
  connect(clear, &QPushButton::clicked, this, [this] {
    say({}, false);
    document_.clearSlopeStakePoints();
  });
  connect(&document_, &RoadDocument::slopeStakesChanged, this, &SlopeStakeTab::showPoints);
  connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &SlopeStakeTab::showSelected);
  showPoints();
}

QString SlopeStakeTab::instructionText() const { return instruction_->text(); }

QString SlopeStakeTab::messageText() const { return message_->text(); }

void SlopeStakeTab::say(const QString& message, bool warning) {
  messageIsOwn_ = !message.isEmpty();
  message_->setText(message);
  message_->setToolTip(message);
  message_->setStyleSheet(warning ? QStringLiteral("color: #aa0000;") : QString());
}

void SlopeStakeTab::computeTypedPoint() {
  const auto x = readNumber(x_->text());
  const auto y = readNumber(y_->text());
  const auto z = readNumber(z_->text());
  if (!x || !y || !z) {
    say(tr("测点的 X、Y 和地面高程 Z 须为数字"), true);
    return;
  }
  const auto& points = document_.slopeStakePoints();
  // Return in a field and then the button (or Return twice) ask for one answer: the point is
  // answered once, and asking again selects its answer.
  if (!points.empty() && points.back().name.isEmpty() && points.back().x == *x &&
      points.back().y == *y && points.back().z == *z) {
    view_->selectRow(static_cast<int>(points.size()) - 1);
    return;
  }
  if (const auto refused =
          document_.addSlopeStakePoints({{.name = {}, .x = *x, .y = *y, .z = *z}})) {
    say(tr("测点未计算：%1").arg(*refused), true);
    return;
  }
  say({}, false);
  showPoints();
  view_->selectRow(static_cast<int>(document_.slopeStakePoints().size()) - 1);
}

void SlopeStakeTab::openPointsFile() {
  const QString path = QFileDialog::getOpenFileName(
      this, tr("读入边坡放样测点"), lastFolder(), tr("测点文件 (*.csv *.txt *.xls);;所有文件 (*)"));
  if (path.isEmpty()) return;
  rememberFolderOf(path);
  openPointsFile(path);
}

bool SlopeStakeTab::openPointsFile(const QString& path) {
  const int before = static_cast<int>(document_.slopeStakePoints().size());
  if (const auto refused = document_.openSlopeStakeFile(path)) {
    say(*refused, true);
    return false;
  }
  say({}, false);
  showPoints();
  if (static_cast<int>(document_.slopeStakePoints().size()) > before) view_->selectRow(before);
  return true;
}

void SlopeStakeTab::showPoints() {
  const bool stale = !document_.result() || document_.resultIsStale();
  model_->showPoints(&document_.slopeStakePoints(), stale);
  if (!messageIsOwn_) {
    const auto& problem = document_.slopeStakeProblem();
    message_->setText(problem.value_or(QString()));
    message_->setToolTip(message_->text());
    message_->setStyleSheet(problem ? QStringLiteral("color: #aa0000;") : QString());
  }
  view_->resizeColumnsToContents();  // a row per point measured: cheap to measure
  showInstruction();
}

int SlopeStakeTab::selectedRow() const {
  const QModelIndex current = view_->currentIndex();
  const bool valid =
      current.isValid() && current.row() < static_cast<int>(document_.slopeStakePoints().size());
  return valid ? current.row() : -1;
}

void SlopeStakeTab::showSelected() {
  showInstruction();
  emit answerSelected(selectedRow());
}

void SlopeStakeTab::showInstruction() {
  const int row = selectedRow();
  const auto& points = document_.slopeStakePoints();
  const auto* answer = row >= 0 ? &points[static_cast<std::size_t>(row)].answer : nullptr;
  if (answer && *answer) {
    instruction_->setText(slopeStakeInstruction(**answer));
    instruction_->setStyleSheet(slopeStakeHasAnswer(**answer) ? QString()
                                                              : QStringLiteral("color: #aa0000;"));
  } else {
    instruction_->clear();
  }
}

}  // namespace curvestake::roadui
