#include <QFontInfo>

#include "form1_fixture.h"
#include "ui/app_identity.h"
#include "ui/clock_title.h"

namespace {

struct ExpectedControl {
  const char* name;
  QRect pixels;  // the control table's twips divided by 15
  const char* text;
  bool enabled;
};

// Converted from twips by hand, independently of ui/twips.h.
// clang-format off
const ExpectedControl kFields[] = {
    {"Text2",  {104,  16,  97, 18}, "0",   true},
    {"Text6",  {280,  16,  97, 18}, "0",   true},
    {"Text7",  {448,  16,  89, 18}, "0",   true},
    {"Text3",  {104,  48,  97, 18}, "0",   true},
    {"Text8",  {280,  48,  97, 18}, "100", true},
    {"Text9",  {448,  48,  89, 18}, "0",   true},
    {"Text5",  {104,  80,  97, 18}, "100", true},
    {"Text13", {280,  80,  97, 18}, "",    false},
    {"Text4",  {104, 112,  97, 18}, "10",  true},
    {"Text11", {280, 112,  97, 18}, "32",  false},
    {"Text10", {104, 144,  97, 18}, "10",  true},
    {"Text12", {280, 144,  97, 18}, "10",  true},
};

const ExpectedControl kLabels[] = {
    {"Label1",  {  8,  16,  90, 17}, "圆曲线起点桩号:",  true},
    {"Label2",  {224,  16,  53, 33}, "曲线起点X坐标:",   true},
    {"Label3",  {392,  16,  49, 33}, "曲线起点Y坐标:",   true},
    {"Label4",  {  8,  48,  90, 17}, "圆曲线终点桩号:",  true},
    {"Label7",  {224,  48,  53, 33}, "交点X坐标:",       true},
    {"Label8",  {392,  48,  49, 25}, "交点Y坐标:",       true},
    {"Label6",  {  8,  80,  90, 17}, "曲线半径:",        true},
    {"Label13", {224,  80,  53, 17}, "切线方位",         false},
    {"Label5",  {  8, 112,  90, 17}, "桩  距:",          true},
    {"Label11", {224, 107,  53, 25}, "计算单个里程坐标", false},
    {"Label10", {  8, 144,  69, 25}, "中至左边距:",      true},
    {"Label12", {216, 147,  65, 17}, "中至右边距:",      true},
};
// clang-format on

}  // namespace

TEST_F(Form1Test, FieldsOpenWithTheirPlacesStartTextsAndEnabledStates) {
  for (const auto& expected : kFields) {
    SCOPED_TRACE(expected.name);
    const QLineEdit* f = field(expected.name);
    EXPECT_EQ(f->geometry(), expected.pixels);
    EXPECT_EQ(f->text(), QString::fromUtf8(expected.text));
    EXPECT_EQ(f->isEnabled(), expected.enabled);
  }
}

TEST_F(Form1Test, LabelsOpenWithTheirPlacesCaptionsAndEnabledStates) {
  for (const auto& expected : kLabels) {
    SCOPED_TRACE(expected.name);
    const QLabel* label = control<QLabel>(expected.name);
    EXPECT_EQ(label->geometry(), expected.pixels);
    EXPECT_EQ(label->text(), QString::fromUtf8(expected.text));
    EXPECT_EQ(label->isEnabled(), expected.enabled);
  }
}

TEST_F(Form1Test, OpensRightTurningWithExportTickedAndFocusInZyX) {
  EXPECT_TRUE(control<QRadioButton>("Option2")->isChecked());
  EXPECT_FALSE(control<QRadioButton>("Option1")->isChecked());
  EXPECT_TRUE(control("Image2")->isVisible());
  EXPECT_FALSE(control("Image1")->isVisible());
  EXPECT_TRUE(check("Check2")->isChecked());
  EXPECT_FALSE(check("Check1")->isChecked());
  EXPECT_TRUE(control<QPlainTextEdit>("Text1")->toPlainText().isEmpty());
  EXPECT_TRUE(control("Command1")->isEnabled());
  EXPECT_EQ(focusName(), "Text6");
}

TEST_F(Form1Test, ChoicesButtonPicturesAndResultsBoxSitInTheirPlaces) {
  const std::pair<const char*, QRect> places[] = {
      {"Check2", {384, 88, 81, 25}},     {"Option1", {464, 80, 81, 17}},
      {"Check1", {208, 104, 17, 25}},    {"Option2", {464, 112, 81, 17}},
      {"Command1", {416, 144, 113, 33}}, {"Image1", {552, 16, 187, 183}},
      {"Image2", {544, 16, 187, 183}},   {"Label9", {616, 0, 129, 25}},
      {"Text1", {0, 200, 745, 449}},
  };
  for (const auto& [name, pixels] : places) EXPECT_EQ(control(name)->geometry(), pixels) << name;
  EXPECT_EQ(form.size(), QSize(745, 649));
}

