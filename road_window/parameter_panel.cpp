#include "road_window/parameter_panel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "road_window/document/road_document.h"

namespace curvestake::roadui {

namespace {

const QString kRefusedStyle = QStringLiteral("QLineEdit { background: rgb(255, 214, 214); }");

// Each side's offset and its cross slope on one line: the side stake and its height.
constexpr Parameter kLayout[3][2] = {{Parameter::StartChainage, Parameter::Interval},
                                     {Parameter::LeftOffset, Parameter::LeftSlope},
                                     {Parameter::RightOffset, Parameter::RightSlope}};

}  // namespace

ParameterPanel::ParameterPanel(RoadDocument& document, QWidget* parent)
    : QGroupBox(tr("里程与桩位"), parent), document_(document) {
  auto* grid = new QGridLayout(this);
  for (int row = 0; row < 3; ++row) {
    for (int pair = 0; pair < 2; ++pair) {
      const ParameterField& info = fieldOf(kLayout[row][pair]);
      auto* label = new QLabel(QCoreApplication::translate("RoadParameters", info.caption), this);
      label->setToolTip(QCoreApplication::translate("RoadParameters", info.tooltip));
      auto* edit = new QLineEdit(this);
      edit->setObjectName(QString::fromLatin1(info.objectName));
      edit->setAlignment(Qt::AlignRight);
      edit->setToolTip(QCoreApplication::translate("RoadParameters", info.tooltip));
      label->setBuddy(edit);
      auto* unit = new QLabel(QString::fromUtf8(info.unit), this);
      grid->addWidget(label, row, 3 * pair);
      grid->addWidget(edit, row, 3 * pair + 1);
      grid->addWidget(unit, row, 3 * pair + 2);
      fields_[static_cast<std::size_t>(info.parameter)] = edit;
      const Parameter parameter = info.parameter;
      connect(edit, &QLineEdit::editingFinished, this, [this, edit, parameter] {
        if (edit->text() != document_.parameterText(parameter)) {
          document_.setParameterText(parameter, edit->text());
        }
      });
    }
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(4, 1);
  grid->setColumnMinimumWidth(3, 12);
  connect(&document_, &RoadDocument::parametersChanged, this, &ParameterPanel::showTexts);
  connect(&document_, &RoadDocument::resultChanged, this, &ParameterPanel::showProblem);
  connect(&document_, &RoadDocument::designMethodChanged, this, &ParameterPanel::showProblem);
  showTexts();
}

void ParameterPanel::showTexts() {
  for (const ParameterField& info : kParameterFields) {
    QLineEdit& edit = field(info.parameter);
    const QString& text = document_.parameterText(info.parameter);
    if (edit.text() != text) edit.setText(text);
  }
  showProblem();
}

void ParameterPanel::showProblem() {
  const auto& problem = document_.roadProblem();
  for (const ParameterField& info : kParameterFields) {
    QLineEdit& edit = field(info.parameter);
    const bool refused = problem && problem->parameter == info.parameter;
    bool& shown = refusedShown_[static_cast<std::size_t>(info.parameter)];
    if (refused != shown) edit.setStyleSheet(refused ? kRefusedStyle : QString());
    shown = refused;
    edit.setToolTip(refused ? problem->message
                            : QCoreApplication::translate("RoadParameters", info.tooltip));
  }
  // An element road starts at its first element's chainage: the field shows it, not to be typed.
  const bool byElements = document_.designMethod() == DesignMethod::Elements;
  QLineEdit& start = field(Parameter::StartChainage);
  start.setEnabled(!byElements);
  if (byElements) {
    start.setToolTip(
        QCoreApplication::translate("ParameterPanel", "线元法：起点里程取线元表第一行的起点桩号"));
  }
}

}  // namespace curvestake::roadui
