// The typed tables driven as a surveyor drives them: mouse clicks on cells, keys typed at a
// normal pace or fast, Ctrl+C, Ctrl+V and Ctrl+Z, each key going wherever the focus is.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QStatusBar>
#include <cmath>

#include "heights_fixture.h"
#include "road_window/elided_label.h"

using curvestake::roadui::TypedTable;

namespace {

// Between two keys typed at a normal pace: about six keys a second.
constexpr int kTypingPauseMs = 150;

class TypingTest : public RoadHeightsTest {
 protected:
  void SetUp() override {
    RoadHeightsTest::SetUp();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // A click on a cell, `pauseMs` after whatever came before.
  void clickCell(QTableView& view, int row, int column, Qt::KeyboardModifiers keys = {},
                 int pauseMs = 300) {
    const QPoint at = view.visualRect(view.model()->index(row, column)).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, keys, at, pauseMs);
  }

  // Keys typed one after another, each to the widget with the focus.
  void typeKeys(const char* keys, int pauseMs) {
    for (const char* key = keys; *key; ++key) {
      QTest::keyClick(window.windowHandle(), *key, Qt::NoModifier, pauseMs);
    }
  }

  void press(QKeySequence::StandardKey key) {
    QTest::keySequence(window.windowHandle(), QKeySequence(key));
  }
  void pressEnter() { QTest::keyClick(window.windowHandle(), Qt::Key_Return); }

  QString jdCell(int row, int column) { return cell(row, column); }
};

}  // namespace

// Clicking the cell that is already current and typing at once: every key goes into that cell,
// the first one included, at a normal pace and fast.
TEST_F(TypingTest, ANumberTypedAfterAClickLandsWholeInTheClickedCell) {
  struct Case {
    const char* typed;
    int pauseMs;
  };
  for (const Case c : {Case{"6500", kTypingPauseMs}, Case{"777", 0}}) {
    SCOPED_TRACE(c.typed);
    clickCell(window.jdView(), 2, 3);  // JD2's R
    clickCell(window.jdView(), 2, 3);  // once more, now that it is current
    typeKeys(c.typed, c.pauseMs);
    pressEnter();
    EXPECT_EQ(jdCell(2, 3), QString::fromLatin1(c.typed));
    EXPECT_EQ(jdCell(1, 3), QStringLiteral("600")) << "JD1's R is untouched";
  }
}

// After a click, Ctrl+Z takes back the last edit at once, or after the pause in which a click
// would otherwise open an editor.
TEST_F(TypingTest, CtrlZAfterAClickUndoesTheLastEdit) {
  for (const int pauseMs : {0, 600}) {
    SCOPED_TRACE(pauseMs);
    type(1, 3, QStringLiteral("650"));
    clickCell(window.jdView(), 3, 2);
    QTest::qWait(pauseMs);
    press(QKeySequence::Undo);
    EXPECT_EQ(jdCell(1, 3), QStringLiteral("600"));
    EXPECT_EQ(window.document().undoStack().index(), 1)
        << "only the opening of the profile is left";
  }
}

TEST_F(TypingTest, ShiftClickThenCtrlCCopiesTheWholeBlock) {
  clickCell(window.jdView(), 1, 1);
  clickCell(window.jdView(), 3, 2, Qt::ShiftModifier);
  press(QKeySequence::Copy);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("3512375.000\t512649.519\n"
                                                              "3512343.590\t513548.971\n"
                                                              "3512902.829\t514148.681\n"));
}

