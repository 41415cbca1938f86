#include "ui/form1.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "core/chainage_range.h"
#include "core/curve_fields.h"
#include "ui/app_identity.h"
#include "ui/chainage_key_rule.h"
#include "ui/clock_title.h"
#include "ui/fonts.h"
#include "ui/turn_diagram.h"
#include "ui/twips.h"
#include "ui/wrapping_check_box.h"

namespace curvestake::ui {

namespace {

const QColor kBackground(255, 224, 192);
const QColor kClockColour(0, 0, 255);
constexpr int kTimerIntervalMs = 400;
constexpr int kOneLineTwips = 180;  // one 12-pixel line of the window font

// One row of the table of captioned fields: which field, where, and its tooltip.
template <class Widget>
struct CaptionedRow {
  Widget* Form1::*member;
  CurveField field;
  TwipsRect box;
  const char16_t* tooltip;
};

QString text(std::u16string_view s) {
  return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

template <class Widget>
void place(Widget* widget, std::string_view name, TwipsRect box, QStringView tooltip = {}) {
  widget->setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  widget->setGeometry(toPixels(box));
  widget->setToolTip(tooltip.toString());
}

std::u16string textOf(const QLineEdit* field) { return field->text().toStdU16String(); }

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
  createWindow();
  createLabels();
  createFields();
  createChoices();
  createButtonAndDiagrams();
  createResultsBoxAndClock();
  setFocusOrder();
  connectRules();
}

QSize Form1::fixedClientSize() { return {twipsToPixels(11175), twipsToPixels(9735)}; }

void Form1::createWindow() {
  setObjectName(QStringLiteral("Form1"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(kWindowTitle);
  setWindowIcon(applicationIcon());
  setFont(windowFont());
  setFixedSize(fixedClientSize());
  QPalette orange = palette();
  orange.setColor(QPalette::Window, kBackground);
  setPalette(orange);
  setAutoFillBackground(true);
}

void Form1::createLabels() {
  // Names and captions come from the table of curve fields.
  static const CaptionedRow<QLabel> rows[] = {
      // clang-format off
      //                                                left   top  width height  tooltip
      {&Form1::Label1,  CurveField::StartChainage,  { 120,  240, 1350, 255}, u""},
      {&Form1::Label2,  CurveField::ZyX,            {3360,  240,  795, 495}, u"输入YZ点X坐标"},
      {&Form1::Label3,  CurveField::ZyY,            {5880,  240,  735, 495}, u"输入YZ点Y坐标"},
      {&Form1::Label4,  CurveField::EndChainage,    { 120,  720, 1350, 255}, u""},
      {&Form1::Label7,  CurveField::JdX,            {3360,  720,  795, 495}, u"输入JD点X坐标"},
      {&Form1::Label8,  CurveField::JdY,            {5880,  720,  735, 375}, u"输入JD点Y坐标"},
      {&Form1::Label6,  CurveField::Radius,         { 120, 1200, 1350, 255}, u""},
      {&Form1::Label13, CurveField::TangentAzimuth, {3360, 1200,  795, 255}, u""},
      {&Form1::Label5,  CurveField::StakeInterval,  { 120, 1680, 1350, 255}, u"計算圓曲線上的全部里程坐標"},
      {&Form1::Label11, CurveField::SingleChainage, {3360, 1600,  795, 375}, u""},
      {&Form1::Label10, CurveField::LeftOffset,     { 120, 2160, 1035, 375}, u""},
      {&Form1::Label12, CurveField::RightOffset,    {3240, 2200,  975, 255}, u""},
      // clang-format on
  };
  for (const auto& row : rows) {
    const CurveFieldRow& field = curveField(row.field);
    auto* label = new QLabel(text(field.caption), this);
    place(label, field.labelName, row.box, row.tooltip);
    // A caption wraps only where the label holds two lines; a one-line label lets a slightly
    // wide caption run to its edge rather than hide its end on an invisible second line.
    label->setWordWrap(row.box.height >= 2 * kOneLineTwips);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    this->*row.member = label;
  }
  Label13->setEnabled(false);  // for good: the tangent azimuth is only shown
  Label11->setEnabled(false);
}

void Form1::createFields() {
  // Names and start texts come from the table of curve fields.
  static const CaptionedRow<QLineEdit> rows[] = {
      // clang-format off
      //                                               left   top  width height  tooltip
      {&Form1::Text2,  CurveField::StartChainage,  {1560,  240, 1455, 270}, u""},
      {&Form1::Text6,  CurveField::ZyX,            {4200,  240, 1455, 270}, u"输入YZ点X坐标"},
      {&Form1::Text7,  CurveField::ZyY,            {6720,  240, 1335, 270}, u"输入YZ点Y坐标"},
      {&Form1::Text3,  CurveField::EndChainage,    {1560,  720, 1455, 270}, u""},
      {&Form1::Text8,  CurveField::JdX,            {4200,  720, 1455, 270}, u"输入JD点X坐标"},
      {&Form1::Text9,  CurveField::JdY,            {6720,  720, 1335, 270}, u"输入JD点Y坐标"},
      {&Form1::Text5,  CurveField::Radius,         {1560, 1200, 1455, 270}, u""},
      {&Form1::Text13, CurveField::TangentAzimuth, {4200, 1200, 1455, 270}, u""},
      {&Form1::Text4,  CurveField::StakeInterval,  {1560, 1680, 1455, 270}, u""},
      {&Form1::Text11, CurveField::SingleChainage, {4200, 1680, 1455, 270}, u""},
      {&Form1::Text10, CurveField::LeftOffset,     {1560, 2160, 1455, 270}, u""},
      {&Form1::Text12, CurveField::RightOffset,    {4200, 2160, 1455, 270}, u""},
      // clang-format on
  };
  for (const auto& row : rows) {
    const CurveFieldRow& field = curveField(row.field);
    auto* box = new QLineEdit(text(field.startText), this);
    place(box, field.fieldName, row.box, row.tooltip);
    box->setTextMargins(0, -2, 0, -2);  // an 18-pixel field leaves little room
    this->*row.member = box;
  }
  Text13->setEnabled(false);  // readable, never editable
  Text11->setEnabled(false);
  // Only the key rule may put characters into the chainage field; an input method would
  // bypass it.
  Text11->setAttribute(Qt::WA_InputMethodEnabled, false);

  const std::pair<QLabel*, QWidget*> captions[] = {
      {Label1, Text2}, {Label2, Text6},   {Label3, Text7},   {Label4, Text3},
      {Label7, Text8}, {Label8, Text9},   {Label6, Text5},   {Label13, Text13},
      {Label5, Text4}, {Label11, Text11}, {Label10, Text10}, {Label12, Text12}};
  for (auto [label, field] : captions) label->setBuddy(field);
}

void Form1::createChoices() {
  // clang-format off
  //                                                              left   top  width height
  Check2 = new WrappingCheckBox(QStringLiteral("坐标数据写进电子表格"), this);
  place(Check2, "Check2",                                       {5760, 1320, 1215, 375});
  Option1 = new QRadioButton(QStringLiteral("左转圆曲线"), this);
  place(Option1, "Option1",                                     {6960, 1200, 1215, 255});
  Check1 = new WrappingCheckBox(QStringLiteral("Check1"), this);
  place(Check1, "Check1",                                       {3120, 1560,  255, 375});
  Option2 = new QRadioButton(QStringLiteral("右转圆曲线"), this);
  place(Option2, "Option2",                                     {6960, 1680, 1215, 255});
  // clang-format on

  Check2->setChecked(true);
  Option2->setChecked(true);
  Option1->setFocusPolicy(Qt::ClickFocus);
}

void Form1::createButtonAndDiagrams() {
  Command1 = new QPushButton(QStringLiteral("计算里程坐标"), this);
  place(Command1, "Command1", {6240, 2160, 1695, 495}, kMakerNote);
  Command1->setFont(buttonFont());
  Command1->setAutoDefault(false);  // Enter in a field must not press it
  Command1->setDefault(false);

  Image1 = new TurnDiagram(Turn::Left, this);
  place(Image1, "Image1", {8280, 240, 2805, 2745},
        u"圆曲线左转方向以数学坐标系统而言：纵轴Y轴，横轴为X轴");
  Image2 = new TurnDiagram(Turn::Right, this);
  place(Image2, "Image2", {8160, 240, 2805, 2745},
        u"圆曲线右转方向以数学坐标系统而言：纵轴Y轴，横轴为X轴");
  Image1->setVisible(false);
}

void Form1::createResultsBoxAndClock() {
  Text1 = new QPlainTextEdit(this);
  place(Text1, "Text1", {0, 3000, 11175, 6735},
        u"您在使用本程序计算时请认真复核各项计算结果，若因本计算程序计算错误而造成工程上的损失本人"
        u"将不负任何责任");
  Text1->setFont(resultsFont());
  Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text1->setTabChangesFocus(true);  // Tab walks the focus order, as in every other field

  Label9 = new QLabel(startupClockText(QDate::currentDate()), this);
  place(Label9, "Label9", {9240, 0, 1935, 375});
  Label9->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette blue = Label9->palette();
  blue.setColor(QPalette::WindowText, kClockColour);
  Label9->setPalette(blue);
  Label9->lower();  // the diagrams reach into its lower edge

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(kTimerIntervalMs);
  connect(Timer1, &QTimer::timeout, this, &Form1::tick);
  Timer1->start();
}

void Form1::setFocusOrder() {
  QWidget* const order[] = {Text6,   Text7,   Text8,    Text9, Text4,  Text10, Text5,  Text2, Text3,
                            Option1, Option2, Command1, Text1, Text11, Check1, Text12, Check2};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void Form1::connectRules() {
  connect(Option1, &QRadioButton::toggled, this, &Form1::onOption1Toggled);
  connect(Option2, &QRadioButton::toggled, this, &Form1::onOption2Toggled);
  connect(Check1, &QCheckBox::toggled, this, &Form1::onCheck1Toggled);
  connect(Check2, &QCheckBox::toggled, this, &Form1::onCheck2Toggled);
  connect(Command1, &QPushButton::clicked, this, &Form1::onCommand1Clicked);
  Text11->installEventFilter(
      new TypedCharacterFilter(Text11, [this](char16_t code) { return onText11KeyPress(code); }));
}

CurveFieldTexts Form1::fieldTexts() const {
  CurveFieldTexts fields;
  fields.startChainage = textOf(Text2);
  fields.zyX = textOf(Text6);
  fields.zyY = textOf(Text7);
  fields.jdX = textOf(Text8);
  fields.jdY = textOf(Text9);
  fields.radius = textOf(Text5);
  fields.stakeInterval = textOf(Text4);
  fields.leftOffset = textOf(Text10);
  fields.rightOffset = textOf(Text12);
  fields.singleChainage = textOf(Text11);
  fields.rightTurn = Option2->isChecked();
  fields.singleMode = Check1->isChecked();
  return fields;
}

void Form1::tick() {
  const QDateTime now = QDateTime::currentDateTime();
  Label9->setText(tickClockText(now));
  Label9->setToolTip(clockTooltipText(now.date()));
  setWindowTitle(rotateTitleLeft(windowTitle()));
}

void Form1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (size() != fixedClientSize()) resize(fixedClientSize());
}

void Form1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange &&
      (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
}

void Form1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    Text6->setFocus();
  }
}

namespace {

// Tab enters the option pair at its selected button, as the pair is one stop of the focus
// order; the arrow keys move between the two.
void keepInTabOrderWhileSelected(QRadioButton* option, bool selected) {
  option->setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

void Form1::onOption1Toggled(bool selected) {
  keepInTabOrderWhileSelected(Option1, selected);
  Image1->setVisible(selected);
  Image2->setVisible(!selected);
}

void Form1::onOption2Toggled(bool selected) {
  keepInTabOrderWhileSelected(Option2, selected);
  Image2->setVisible(selected);
  Image1->setVisible(!selected);
}

void Form1::onCheck1Toggled(bool ticked) {
  if (ticked) {
    Label5->setEnabled(false);
    Text4->setEnabled(false);
    Label11->setEnabled(true);
    Text11->setEnabled(true);
    Text11->selectAll();
    Text11->setFocus();
    Check2->setChecked(false);  // runs Check2's rule at once, nested
  } else {
    Label11->setEnabled(false);
    Text11->setEnabled(false);
    Label5->setEnabled(true);
    Text4->setEnabled(true);
    Text4->selectAll();
    Text4->setFocus();
  }
}

void Form1::onCheck2Toggled(bool ticked) {
  if (ticked) Check1->setChecked(false);  // runs Check1's rule at once, nested
}

bool Form1::onText11KeyPress(char16_t code) {
  switch (judgeChainageKey(code, Text11->text())) {
    case ChainageKeyVerdict::Discard:
      return false;
    case ChainageKeyVerdict::CheckRangeThenPass:
      checkSingleChainageRange();
      return true;
    case ChainageKeyVerdict::Pass:
      return true;
  }
  return true;
}

void Form1::checkSingleChainageRange() {
  const ChainageRangeFields fields{textOf(Text2), textOf(Text5), textOf(Text6), textOf(Text7),
                                   textOf(Text8), textOf(Text9), textOf(Text11)};
  if (singleChainageInRange(fields)) {
    Command1->setEnabled(true);
    return;
  }
  Text11->selectAll();
  Text11->setFocus();
  Command1->setEnabled(false);
}

void Form1::onCommand1Clicked() {
  const CurveResult result = computeCurve(readCurveInputs(fieldTexts()));
  Text3->setText(QString::fromStdU16String(result.endChainageText));
  Text13->setText(QString::fromStdU16String(result.tangentAzimuthText));
  Text1->setPlainText(QString::fromStdU16String(result.resultsText));
  if (Check2->isChecked() && exportHandler) exportHandler(result);
}

}  // namespace curvestake::ui
