#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "xls/column_width.h"
#include "xls/record.h"
#include "xls/shared_strings.h"
#include "xls/workbook.h"

namespace curvestake::xls {
namespace {

Workbook reopened(const Workbook& book) { return Workbook::fromBytes(book.toBytes()); }

TEST(NewWorkbook, HoldsThreeDefaultSheetsWithTheFirstActive) {
  Workbook book = Workbook::create();
  ASSERT_EQ(book.sheetCount(), 3);
  EXPECT_EQ(book.sheetAt(0).name(), u"Sheet1");
  EXPECT_EQ(book.sheetAt(2).name(), u"Sheet3");
  EXPECT_EQ(book.activeSheet().name(), u"Sheet1");
}

TEST(NewWorkbook, AddedSheetsGoInFrontOfTheActiveOneAndSurviveReopening) {
  Workbook book = Workbook::create();
  for (const char16_t* name :
       {u"圆曲线里程坐标数据", u"直线里程坐标数据", u"缓合曲线里程坐标数据"}) {
    Sheet added = book.addWorksheet();
    EXPECT_EQ(added.name(), u"Sheet4");
    added.setName(name);
    EXPECT_EQ(book.activeSheet().name(), name);
  }
  Workbook again = reopened(book);
  const std::u16string expected[] = {u"缓合曲线里程坐标数据",
                                     u"直线里程坐标数据",
                                     u"圆曲线里程坐标数据",
                                     u"Sheet1",
                                     u"Sheet2",
                                     u"Sheet3"};
  ASSERT_EQ(again.sheetCount(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(again.sheetAt(i).name(), expected[i]);
  EXPECT_EQ(again.activeSheet().name(), u"缓合曲线里程坐标数据");
}

TEST(SheetLookup, AbsentNameIsANoSuchSheetError) {
  Workbook book = Workbook::create();
  EXPECT_FALSE(book.hasSheet(u"sheet1"));  // exact, not ignoring case
  try {
    book.sheet(u"sheet1");
    FAIL();
  } catch (const WorkbookError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::NoSuchSheet);
    EXPECT_NE(std::string(e.what()).find("sheet1"), std::string::npos);
  }
}

TEST(SheetNames, RefusesNamesExcelRefuses) {
  Workbook book = Workbook::create();
  for (std::u16string bad :
       {std::u16string(), std::u16string(32, u'x'), std::u16string(u"a:b"), std::u16string(u"a[1]"),
        std::u16string(u"x/y"), std::u16string(u"SHEET2")}) {
    EXPECT_THROW(book.sheetAt(0).setName(bad), WorkbookError) << bad.size();
  }
  book.sheetAt(0).setName(std::u16string(31, u'名'));
  EXPECT_EQ(reopened(book).sheetAt(0).name(), std::u16string(31, u'名'));
}

TEST(CellValues, TextsComeBackExactlyAsTexts) {
  const std::u16string texts[] = {
      u"K0+100.000  ",  // trailing blanks kept
      u"0012",          // looks like a number, stays a text
      u"1.5E3",
      u"缓和曲线 ",                  // Chinese needs two-byte characters
      u"Größe",                      // Latin-1 fits one byte per character
      u"\U0001F4CF ruler",           // a surrogate pair
      std::u16string(32767, u'长'),  // the longest a cell holds, across many CONTINUEs
  };
  Workbook book = Workbook::create();
  for (int i = 0; i < 7; ++i) book.sheetAt(0).setText(i + 1, i + 1, texts[i]);
  Workbook again = reopened(book);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(std::get<std::u16string>(again.sheetAt(0).value(i + 1, i + 1)), texts[i]) << i;
  }
}

TEST(CellValues, NumbersEmptyTextAndOverwrites) {
  Workbook book = Workbook::create();
  Sheet sheet = book.sheetAt(0);
  sheet.setNumber(100, 27, 0);
  sheet.setNumber(1, 1, 0.09999999999999999);
  sheet.setNumber(1, 2, -157.08);
  sheet.setText(2, 1, u"gone");
  sheet.setText(2, 1, u"");
  sheet.setText(3, 1, u"text");
  sheet.setNumber(3, 1, 7);
  sheet.setNumber(65536, 256, 1);
  Workbook copy = reopened(book);
  Sheet again = copy.sheetAt(0);
  EXPECT_EQ(std::get<double>(again.value(100, 27)), 0.0);
  EXPECT_EQ(std::get<double>(again.value(1, 1)), 0.09999999999999999);
  EXPECT_EQ(std::get<double>(again.value(1, 2)), -157.08);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(again.value(2, 1)));
  EXPECT_EQ(std::get<double>(again.value(3, 1)), 7.0);
  EXPECT_EQ(std::get<double>(again.value(65536, 256)), 1.0);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(again.value(50, 50)));
}

