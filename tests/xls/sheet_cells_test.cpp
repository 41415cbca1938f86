#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "xls/workbook.h"

// Rows written below every row in use are kept apart from the rows read from the file until
// the sheet is encoded; these tests hold that the two kinds of rows read, change and lay out
// alike, whatever the order of the writes.
namespace curvestake::xls {
namespace {

const std::u16string kTexts[] = {u"K0+100.000  ", u"左桩X坐标", u"Größe"};

// The final content: 70 rows by 5 columns of texts, numbers, booleans and gaps.
std::vector<SheetCell> finalCells() {
  std::vector<SheetCell> cells;
  for (int row = 1; row <= 70; ++row) {
    for (int column = 1; column <= 5; ++column) {
      const int k = row * 7 + column;
      if (k % 11 == 0) continue;
      CellValue value = k % 3 == 0   ? CellValue(kTexts[k % 2])
                        : k % 5 == 0 ? CellValue(k % 2 == 0)
                                     : CellValue(row * 10.0 + column / 8.0);
      cells.push_back({row, column, value});
    }
  }
  return cells;
}

// A workbook read from a file, holding rows 2, 3 and 40: the table's rows above 40 are new rows,
// the others change rows read from the file. Row 2 fixes the texts' order in the shared string
// table before any order of writes begins, so every order makes the same bytes.
Workbook readBase() {
  Workbook book = Workbook::create();
  Sheet sheet = book.sheetAt(0);
  for (int i = 0; i < 3; ++i) sheet.setText(2, i + 6, kTexts[i]);
  sheet.setNumber(3, 2, -1.0);
  sheet.setText(40, 7, u"earlier block");
  return Workbook::fromBytes(book.toBytes());
}

std::vector<std::uint8_t> writtenInOrder(const std::vector<SheetCell>& writes,
                                         std::vector<SheetCell>* cellsBeforeSaving = nullptr) {
  Workbook book = readBase();
  Sheet sheet = book.sheetAt(0);
  for (const SheetCell& cell : writes) sheet.setValue(cell.row, cell.column, cell.value);
  if (cellsBeforeSaving != nullptr) *cellsBeforeSaving = sheet.cells();
  return book.toBytes();
}

TEST(SheetCells, TheSameCellsWrittenInAnyOrderMakeTheSameFile) {
  const std::vector<SheetCell> cells = finalCells();
  std::vector<SheetCell> reversed(cells.rbegin(), cells.rend());
  std::vector<SheetCell> byColumn = cells;
  std::stable_sort(byColumn.begin(), byColumn.end(),
                   [](const SheetCell& a, const SheetCell& b) { return a.column < b.column; });
  // Rows first written in order, then changed: overwritten, cleared and written again, widened
  // to the right, and a cell given to a row between two new rows.
  std::vector<SheetCell> rewritten = cells;
  for (const SheetCell& cell : cells) {
    if (cell.row % 4 == 0) {
      rewritten.push_back({cell.row, cell.column, CellValue(std::monostate{})});
      rewritten.push_back({cell.row, cell.column, CellValue(99.0)});
      rewritten.push_back(cell);
    }
  }
  rewritten.insert(rewritten.begin() + 20, {12, 9, CellValue(7.0)});
  rewritten.push_back({12, 9, CellValue(std::monostate{})});
  rewritten.push_back({20, 30, kTexts[1]});
  rewritten.push_back({20, 30, CellValue(std::monostate{})});

  std::vector<SheetCell> seen;
  const auto expected = writtenInOrder(cells, &seen);
  const std::pair<const char*, const std::vector<SheetCell>*> orders[] = {
      {"last row first", &reversed}, {"column by column", &byColumn}, {"rewritten", &rewritten}};
  for (const auto& [name, writes] : orders) {
    EXPECT_EQ(writtenInOrder(*writes), expected) << name;
  }
  // Read back through the rows of a file, the sheet encodes to the same bytes again.
  EXPECT_EQ(Workbook::fromBytes(expected).toBytes(), expected);

  // What the sheet gave before saving is what was written, with the base's cells around it.
  std::vector<SheetCell> base = {{3, 2, -1.0}, {40, 7, std::u16string(u"earlier block")}};
  for (int i = 0; i < 3; ++i) base.push_back({2, i + 6, kTexts[i]});
  std::vector<SheetCell> all = cells;
  for (const SheetCell& cell : base) {
    auto at = std::find_if(all.begin(), all.end(), [&](const SheetCell& c) {
      return c.row > cell.row || (c.row == cell.row && c.column > cell.column);
    });
    auto same = std::find_if(all.begin(), all.end(), [&](const SheetCell& c) {
      return c.row == cell.row && c.column == cell.column;
    });
    if (same == all.end()) all.insert(at, cell);
  }
  ASSERT_EQ(seen.size(), all.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(seen[i].row, all[i].row) << i;
    EXPECT_EQ(seen[i].column, all[i].column) << i;
    EXPECT_EQ(seen[i].value, all[i].value) << i;
  }
}

TEST(SheetCells, NewRowsReadBackCellByCellAndAsTheLastUsedRow) {
  Workbook book = readBase();
  Sheet sheet = book.sheetAt(0);
  sheet.reserveNewRows(2, 3);  // a hint only: more is written
  for (int row = 81; row <= 85; ++row) {
    sheet.setText(row, 2, kTexts[row % 3]);
    sheet.setNumber(row, 4, row);
  }
  sheet.setValue(83, 1, CellValue(true));  // left of the row's cells: the row changes model
  sheet.setText(85, 4, u"");               // the last row loses a cell
  EXPECT_EQ(std::get<std::u16string>(sheet.value(84, 2)), kTexts[84 % 3]);
  EXPECT_EQ(std::get<double>(sheet.value(84, 4)), 84.0);
  EXPECT_EQ(std::get<bool>(sheet.value(83, 1)), true);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(sheet.value(85, 4)));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(sheet.value(84, 3)));
  EXPECT_EQ(sheet.lastUsedRow(1, 3), 85);
  EXPECT_EQ(sheet.lastUsedRow(4, 4), 84);
  EXPECT_EQ(sheet.lastUsedRow(5, 5), 0);
  EXPECT_EQ(sheet.lastUsedRow(7, 7), 40);  // a row read from the file, above the new ones
}

