// The stake table's own bookkeeping: rows the series skips or writes twice.
#include "core/stake_table.h"

#include <gtest/gtest.h>

namespace curvestake {
namespace {

// A row's nine texts, owned here and lent to the table as views.
struct OwnedCells {
  std::array<std::u16string, kStakeColumns> texts;
  StakeTable::Cells views() const {
    StakeTable::Cells out;
    for (std::size_t c = 0; c < texts.size(); ++c) out[c] = texts[c];
    return out;
  }
  void fill(std::u16string_view text) { texts.fill(std::u16string(text)); }
};

OwnedCells fieldsNamed(char16_t tag) {
  OwnedCells cells;
  for (int c = 0; c < kStakeColumns; ++c) {
    cells.texts[static_cast<std::size_t>(c)] = std::u16string(static_cast<std::size_t>(c) + 1, tag);
  }
  return cells;
}

TEST(StakeTableRows, ASkippedRowStaysEmptyAndLaterRowsKeepTheirCells) {
  StakeTable table(5);
  table.setRow(1, fieldsNamed(u'a').views());
  table.setRow(4, fieldsNamed(u'd').views());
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
  table.setRow(1, fieldsNamed(u'a').views());
  table.setRow(2, fieldsNamed(u'b').views());
  table.setRow(3, fieldsNamed(u'c').views());
  OwnedCells shorter;
  shorter.fill(u"x");
  table.setRow(2, shorter.views());
  OwnedCells longer;
  longer.fill(u"yyyyyyyyyyyyyyyy");
  table.setRow(1, longer.views());
  for (int c = 1; c <= kStakeColumns; ++c) {
    EXPECT_EQ(table.cell(1, c), u"yyyyyyyyyyyyyyyy");
    EXPECT_EQ(table.cell(2, c), u"x");
    EXPECT_EQ(table.cell(3, c), std::u16string(static_cast<std::size_t>(c), u'c'));
  }
}

TEST(StakeTableRows, RowsAndColumnsOutsideTheTable) {
  StakeTable table(2);
  EXPECT_FALSE(table.setRow(0, fieldsNamed(u'a').views()));
  EXPECT_FALSE(table.setRow(3, fieldsNamed(u'a').views()));
  EXPECT_EQ(table.filledRows(), 0);
  EXPECT_TRUE(table.setRow(1, fieldsNamed(u'a').views()));
  EXPECT_EQ(table.cell(1, 0), u"");
  EXPECT_EQ(table.cell(1, kStakeColumns + 1), u"");
  EXPECT_EQ(table.cell(0, 1), u"");
}

}  // namespace
}  // namespace curvestake