TEST(CellValues, RowsAndColumnsOutsideTheSheetAreRefused) {
  Workbook book = Workbook::create();
  Sheet sheet = book.sheetAt(0);
  for (auto [row, column] : {std::pair{0, 1}, {1, 0}, {65537, 1}, {1, 257}}) {
    try {
      sheet.setNumber(row, column, 1);
      FAIL();
    } catch (const WorkbookError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::InvalidArgument);
    }
  }
}

TEST(CellValues, LastUsedRowLooksOnlyAtTheGivenColumns) {
  Workbook book = Workbook::create();
  Sheet sheet = book.sheetAt(0);
  EXPECT_EQ(sheet.lastUsedRow(1, 9), 0);
  sheet.setText(12, 9, u"x");
  sheet.setNumber(100, 27, 12);  // the next-row cell lies outside the block columns
  sheet.setText(14, 3, u"y");
  sheet.setText(14, 3, u"");
  Workbook copy = reopened(book);
  EXPECT_EQ(copy.sheetAt(0).lastUsedRow(1, 9), 12);
  EXPECT_EQ(copy.sheetAt(0).lastUsedRow(1, 27), 100);
}

TEST(ColumnWidths, WholeWidthsAreStoredAsExcelStoresThem) {
  // Values Excel writes for these widths of an Arial 10 workbook.
  const std::pair<double, std::uint16_t> cases[] = {{9, 2486},    {11, 2998}, {13, 3510},
                                                    {8.43, 2340}, {0, 0},     {255, 65462}};
  for (auto [characters, coldx] : cases) {
    EXPECT_EQ(detail::coldxFromCharacters(characters), coldx) << characters;
    EXPECT_DOUBLE_EQ(detail::charactersFromColdx(coldx), characters) << characters;
  }
  EXPECT_DOUBLE_EQ(detail::charactersFromDefaultWidth(8), 8.43);
}

TEST(ColumnWidths, SettingOneColumnSplitsARangeAndKeepsItsNeighbours) {
  Workbook book = Workbook::create();
  Sheet sheet = book.sheetAt(0);
  for (int c = 1; c <= 9; ++c) sheet.setColumnWidth(c, 20);
  sheet.setColumnWidth(5, 11);
  Workbook copy = reopened(book);
  Sheet again = copy.sheetAt(0);
  EXPECT_DOUBLE_EQ(again.columnWidth(4), 20);
  EXPECT_DOUBLE_EQ(again.columnWidth(5), 11);
  EXPECT_DOUBLE_EQ(again.columnWidth(6), 20);
  EXPECT_DOUBLE_EQ(again.columnWidth(10), 8.43);
  EXPECT_THROW(sheet.setColumnWidth(1, 256), WorkbookError);
}