TEST(SheetCells, SetTextsIsSetTextForEachCellAndAllOrNothing) {
  const std::u16string_view row[] = {kTexts[0], u"", kTexts[1], kTexts[0], u"new"};
  Workbook one = readBase(), all = readBase();
  for (int r : {41, 3}) {  // a new row, and a row read from the file
    for (int i = 0; i < 5; ++i) one.sheetAt(0).setText(r, 2 + i, row[i]);
    all.sheetAt(0).setTexts(r, 2, row);
  }
  EXPECT_EQ(all.toBytes(), one.toBytes());

  Sheet sheet = all.sheetAt(0);
  const std::vector<SheetCell> before = sheet.cells();
  const std::u16string tooLong(32768, u'x');
  const std::u16string_view refused[] = {u"kept out", tooLong};
  EXPECT_THROW(sheet.setTexts(42, 1, refused), WorkbookError);
  EXPECT_THROW(sheet.setTexts(42, 256, row), WorkbookError);  // past column IV
  const std::vector<SheetCell> after = sheet.cells();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].value, before[i].value);
}

TEST(SheetCells, SavingToAFileWritesWhatToBytesGives) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("curvestake-cells-" + std::to_string(::getpid()) + ".xls");
  Workbook book = readBase();
  Sheet sheet = book.sheetAt(0);
  // Past libgsf's mini-stream cutoff and across many SST records.
  for (int row = 100; row <= 3000; ++row) {
    sheet.setText(row, 1, u"第" + std::u16string(static_cast<std::size_t>(row % 50), u'段'));
  }
  book.saveAs(path);
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> saved{std::istreambuf_iterator<char>(in), {}};
  std::filesystem::remove(path);
  EXPECT_EQ(saved, book.toBytes());
}

}  // namespace
}  // namespace curvestake::xls
