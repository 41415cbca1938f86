#include <QFontInfo>
#include <QFontMetricsF>
#include <QSet>

#include "form1_fixture.h"

namespace {

// Chinese characters take two columns of the results table, everything else one; ° ′ ″ lie below
// U+2E80 and so count as one.
int columnsOf(const QString& text) {
  int columns = 0;
  for (QChar c : text) columns += c.unicode() >= 0x2E80 ? 2 : 1;
  return columns;
}

}  // namespace

TEST_F(Form1Test, ResultsFontGivesEveryCharacterOfTheTableItsColumnWidth) {
  click("Command1");
  click("Option1");  // a left turn adds the other direction's caption and negative numbers
  click("Command1");
  const auto* text1 = control<QPlainTextEdit>("Text1");
  const QString shown = text1->toPlainText();
  ASSERT_TRUE(shown.contains(QStringLiteral("°")) && shown.contains(QStringLiteral("′")) &&
              shown.contains(QStringLiteral("″")));

  const QFont font = text1->font();
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Unifont"))
      << "scripts/install-deps.sh installs fonts-unifont";
  const QFontMetricsF metrics(font);
  const qreal column = metrics.horizontalAdvance(QLatin1Char('0'));
  ASSERT_GT(column, 0);

  QSet<QChar> characters(shown.begin(), shown.end());
  for (QChar c : QStringLiteral("0123456789 .-+:=()XYabcxyz°′″桩号里程左右中坐标圆心角度分秒方位"))
    characters.insert(c);
  characters.remove(QLatin1Char('\n'));
  for (QChar c : characters)
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(c), column * columnsOf(c))
        << "U+" << QString::number(c.unicode(), 16).toStdString();

  // Whole lines as Qt shapes them, fallback faces included: every column starts where the
  // blanks of the table put it.
  for (const QString& line : shown.split(QLatin1Char('\n')))
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(line), column * columnsOf(line))
        << line.toStdString();

  // A whole stake row, angles included, fits the box without scrolling sideways.
  const QString lastRow = shown.split(QLatin1Char('\n'), Qt::SkipEmptyParts).last();
  EXPECT_EQ(columnsOf(lastRow), 116);
  EXPECT_LE(metrics.horizontalAdvance(lastRow), text1->viewport()->width());
}