// Ctrl+V after a click, or in the editor a double click opened, spreads the block over the cells
// from the clicked one, in one step to undo; no cell ever holds more than one line.
TEST_F(TypingTest, APastedBlockSpreadsOverTheCellsFromTheClickedOne) {
  QApplication::clipboard()->setText(QStringLiteral("550\t130\t110\r\n820\t90\t70\r\n"));
  clickCell(window.jdView(), 2, 3);
  press(QKeySequence::Paste);
  EXPECT_EQ(jdCell(2, 3), QStringLiteral("550"));
  EXPECT_EQ(jdCell(2, 5), QStringLiteral("110"));
  EXPECT_EQ(jdCell(3, 4), QStringLiteral("90"));
  EXPECT_EQ(window.document().result()->alignment.curves()[2].radius, 820);
  press(QKeySequence::Undo);
  EXPECT_EQ(jdCell(2, 3), QStringLiteral("500"));
  EXPECT_EQ(jdCell(3, 3), QStringLiteral("800"));

  // Names copied from three cells of a column, pasted while editing a name, and a quoted cell of
  // several lines from a spreadsheet.
  QApplication::clipboard()->setText(QStringLiteral("JD2a\nJD3a\n\"JD4\nnorth\"\n"));
  QWidget& cells = *window.jdView().viewport();
  const QPoint name = window.jdView().visualRect(window.document().jdTable().index(2, 0)).center();
  QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, cells.mapTo(&window, name));
  ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "an editor is open";
  press(QKeySequence::Paste);
  EXPECT_EQ(jdCell(2, 0), QStringLiteral("JD2a"));
  EXPECT_EQ(jdCell(3, 0), QStringLiteral("JD3a"));
  EXPECT_EQ(jdCell(4, 0), QStringLiteral("JD4 north"));
  for (const auto& row : window.document().jdTable().rows()) {
    for (const QString& text : row.cells) EXPECT_FALSE(text.contains(QLatin1Char('\n')));
  }
  press(QKeySequence::Undo);
  EXPECT_EQ(jdCell(2, 0), QStringLiteral("JD2"));
  EXPECT_EQ(jdCell(4, 0), QStringLiteral("JD4"));
}

// A profile of five rows copied from a spreadsheet, pasted on the first cell of the seven-row
// profile: the table becomes that profile, and one undo brings the old one back. Pasted lower
// down, the same rows overwrite cells as in a spreadsheet and leave the rows below them.
TEST_F(TypingTest, AWholeProfilePastedOnTheFirstCellReplacesTheLongerOne) {
  const QString shorter = QStringLiteral(
      "变坡点桩号\t高程\t竖曲线半径 R\r\n"
      "K0+000\t432.150\t\r\n"
      "K0+620\t446.410\t12000\r\n"
      "K1+450\t431.060\t15000\r\n"
      "K3+100\t428.295\t10000\r\n"
      "K4+610\t437.625\t\r\n");
  QApplication::clipboard()->setText(shorter);
  clickCell(window.profileView(), 0, 0);
  press(QKeySequence::Paste);
  ASSERT_EQ(window.document().profileTable().rowCount(), 5);
  EXPECT_EQ(profileCell(4, 0), QStringLiteral("K4+610"));
  EXPECT_EQ(profileCell(3, 3), QString()) << "no L left from the old table";
  EXPECT_FALSE(window.document().heightsAreStale());
  EXPECT_EQ(window.document().result()->profile->curves.size(), 3u);
  EXPECT_TRUE(window.statusBar()->currentMessage().contains(QStringLiteral("原 7 行")))
      << window.statusBar()->currentMessage().toStdString();
  press(QKeySequence::Undo);
  ASSERT_EQ(window.document().profileTable().rowCount(), 7);
  EXPECT_EQ(profileCell(6, 0), QStringLiteral("K4+610.000"));

  clickCell(window.profileView(), 1, 0);
  press(QKeySequence::Paste);
  EXPECT_EQ(window.document().profileTable().rowCount(), 7) << "rows 1 to 5 overwritten";
  EXPECT_EQ(profileCell(5, 0), QStringLiteral("K4+610"));
  EXPECT_EQ(profileCell(6, 0), QStringLiteral("K4+610.000"));
  EXPECT_TRUE(window.document().heightsAreStale()) << "two end points are refused, not mixed in";
}

// A refusal that quotes a cell of 5 000 words keeps the status line to one line, the window to its
// height, and the whole message under the mouse.
TEST_F(TypingTest, TheStatusLineStaysOneLineWhateverItSays) {
  const int height = window.height();
  const int statusHeight = window.statusBar()->height();
  QString huge = QStringLiteral("\"");
  for (int line = 0; line < 5000; ++line) huge += QStringLiteral("x%1\n").arg(line);
  QApplication::clipboard()->setText(huge + QStringLiteral("\"\n"));
  clickCell(window.jdView(), 2, 1);
  press(QKeySequence::Paste);
  QCoreApplication::processEvents();
  ASSERT_TRUE(window.document().resultIsStale());
  EXPECT_EQ(window.height(), height);
  EXPECT_EQ(window.statusBar()->height(), statusHeight);
  const auto* status = window.findChild<curvestake::roadui::ElidedLabel*>("statusLine");
  EXPECT_EQ(status->toolTip(), window.statusText());
  EXPECT_TRUE(window.statusText().contains(QStringLiteral("JD2")));
}

