#include "form1_fixture.h"

namespace {

struct KeyCase {
  const char* name;
  const char* before;
  std::function<void(QLineEdit*)> typing;
  const char* after;
};

void keys(QLineEdit* f, std::initializer_list<Qt::Key> sequence) {
  for (Qt::Key key : sequence) QTest::keyClick(f, key);
}

const KeyCase kKeyCases[] = {
    {"a second full stop is dropped", "",
     [](QLineEdit* f) { keys(f, {Qt::Key_1, Qt::Key_2, Qt::Key_Period, Qt::Key_5, Qt::Key_Period, Qt::Key_3}); },
     "12.53"},
    {"signs, comma, e, blank and letters never arrive", "7",
     [](QLineEdit* f) { QTest::keyClicks(f, QStringLiteral("-+,e xZ")); }, "7"},
    {"a full stop over a selected full stop is dropped", "1.5",
     [](QLineEdit* f) { f->selectAll(); QTest::keyClick(f, Qt::Key_Period); }, "1.5"},
    {"a digit replaces the selection", "32",
     [](QLineEdit* f) { f->selectAll(); QTest::keyClick(f, Qt::Key_9); }, "9"},
    {"Backspace always arrives", "12.5",
     [](QLineEdit* f) { f->end(false); keys(f, {Qt::Key_Backspace, Qt::Key_Backspace}); }, "12"},
    {"a full stop arrives once the old one is erased", "1.",
     [](QLineEdit* f) { f->end(false); keys(f, {Qt::Key_Backspace, Qt::Key_Period, Qt::Key_0}); }, "1.0"},
    {"Delete and arrows are not typed characters", "123",
     [](QLineEdit* f) { f->home(false); keys(f, {Qt::Key_Delete, Qt::Key_Right, Qt::Key_Delete}); }, "2"},
    {"Enter leaves the text as it is", "40",
     [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_Return); }, "40"},
};

}  // namespace

class ChainageEntryTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    if (HasFatalFailure()) return;
    check("Check1")->setChecked(true);  // single-chainage mode: Text11 enabled, focused
  }

  // Types the chainage and presses Enter, as the user confirms it.
  void confirm(const char* chainage, Qt::Key enter = Qt::Key_Return) {
    QLineEdit* text11 = field("Text11");
    text11->setText(QString::fromLatin1(chainage));
    QTest::keyClick(text11, enter, enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
  }
  bool computeEnabled() { return control("Command1")->isEnabled(); }
};

TEST_F(ChainageEntryTest, OnlyTheCharactersOfAnUnsignedDecimalReachTheField) {
  for (const auto& c : kKeyCases) {
    SCOPED_TRACE(c.name);
    QLineEdit* text11 = field("Text11");
    text11->setText(QString::fromLatin1(c.before));
    c.typing(text11);
    EXPECT_EQ(text11->text(), QString::fromLatin1(c.after));
  }
}

TEST_F(ChainageEntryTest, PastedTextBypassesTheKeyRule) {
  QLineEdit* text11 = field("Text11");
  text11->clear();
  text11->insert(QStringLiteral("-1e3"));
  EXPECT_EQ(text11->text(), QStringLiteral("-1e3"));
}

TEST_F(ChainageEntryTest, EnterChecksTheChainageAgainstTheDefaultCurve) {
  // Range 0 … L + 0.001 with L = 157.0796…, from a tangent length of 100.000.
  const std::pair<const char*, bool> cases[] = {
      {"32", true},       {"0", true},        {"157.08", true}, {"157.0806", true},
      {"", true},         {"157.0807", false}, {"157.081", false}, {"1000", false},
  };
  for (const auto& [chainage, inRange] : cases) {
    SCOPED_TRACE(chainage);
    confirm("50");  // a passing chainage first, so every case starts enabled
    ASSERT_TRUE(computeEnabled());
    confirm(chainage);
    EXPECT_EQ(computeEnabled(), inRange);
    EXPECT_EQ(focusName(), "Text11");
    if (!inRange) {
      EXPECT_TRUE(wholeTextSelected(field("Text11")));
    }
  }
}

