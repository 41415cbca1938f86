#include "stakebook/stake_block.h"

#include "tests/stakebook/stake_fixture.h"
#include "xls/workbook.h"

using namespace curvestake;

namespace {

constexpr BlockHeading kHeadings[] = {{u"桩号", 9}, {u"X", 11}, {u"Y", 11}};

// A block as another kind of alignment element might write it: numbers and texts mixed, on a
// sheet other than the circular curve's.
StakeBlock straightBlock(std::int32_t rows) {
  StakeBlock block;
  block.sheet = kStraightLineSheet;
  block.titlePrefix = u"直线里程坐标数据记录   ";
  block.timestamp = {u"07-03-2008", u"09:05:01"};
  block.parameters = {{2, 1, u"起点桩号:  100"}, {2, 4, u"终点桩号:  200"}};
  block.headingRowOffset = 3;
  block.headings = kHeadings;
  block.rowCount = rows;
  block.cell = [](std::int32_t row, int column) -> BlockCell {
    if (column == 1) return std::u16string_view(row % 2 ? u"K0+100" : u"");
    return row * 10.0 + column;
  };
  return block;
}

}  // namespace

TEST_F(StakeWorkbookTest, ABlockOfTextsAndNumbersLandsOnItsSheetAndTheNextGoesBelow) {
  ASSERT_EQ(prepareStakeWorkbook(workbook), PreparationOutcome::Created);
  const ExportResult first = appendStakeBlock(workbook, straightBlock(2));
  ASSERT_FALSE(first.failure);
  EXPECT_EQ(first.placement->baseRow, 1);
  EXPECT_EQ(first.placement->nextRowValue, 7);  // headings at 4, rows 5 and 6, row 7 left empty
  const ExportResult second = appendStakeBlock(workbook, straightBlock(1));
  ASSERT_FALSE(second.failure);
  EXPECT_EQ(second.placement->baseRow, 7);
  EXPECT_EQ(second.placement->nextRowValue, 12);

  xls::Workbook book = xls::Workbook::open(workbook);
  xls::Sheet sheet = book.sheet(kStraightLineSheet);
  const auto text = [&](int row, int column) {
    return std::get<std::u16string>(sheet.value(row, column));
  };
  EXPECT_EQ(text(2, 2), u"直线里程坐标数据记录   07-03-2008   09:05:01");
  EXPECT_EQ(text(3, 4), u"终点桩号:  200");
  EXPECT_EQ(text(4, 1), u"桩号");
  EXPECT_EQ(text(5, 1), u"K0+100");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(sheet.value(6, 1)));
  EXPECT_EQ(std::get<double>(sheet.value(6, 3)), 23.0);
  EXPECT_EQ(text(8, 2), u"直线里程坐标数据记录   07-03-2008   09:05:01");
  EXPECT_EQ(std::get<double>(sheet.value(kNextRowCellRow, kNextRowCellColumn)), 12.0);
  EXPECT_EQ(sheet.columnWidth(2), 11.0);
  // The circular-curve sheet is untouched.
  EXPECT_EQ(book.sheet(kCircularCurveSheet).lastUsedRow(1, 256), 100);
}

TEST_F(StakeWorkbookTest, ABlockThatCannotBeWrittenWholeLeavesTheFileAsItWas) {
  ASSERT_EQ(prepareStakeWorkbook(workbook), PreparationOutcome::Created);
  const std::string before = bytesOf(workbook);

  // Headings at row 4, data rows 5 to 65537: one past the sheet's last row.
  const ExportResult tooLong = appendStakeBlock(workbook, straightBlock(65533));
  ASSERT_TRUE(tooLong.failure);
  EXPECT_NE(tooLong.failure->reason.find(u"65537"), std::u16string::npos);

  StakeBlock elsewhere = straightBlock(1);
  elsewhere.sheet = u"没有的表";
  const ExportResult noSheet = appendStakeBlock(workbook, elsewhere);
  ASSERT_TRUE(noSheet.failure);
  EXPECT_NE(noSheet.failure->reason.find(u"没有的表"), std::u16string::npos);

  EXPECT_EQ(bytesOf(workbook), before);
}
