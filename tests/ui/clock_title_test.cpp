#include <QRegularExpression>

#include "form1_fixture.h"
#include "ui/clock_title.h"

using curvestake::ui::rotateTitleLeft;

TEST(ClockTexts, TooltipWritesTheDateWithoutLeadingZeros) {
  EXPECT_EQ(curvestake::ui::clockTooltipText(QDate(2008, 7, 3)), QStringLiteral("2008年7月3日"));
  EXPECT_EQ(curvestake::ui::clockTooltipText(QDate(2026, 12, 12)),
            QStringLiteral("2026年12月12日"));
}

TEST(ClockTexts, TitleRotationMovesOneCodeUnitAndLeavesAnEmptyTitleEmpty) {
  EXPECT_EQ(rotateTitleLeft(QStringLiteral("ab c")), QStringLiteral("b ca"));
  EXPECT_EQ(rotateTitleLeft(QString()), QString());
  // A surrogate pair is two code units: it takes two ticks to move past the end.
  const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80x");
  EXPECT_EQ(rotateTitleLeft(pair).size(), 3);
  EXPECT_EQ(rotateTitleLeft(rotateTitleLeft(pair)), QStringLiteral("x") + pair.left(2));
}

TEST_F(Form1Test, KTicksRotateTheTitleLeftByKCodeUnits) {
  const QString start = form.windowTitle();
  const qsizetype n = start.size();
  ASSERT_GT(n, 0);
  qsizetype ticked = 0;
  for (qsizetype k : {qsizetype{1}, qsizetype{7}, n, n + 3}) {
    SCOPED_TRACE(k);
    for (; ticked < k; ++ticked) form.tick();
    const qsizetype shift = k % n;
    EXPECT_EQ(form.windowTitle(), start.mid(shift) + start.left(shift));
  }
}

TEST_F(Form1Test, ATickShowsDateAndTimeAndPutsTheDateInTheTooltip) {
  form.tick();
  const QLabel* clock = control<QLabel>("Label9");
  static const QRegularExpression dateTime(QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$)"));
  EXPECT_TRUE(dateTime.match(clock->text()).hasMatch()) << clock->text().toStdString();
  const QDate today = QDate::currentDate();  // a tick right at midnight may see yesterday
  EXPECT_TRUE(clock->toolTip() == curvestake::ui::clockTooltipText(today) ||
              clock->toolTip() == curvestake::ui::clockTooltipText(today.addDays(-1)));
  EXPECT_TRUE(control<QObject>("Timer1")->property("active").toBool());
}