TEST_F(ChainageEntryTest, TheLowerEndOfTheRangeIsExact) {
  field("Text2")->setText(QStringLiteral("100"));
  confirm("99.9999");
  EXPECT_FALSE(computeEnabled());
  EXPECT_TRUE(wholeTextSelected(field("Text11")));
  confirm("100", Qt::Key_Enter);  // keypad Enter confirms too
  EXPECT_TRUE(computeEnabled());
}

TEST_F(ChainageEntryTest, ARadiusOfZeroLeavesARangeOfOneThousandth) {
  field("Text5")->setText(QStringLiteral("0"));
  confirm("0.001");
  EXPECT_TRUE(computeEnabled());
  confirm("0.0011");
  EXPECT_FALSE(computeEnabled());
  QTest::keyClicks(field("Text11"), QStringLiteral("5.5"));  // the field stays usable
  EXPECT_EQ(field("Text11")->text(), QStringLiteral("5.5"));
}

TEST_F(ChainageEntryTest, AFailedCheckKeepsTheButtonDisabledThroughModeChanges) {
  confirm("170");
  ASSERT_FALSE(computeEnabled());
  click("Check2");  // leaves single-chainage mode
  click("Check1");
  click("Check1");
  field("Text5")->setText(QStringLiteral("1000"));  // a longer curve, on which 170 lies
  EXPECT_FALSE(computeEnabled());

  click("Check1");
  confirm("170");
  EXPECT_TRUE(computeEnabled());
}

// Overflowing, huge and tiny coordinates and radii: Enter in the chainage field and a compute
// press both answer, the window shows what the engine gives, and the program keeps running.
TEST_F(ChainageEntryTest, ExtremeFieldsNeitherEndTheProgramNorStopTheWindow) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> fields;
    const char* chainage;
  };
  const Case cases[] = {
      {"Y of ZY and JD overflow their difference", {{"Text7", "1e308"}, {"Text9", "-1e308"}}, "0"},
      {"X of ZY and JD overflow their difference", {{"Text6", "1.7e308"}, {"Text8", "-1.7e308"}}, "0"},
      {"a field that overflows reads 0", {{"Text8", "1e999"}, {"Text5", "1e999"}}, "0"},
      {"a huge radius", {{"Text5", "1e308"}}, "0"},
      {"a tiny radius", {{"Text5", "1e-300"}}, "0"},
      {"tiny coordinates", {{"Text8", "1e-300"}, {"Text9", "-1e-300"}}, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [name, text] : c.fields) field(name)->setText(QString::fromLatin1(text));
    confirm(c.chainage);
    EXPECT_TRUE(computeEnabled());  // the start of the range always passes
    click("Command1");
    const QString shown = control<QPlainTextEdit>("Text1")->toPlainText();
    EXPECT_FALSE(shown.isEmpty());
    for (const auto& [name, text] : c.fields) field(name)->setText(QString());
  }
}

TEST_F(ChainageEntryTest, DeleteArrivesEvenWhenTheKeyboardReportsItAsACharacter) {
  // X11 reports Delete with the text "\x7f"; Ctrl+A types "\x01", a control character.
  QLineEdit* text11 = field("Text11");
  text11->setText(QStringLiteral("32"));
  QTest::keyClick(text11, Qt::Key_Home);
  QTest::keyClick(text11, Qt::Key_1);
  QTest::keyClick(text11, Qt::Key_Right);
  QTest::sendKeyEvent(QTest::Click, text11, Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
  EXPECT_EQ(text11->text(), QStringLiteral("13"));

  text11->setText(QStringLiteral("45"));
  text11->end(false);
  QTest::sendKeyEvent(QTest::Click, text11, Qt::Key_Left, QString(), Qt::ShiftModifier);
  QTest::sendKeyEvent(QTest::Click, text11, Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
  EXPECT_EQ(text11->text(), QStringLiteral("4"));  // Shift-selection, then Delete

  QTest::sendKeyEvent(QTest::Click, text11, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
  EXPECT_EQ(text11->text(), QStringLiteral("4"));
  EXPECT_FALSE(text11->hasSelectedText());  // Ctrl+A stays discarded
}