TEST_F(Form1Test, TooltipsSayWhatEachFieldTakes) {
  const std::pair<const char*, const char*> tooltips[] = {
      {"Text6", "输入YZ点X坐标"},
      {"Label2", "输入YZ点X坐标"},
      {"Text7", "输入YZ点Y坐标"},
      {"Label3", "输入YZ点Y坐标"},
      {"Text8", "输入JD点X坐标"},
      {"Label7", "输入JD点X坐标"},
      {"Text9", "输入JD点Y坐标"},
      {"Label8", "输入JD点Y坐标"},
      {"Label5", "計算圓曲線上的全部里程坐標"},
      {"Text1",
       "您在使用本程序计算时请认真复核各项计算结果，若因本计算程序计算错误而造成工程上的损失本人将"
       "不负任何责任"},
      {"Image1", "圆曲线左转方向以数学坐标系统而言：纵轴Y轴，横轴为X轴"},
      {"Image2", "圆曲线右转方向以数学坐标系统而言：纵轴Y轴，横轴为X轴"},
      {"Text2", ""},
      {"Label1", ""},
      {"Check1", ""},
      {"Option2", ""},
  };
  for (const auto& [name, tooltip] : tooltips)
    EXPECT_EQ(control(name)->toolTip(), QString::fromUtf8(tooltip)) << name;
  EXPECT_EQ(control("Command1")->toolTip(), curvestake::ui::kMakerNote);
}

TEST_F(Form1Test, WindowHasItsTitleColoursAndButtonFont) {
  EXPECT_EQ(form.windowTitle(), curvestake::ui::kWindowTitle);
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(form.windowIcon().isNull());

  const QColor orange(255, 224, 192);
  for (const char* name : {"Form1", "Label1", "Label9", "Check1", "Check2", "Option1"}) {
    QWidget* widget = name == std::string("Form1") ? &form : control(name);
    EXPECT_EQ(widget->palette().color(QPalette::Window), orange) << name;
  }
  EXPECT_EQ(control("Label9")->palette().color(QPalette::WindowText), QColor(0, 0, 255));

  auto* button = control<QPushButton>("Command1");
  EXPECT_TRUE(button->font().bold());
  EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 10.5);
  EXPECT_FALSE(button->isDefault());
  EXPECT_FALSE(button->autoDefault());
  // Without a "宋体" face installed the Song-style fallback must be the one in use.
  const QString face = QFontInfo(button->font()).family();
  EXPECT_TRUE(face == QStringLiteral("宋体") || face == QStringLiteral("SimSun") ||
              face == QStringLiteral("AR PL UMing CN"))
      << face.toStdString();
}

TEST_F(Form1Test, TabWalksTheFocusOrderAndSkipsDisabledControls) {
  // Text13 and Text11 are disabled, and Tab enters the option pair at its selected button.
  const QStringList expected = {"Text7", "Text8",  "Text9",  "Text4",   "Text10",
                                "Text5", "Text2",  "Text3",  "Option2", "Command1",
                                "Text1", "Check1", "Text12", "Check2",  "Text6"};
  QStringList visited;
  for (qsizetype i = 0; i < expected.size(); ++i) {
    QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
    visited << focusName();
  }
  EXPECT_EQ(visited, expected);
}

TEST_F(Form1Test, ResizingSpringsBackToTheFixedSize) {
  form.resize(500, 400);
  EXPECT_EQ(form.size(), curvestake::ui::Form1::fixedClientSize());

  form.windowHandle()->resize(900, 700);  // as a window manager would
  QCoreApplication::processEvents();
  EXPECT_EQ(form.size(), curvestake::ui::Form1::fixedClientSize());

  form.showMaximized();
  QCoreApplication::processEvents();
  EXPECT_FALSE(form.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(form.size(), curvestake::ui::Form1::fixedClientSize());
}

TEST(Form1BeforeShow, ClockLabelShowsMonthDayYearAndTwoBlanksUntilTheFirstTick) {
  curvestake::ui::Form1 form;
  const auto* clock = form.findChild<QLabel*>(QStringLiteral("Label9"));
  EXPECT_EQ(clock->text(), curvestake::ui::startupClockText(QDate::currentDate()));
  EXPECT_EQ(curvestake::ui::startupClockText(QDate(2008, 7, 3)), QStringLiteral("07-03-2008  "));
}
