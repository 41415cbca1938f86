// How the typed tables show what was typed: one number format per column, and columns as wide as
// their longest number.
#include <QHeaderView>
#include <QTableView>

#include "heights_fixture.h"
#include "road_window/tables/column_format.h"
#include "road_window/tables/jd_columns.h"

using curvestake::roadui::ColumnKind;
using curvestake::roadui::shownCellText;
using curvestake::roadui::typedDecimals;

TEST(ColumnFormat, ANumberShowsWithItsColumnsDecimalsAndAnythingElseAsTyped) {
  struct Case {
    const char* typed;
    ColumnKind kind;
    std::optional<int> decimals;  // as typed
    int columnDecimals;
    const char* shown;
  };
  const Case cases[] = {
      {"3512375.000", ColumnKind::Number, 3, 3, "3512375.000"},
      {"3512000", ColumnKind::Number, 0, 3, "3512000.000"},  // pasted beside the one above
      {" 12.5 ", ColumnKind::Number, 1, 2, "12.50"},
      {"-0.25", ColumnKind::Number, 2, 2, "-0.25"},
      {"1.5e-2", ColumnKind::Number, 3, 3, "0.015"},
      {"2e3", ColumnKind::Number, 0, 1, "2000.0"},
      {"38512345.678", ColumnKind::Number, 3, 3, "38512345.678"},  // 8-digit Gauss easting
      {"3.255677764", ColumnKind::Number, 9, 9, "3.255677764"},
      {"K0+620", ColumnKind::Chainage, 0, 3, "K0+620.000"},
      {"1450.5", ColumnKind::Chainage, 1, 1, "K1+450.5"},
      {"-K0+012.3", ColumnKind::Chainage, 1, 2, "-K0+012.30"},
      {"dk2+280.25", ColumnKind::Chainage, 2, 3, "DK2+280.250"},      // the line's letters kept
      {"K1+1000", ColumnKind::Chainage, std::nullopt, 3, "K1+1000"},  // refused: shown as typed
      {"3512O00", ColumnKind::Number, std::nullopt, 3, "3512O00"},
      {"", ColumnKind::Number, std::nullopt, 3, ""},
      {"JD1", ColumnKind::Name, std::nullopt, 3, "JD1"},
      {"12", ColumnKind::Name, std::nullopt, 3, "12"},  // a name that looks like a number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const QString typed = QString::fromUtf8(c.typed);
    EXPECT_EQ(typedDecimals(typed, c.kind), c.decimals);
    EXPECT_EQ(shownCellText(typed, c.kind, c.columnDecimals), QString::fromUtf8(c.shown));
  }
}

// A pasted "3512000" shows as "3512000.000" among the file's "3512375.000", keeps its typed text
// for editing, and the column goes back to its own decimals when the longer one goes.
TEST_F(RoadHeightsTest, ATableShowsOneFormatPerColumnAndKeepsTheTypedText) {
  auto& jd = window.document().jdTable();
  type(1, 1, QStringLiteral("3512000"));
  EXPECT_EQ(jd.index(1, 1).data(Qt::DisplayRole).toString(), QStringLiteral("3512000.000"));
  EXPECT_EQ(jd.index(1, 1).data(Qt::EditRole).toString(), QStringLiteral("3512000"));

  type(2, 3, QStringLiteral("500.25"));  // R: the column had whole metres
  EXPECT_EQ(jd.index(1, 3).data().toString(), QStringLiteral("600.00"));
  EXPECT_EQ(jd.index(2, 3).data().toString(), QStringLiteral("500.25"));
  window.document().undoStack().undo();
  EXPECT_EQ(jd.index(1, 3).data().toString(), QStringLiteral("600"));

  auto& profile = window.document().profileTable();
  typeInProfile(2, 0, QStringLiteral("1450"));  // beside the file's K-forms to the millimetre
  EXPECT_EQ(profile.index(2, 0).data().toString(), QStringLiteral("K1+450.000"));
  EXPECT_EQ(profileCell(2, 0), QStringLiteral("1450"));
}

// No number is cut short at the default size, with 8-digit coordinates and many decimals; a long
// name is, and widens nothing.
TEST_F(RoadWindowTest, EveryNumberFitsItsColumnAndALongNameDoesNotWidenIt) {
  type(1, 2, QStringLiteral("38512345.678"));
  type(2, 3, QStringLiteral("3329.645"));
  type(3, 4, QStringLiteral("3.255677764"));
  QCoreApplication::processEvents();  // the columns are fitted once the edits are done
  const int nameWidth = window.jdView().columnWidth(0);
  type(4, 0, QStringLiteral("JD4 跨河大桥北岸交点"));
  QCoreApplication::processEvents();
  EXPECT_EQ(window.jdView().columnWidth(0), nameWidth);

  QTableView& view = window.jdView();
  const QFontMetrics metrics(view.font());
  for (int row = 0; row < view.model()->rowCount(); ++row) {
    for (int column = 1; column < view.model()->columnCount(); ++column) {
      const QString shown = view.model()->index(row, column).data().toString();
      SCOPED_TRACE(shown.toStdString());
      // The text and the margins the style keeps around it inside the cell.
      EXPECT_GE(view.columnWidth(column), metrics.horizontalAdvance(shown) + 8);
    }
  }
}