// A parameter is taken as typed or refused in so many words, the road greyed and the field
// marked until it is mended; never rounded, clamped or cut short without a word. The limits are
// the road job's, as on the command line: a value may be taken and still give no road (too many
// stakes, an end beyond the largest chainage), and then the road's refusal names it.
TEST_F(TypingTest, AParameterIsTakenAsTypedOrRefusedNamingItsRange) {
  using curvestake::roadui::Parameter;
  struct Case {
    Parameter parameter;
    const char* typed;
    double taken;       // NaN: the text is refused and the value stays
    bool roadRefused;   // no road for the value taken, or for the one refused
    const char* named;  // what the refusal must say
  };
  const double refused = std::nan("");
  const Case cases[] = {
      {Parameter::Interval, "0.0001", refused, true, "0.001"},  // below the least interval
      // 4.6 km at 1 mm: 4 608 668 stakes, counted before any is made.
      {Parameter::Interval, "0.001", 0.001, true, "1000000"},
      {Parameter::Interval, "12.3456", 12.3456, false, ""},  // more decimals than shown: kept
      {Parameter::StartChainage, "2e9", refused, true, "1000000000"},
      {Parameter::StartChainage, "1e9", 1e9, true, "1000000000"},  // the end beyond it
      {Parameter::StartChainage, "1.25", 1.25, false, ""},  // the profile still reaches the end
      {Parameter::LeftOffset, "7,5", refused, true, "7,5"},
      {Parameter::LeftOffset, "-2", refused, true, "-2"},
      {Parameter::RightSlope, "-45", -45, false, ""},
      {Parameter::RightSlope, "-1500", refused, true, "1000"},
      {Parameter::RightOffset, "", refused, true, "右边桩距"},
  };
  const QAction& record = *window.findChild<QAction*>("writeStakeWorkbook");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto& info = curvestake::roadui::fieldOf(c.parameter);
    auto* field = window.findChild<QLineEdit*>(QString::fromLatin1(info.objectName));
    const auto before = window.document().result();
    const double was = curvestake::roadui::valueOf(window.document().parameters(), c.parameter);
    QTest::mouseClick(field, Qt::LeftButton);
    press(QKeySequence::SelectAll);
    typeKeys(c.typed, 0);
    if (!*c.typed) QTest::keyClick(window.windowHandle(), Qt::Key_Backspace);
    pressEnter();
    EXPECT_EQ(field->text(), QString::fromLatin1(c.typed)) << "the field keeps what was typed";
    const double now = curvestake::roadui::valueOf(window.document().parameters(), c.parameter);
    EXPECT_EQ(now, std::isnan(c.taken) ? was : c.taken);
    if (c.roadRefused) {
      EXPECT_TRUE(window.document().resultIsStale());
      EXPECT_EQ(window.document().result(), before) << "the last good road stays on show, greyed";
      EXPECT_FALSE(record.isEnabled());
      EXPECT_TRUE(window.statusText().contains(QString::fromUtf8(info.caption)))
          << window.statusText().toStdString();
      EXPECT_TRUE(window.statusText().contains(QString::fromUtf8(c.named)))
          << window.statusText().toStdString();
      ASSERT_TRUE(window.document().roadProblem().has_value());
      EXPECT_EQ(window.document().roadProblem()->parameter, c.parameter);
      EXPECT_EQ(field->toolTip(), window.document().roadProblem()->message);
    } else {
      EXPECT_FALSE(window.document().resultIsStale()) << window.statusText().toStdString();
      EXPECT_TRUE(record.isEnabled());
    }
    // Mended by typing the old value again.
    QTest::mouseClick(field, Qt::LeftButton);
    press(QKeySequence::SelectAll);
    typeKeys(curvestake::roadui::parameterText(c.parameter, was).toLatin1().constData(), 0);
    pressEnter();
    EXPECT_FALSE(window.document().resultIsStale());
  }
}