// An SST entry with formatting runs and phonetic data, its characters split by a CONTINUE
// whose flag byte switches to two-byte characters, the way Excel may write it.
TEST(SharedStringTable, RichAndPhoneticEntriesSurviveAResplit) {
  detail::Record sst{detail::rid::kSst, {}, {}, 1};
  auto& d = sst.data;
  d = {1, 0, 0, 0, 2, 0, 0, 0};
  d.insert(d.end(), {4, 0, 0x0C, 1, 0, 3, 0, 0, 0});  // cch 4, rich + phonetic, 1 run, 3 bytes
  d.insert(d.end(), {'a', 'b'});
  sst.continues.push_back({0x01, 0x2D, 0x4E, 'z', 0,  // flag: the rest is UTF-16: 中 z
                           2, 0, 5, 0,                // run: from character 2, font 5
                           0xAA, 0xBB, 0xCC,          // phonetic bytes
                           3, 0, 0, 'x', 'y', 'z'});  // a plain entry
  auto table = detail::SharedStrings::parse(sst);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table.at(0).text, u"ab中z");
  detail::Bytes encoded;
  table.encode(1, 0, encoded);
  EXPECT_EQ(encoded.size(), table.encodedSize());  // counted before writing, split alike
  detail::Record again{detail::rid::kSst, {}, {}, 1};
  again.data.assign(encoded.begin() + 4, encoded.begin() + 4 + detail::getU16(encoded, 2));
  auto reparsed = detail::SharedStrings::parse(again);
  ASSERT_EQ(reparsed.size(), 2u);
  EXPECT_EQ(reparsed.at(0).text, u"ab中z");
  EXPECT_EQ(reparsed.at(0).runs, (detail::Bytes{2, 0, 5, 0}));
  EXPECT_EQ(reparsed.at(0).phonetic, (detail::Bytes{0xAA, 0xBB, 0xCC}));
  EXPECT_EQ(reparsed.at(1).text, u"xyz");
}

// The table holds a text one byte a character when it fits Latin-1 and in UTF-16 otherwise;
// lookups must find each by its characters alone, and the file must hold each in the form its
// characters need, whichever way the entry came in.
TEST(SharedStringTable, OneByteAndTwoByteTextsAreFoundAndWrittenByTheirCharacters) {
  detail::SharedStrings table;
  const std::u16string texts[] = {
      u"12.345", u"", u"°", u"ÿ", u"12°3′4″", u"中z", u"Ā", u"ÿÿ", u"aĀ", u"3.14159265358979",
  };
  for (std::size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(table.indexOf(texts[i]), i);
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    EXPECT_EQ(table.indexOf(texts[i]), i) << "found again";
    EXPECT_EQ(table.at(i).text, texts[i]);
  }
  // ÿ (U+00FF) and Ÿ (U+0178) share their low byte; only one of them fits one byte.
  EXPECT_EQ(table.indexOf(u"Ÿ"), std::size(texts));

  detail::Bytes encoded;
  table.encode(1, 0, encoded);
  EXPECT_EQ(encoded.size(), table.encodedSize());
  // Entry 4, "12°3′4″", needs two bytes a character; entry 3, "ÿ", one.
  const detail::Bytes oneByteY = {1, 0, 0x00, 0xFF};
  const detail::Bytes twoByteY = {1, 0, 0x01, 0x78, 0x01};
  const auto holds = [&encoded](const detail::Bytes& part) {
    return std::search(encoded.begin(), encoded.end(), part.begin(), part.end()) != encoded.end();
  };
  EXPECT_TRUE(holds(oneByteY));
  EXPECT_TRUE(holds(twoByteY));

  detail::Record again{detail::rid::kSst, {}, {}, 1};
  again.data.assign(encoded.begin() + 4, encoded.begin() + 4 + detail::getU16(encoded, 2));
  auto reparsed = detail::SharedStrings::parse(again);
  ASSERT_EQ(reparsed.size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(reparsed.at(i).text, table.at(i).text);
    EXPECT_EQ(reparsed.indexOf(table.at(i).text), i);
  }
}

std::u16string numberedText(int row) {
  std::u16string text = u"第";
  text.append(static_cast<std::size_t>(row % 40 + 1), u'段');
  text += u' ';
  text += static_cast<char16_t>(u'A' + row % 26);
  return text;
}

