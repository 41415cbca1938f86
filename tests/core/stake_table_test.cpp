// The stake table's own bookkeeping: rows the series skips or writes twice.
#include "core/stake_table.h"

#include <gtest/gtest.h>

namespace curvestake {
namespace {

// A row whose column c holds c copies of `tag`.
StakeLine fieldsNamed(char16_t tag) {
  StakeLine line;
  for (int c = 0; c < kStakeColumns; ++c) {
    line.text.append(static_cast<std::size_t>(c) + 1, tag);
    line.cellEnds[static_cast<std::size_t>(c)] = static_cast<std::uint32_t>(line.text.size());
  }
  return line;
}

// A row whose every cell is `text`.
StakeLine everyCell(std::u16string_view text) {
  StakeLine line;
  for (int c = 0; c < kStakeColumns; ++c) {
    line.text += text;
    line.cellEnds[static_cast<std::size_t>(c)] = static_cast<std::uint32_t>(line.text.size());
  }
  return line;
}

TEST(StakeTableRows, ASkippedRowStaysEmptyAndLaterRowsKeepTheirCells) {
  StakeTable table(5);
  table.setRow(1, fieldsNamed(u'a'));
  table.setRow(4, fieldsNamed(u'd'));
  EXPECT_EQ(table.filledRows(), 4);
  for (int c = 1; c <= kStakeColumns; ++c) {
    EXPECT_EQ(table.cell(1, c), std::u16string(static_cast<std::size_t>(c), u'a'));
    EXPECT_EQ(table.cell(2, c), u"");
    EXPECT_EQ(table.cell(3, c), u"");
    EXPECT_EQ(table.cell(4, c), std::u16string(static_cast<std::size_t>(c), u'd'));
    EXPECT_EQ(table.cell(5, c), u"");  // past the filled rows
  }
}

TEST(StakeTableRows, RewritingARowOfAnotherLengthMovesTheRowsAfterIt) {
  StakeTable table(3);
  table.setRow(1, fieldsNamed(u'a'));
  table.setRow(2, fieldsNamed(u'b'));
  table.setRow(3, fieldsNamed(u'c'));
  table.setRow(2, everyCell(u"x"));
  table.setRow(1, everyCell(u"yyyyyyyyyyyyyyyy"));
  for (int c = 1; c <= kStakeColumns; ++c) {
    EXPECT_EQ(table.cell(1, c), u"yyyyyyyyyyyyyyyy");
    EXPECT_EQ(table.cell(2, c), u"x");
    EXPECT_EQ(table.cell(3, c), std::u16string(static_cast<std::size_t>(c), u'c'));
  }
}

TEST(StakeTableRows, RowsAndColumnsOutsideTheTable) {
  StakeTable table(2);
  EXPECT_FALSE(table.setRow(0, fieldsNamed(u'a')));
  EXPECT_FALSE(table.setRow(3, fieldsNamed(u'a')));
  EXPECT_EQ(table.filledRows(), 0);
  EXPECT_TRUE(table.setRow(1, fieldsNamed(u'a')));
  EXPECT_EQ(table.cell(1, 0), u"");
  EXPECT_EQ(table.cell(1, kStakeColumns + 1), u"");
  EXPECT_EQ(table.cell(0, 1), u"");
}

}  // namespace
}  // namespace curvestake