TEST(SharedStringTable, ManyTextsAreSplitIntoRecordsAndDeduplicated) {
  Workbook book = Workbook::create();
  Sheet sheet = book.sheetAt(0);
  for (int row = 1; row <= 3000; ++row) {
    sheet.setText(row, 1, numberedText(row));
    sheet.setText(row, 2, u"same text");
  }
  const auto bytes = book.toBytes();
  Workbook copy = Workbook::fromBytes(bytes);
  Sheet again = copy.sheetAt(0);
  for (int row = 1; row <= 3000; row += 7) {
    EXPECT_EQ(std::get<std::u16string>(again.value(row, 1)), numberedText(row));
  }
  // 1040 distinct texts of up to 44 characters, stored once each.
  EXPECT_LT(bytes.size(), 180'000u);
}

TEST(RoundTrip, SavingAnUnchangedWorkbookChangesNothingFurther) {
  const std::string fixture = WORKBOOK_TEST_DATA "/user_content.xls";
  Workbook first = Workbook::open(fixture);
  const auto once = first.toBytes();
  const auto twice = Workbook::fromBytes(once).toBytes();
  EXPECT_EQ(once, twice);
}

TEST(RoundTrip, FormulaCellsGiveTheirCachedValue) {
  Workbook book = Workbook::open(WORKBOOK_TEST_DATA "/user_content.xls");
  Sheet data = book.sheet(u"Data");
  EXPECT_EQ(std::get<double>(data.value(1, 3)), 85.0);
  EXPECT_EQ(std::get<std::u16string>(data.value(1, 1)), u"Bold heading");
  EXPECT_EQ(std::get<std::u16string>(data.value(2, 4)), u"中文文本");
}

TEST(RoundTrip, ClosedWorkbookRefusesUse) {
  Workbook book = Workbook::create();
  book.close();
  EXPECT_THROW(book.sheetCount(), WorkbookError);
}

// A sheet handle whose workbook was closed, destroyed or replaced must fail cleanly on every
// call: it once read freed memory.
TEST(StaleSheetHandles, EveryUseIsAClosedError) {
  using StaleHandle = std::function<Sheet()>;
  const std::pair<const char*, StaleHandle> handles[] = {
      {"after close()",
       [] {
         Workbook book = Workbook::create();
         Sheet sheet = book.sheetAt(0);
         book.close();
         return sheet;
       }},
      {"after the workbook is gone", [] { return Workbook::create().sheetAt(1); }},
      {"after another workbook was moved over it",
       [] {
         Workbook book = Workbook::create();
         Sheet sheet = book.addWorksheet();
         book = Workbook::create();
         return sheet;
       }},
  };
  const std::pair<const char*, std::function<void(Sheet&)>> uses[] = {
      {"name", [](Sheet& s) { s.name(); }},
      {"setName", [](Sheet& s) { s.setName(u"Data"); }},
      {"value", [](Sheet& s) { s.value(1, 1); }},
      {"setNumber", [](Sheet& s) { s.setNumber(1, 1, 2.5); }},
      {"setText", [](Sheet& s) { s.setText(1, 1, u"x"); }},
      {"setValue", [](Sheet& s) { s.setValue(1, 1, CellValue{true}); }},
      {"setColumnWidth", [](Sheet& s) { s.setColumnWidth(1, 9); }},
      {"columnWidth", [](Sheet& s) { s.columnWidth(1); }},
      {"lastUsedRow", [](Sheet& s) { s.lastUsedRow(1, 9); }},
      {"cells", [](Sheet& s) { s.cells(); }},
      {"reserveNewRows", [](Sheet& s) { s.reserveNewRows(10, 9); }},
  };
  for (const auto& [when, staleHandle] : handles) {
    for (const auto& [call, use] : uses) {
      SCOPED_TRACE(std::string(call) + " " + when);
      Sheet sheet = staleHandle();
      try {
        use(sheet);
        ADD_FAILURE() << "no error";
      } catch (const WorkbookError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Closed);
      }
    }
  }
}

TEST(StaleSheetHandles, AMovedWorkbookKeepsItsHandles) {
  Workbook book = Workbook::create();
  Sheet sheet = book.sheetAt(0);
  Workbook moved = std::move(book);
  sheet.setText(2, 3, u"kept");
  EXPECT_EQ(std::get<std::u16string>(moved.sheetAt(0).value(2, 3)), u"kept");
}

}  // namespace
}  // namespace curvestake::xls
