#include <gtest/gtest.h>

#include "core/utf.h"
#include "tests/core/curve_fixture.h"

using namespace curvestake;
using Fields = std::vector<std::u16string>;

namespace {
constexpr std::size_t kElementLines = 5;

Fields lineFields(const std::u16string& line) {
  // Splits a row line at the fixed widths 12, 13 × 8, without trailing blanks.
  Fields out;
  std::size_t pos = 0;
  for (int c = 0; c < 9; ++c) {
    const std::size_t width = c == 0 ? 12 : 13;
    std::u16string s = line.substr(pos, width);
    s.erase(s.find_last_not_of(u' ') + 1);
    out.push_back(s);
    pos += width;
  }
  return out;
}
}  // namespace

TEST(StakeSeries, DefaultRightTurnListsEveryTenMetresAndTheCurveEnd) {
  const CurveResult r = computeDefault();
  const auto lines = linesOf(r.resultsText);
  ASSERT_EQ(lines.size(), kElementLines + 16);
  ASSERT_TRUE(r.table.has_value());
  const StakeTable& t = *r.table;
  EXPECT_EQ(t.rowCount(), 17);
  EXPECT_EQ(trimmedFields(t, 1), (Fields{u" 10", u" 10.982", u"-9.45", u" 9.983", u" .5", u" 8.985",
                                         u" 10.45", u" 5°43′46″", u" 275°43′46″"}));
  EXPECT_EQ(trimmedFields(t, 15), (Fields{u" 150", u" 109.724", u" 92.219", u" 99.75", u" 92.926",
                                          u" 89.774", u" 93.634", u" 85°56′37″", u" 355°56′37″"}));
  EXPECT_EQ(trimmedFields(t, 16), (Fields{u" 157.08", u" 110", u" 100", u" 100", u" 100", u" 90",
                                          u" 100", u" 90°00′0″", u" 0°00′0″"}));
  EXPECT_EQ(trimmedFields(t, 17), Fields(9));
  // The text lines and the table hold the same padded texts.
  for (int k = 1; k <= 16; ++k) {
    const std::u16string& line = lines[kElementLines + static_cast<std::size_t>(k) - 1];
    EXPECT_EQ(line.size(), 116u);
    std::u16string joined;
    for (int c = 1; c <= 9; ++c) joined += t.cell(k, c);
    EXPECT_EQ(line, joined);
  }
}

TEST(StakeSeries, DefaultLeftTurnTurnsCounterClockwise) {
  const CurveResult r = computeWith([](CurveFieldTexts& f) { f.rightTurn = false; });
  EXPECT_EQ(trimmedFields(*r.table, 1),
            (Fields{u" 10", u" 8.985", u"-10.45", u" 9.983", u"-.5", u" 10.982", u" 9.45",
                    u" 5°43′46″", u" 84°16′14″"}));
  EXPECT_EQ(trimmedFields(*r.table, 16), (Fields{u" 157.08", u" 90", u"-100", u" 100", u"-100",
                                                 u" 110", u"-100", u" 90°00′0″", u" 0°00′0″"}));
  // φ of a left turn may go below 0 and is shown so.
  const CurveResult wide = computeWith([](CurveFieldTexts& f) {
    f.rightTurn = false;
    f.jdX = u"200";
  });
  const auto lines = linesOf(wide.resultsText);
  EXPECT_EQ(lineFields(lines.back())[8], u"-36°52′12″");
}

TEST(StakeSeries, StakesCountFromTheWholePartOfTheStartChainage) {
  const CurveResult r = computeWith([](CurveFieldTexts& f) { f.startChainage = u"12.3"; });
  EXPECT_EQ(trimmedFields(*r.table, 1),
            (Fields{u" 22", u" 10.653", u"-9.483", u" 9.685", u" .47", u" 8.716", u" 10.423",
                    u" 5°33′28″", u" 275°33′28″"}));
  const auto lines = linesOf(r.resultsText);
  EXPECT_EQ(lineFields(lines.back())[0], u" 169.38");

  const CurveResult negative = computeWith([](CurveFieldTexts& f) { f.startChainage = u"-12.3"; });
  EXPECT_EQ(trimmedFields(*negative.table, 1)[0], u"-2");
}

TEST(StakeSeries, IntervalsDecideTheCountAndTheRows) {
  struct Case {
    const char16_t* interval;
    std::size_t rowLines;  // stake rows plus the final row in the text
    std::int32_t rowCount;
    int finalTableRow;
  };
  const Case cases[] = {
      {u"10", 16, 17, 16},
      {u"12", 13, 14, 13},  // ends at 144 though 156 lies on the curve
      {u"200", 1, 2, 1},    // longer than the curve: the final row only
      {u"0.1", 1571, 1572, 1571},
      {u"0.004", 2, 39271, 1},  // past the 16-bit count: index-0 row, then the final row
  };
  for (const Case& c : cases) {
    const CurveResult r = computeWith([&](CurveFieldTexts& f) { f.stakeInterval = c.interval; });
    const auto lines = linesOf(r.resultsText);
    EXPECT_EQ(lines.size() - kElementLines, c.rowLines) << toUtf8(c.interval);
    EXPECT_EQ(r.elements.rowCount, c.rowCount) << toUtf8(c.interval);
    ASSERT_TRUE(r.table.has_value());
    EXPECT_EQ(trimmedFields(*r.table, c.finalTableRow)[0], u" 157.08") << toUtf8(c.interval);
    EXPECT_EQ(r.table->filledRows(), c.finalTableRow) << toUtf8(c.interval);
  }
  const CurveResult tenth = computeWith([](CurveFieldTexts& f) { f.stakeInterval = u"0.1"; });
  EXPECT_EQ(trimmedFields(*tenth.table, 3)[0], u" .3");
}

TEST(StakeSeries, FailurePathShowsTheIndexZeroRowWithoutATable) {
  const CurveResult r = computeWith([](CurveFieldTexts& f) { f.stakeInterval = u"0"; });
  const auto lines = linesOf(r.resultsText);
  ASSERT_EQ(lines.size(), kElementLines + 2);
  EXPECT_EQ(lineFields(lines[5]), (Fields{u" 0", u" 0", u"-10", u" 0", u" 0", u" 0", u" 10",
                                          u" 0°00′0″", u" 270°00′0″"}));
  EXPECT_EQ(lineFields(lines[6])[0], u" 157.08");
  EXPECT_FALSE(r.table.has_value());
}

TEST(StakeSeries, ZeroRadiusGivesOnlyTheFinalRowAtZy) {
  const CurveResult r = computeWith([](CurveFieldTexts& f) { f.radius = u"0"; });
  ASSERT_EQ(linesOf(r.resultsText).size(), kElementLines + 1);
  EXPECT_EQ(trimmedFields(*r.table, 1), (Fields{u" 0", u" 0", u"-10", u" 0", u" 0", u" 0", u" 10",
                                                u" 0°00′0″", u" 270°00′0″"}));
}

TEST(StakeSeries, ExactlyMaxStakesGiveTheFinalRowARowOfItsOwn) {
  // L ÷ v ≈ 32768 for the default curve: n = 32767, d = 32769.
  const CurveResult r = computeWith([](CurveFieldTexts& f) { f.stakeInterval = u"0.0047936899"; });
  ASSERT_EQ(r.elements.rowCount, 32769);
  EXPECT_EQ(linesOf(r.resultsText).size(), kElementLines + 32767 + 1);
  const StakeTable& t = *r.table;
  EXPECT_EQ(trimmedFields(t, 32767)[0], u" 157.0748369533") << "stake 32767 keeps its own row";
  EXPECT_EQ(trimmedFields(t, 32768)[0], u" 157.08");
  EXPECT_EQ(trimmedFields(t, 32769), Fields(9));
}

TEST(SingleChainage, ComputesOneRowAndNoTableRow) {
  struct Case {
    bool rightTurn;
    Fields expected;
  };
  const Case cases[] = {
      {true,
       {u" 32", u" 34.602", u"-4.416", u" 31.457", u" 5.076", u" 28.311", u" 14.569", u" 18°20′5″",
        u" 288°20′5″"}},
      {false,
       {u" 32", u" 28.311", u"-14.569", u" 31.457", u"-5.076", u" 34.602", u" 4.416", u" 18°20′5″",
        u" 71°39′55″"}},
  };
  for (const Case& c : cases) {
    const CurveResult r = computeWith([&](CurveFieldTexts& f) {
      f.singleMode = true;
      f.rightTurn = c.rightTurn;
    });
    const auto lines = linesOf(r.resultsText);
    ASSERT_EQ(lines.size(), kElementLines + 1);
    EXPECT_EQ(lineFields(lines[5]), c.expected);
    ASSERT_TRUE(r.table.has_value());
    EXPECT_EQ(r.table->filledRows(), 0);
  }
  // The typed chainage is shown as read, not taken to three decimals.
  const CurveResult r = computeWith([](CurveFieldTexts& f) {
    f.singleMode = true;
    f.singleChainage = u"32.12345";
  });
  EXPECT_EQ(lineFields(linesOf(r.resultsText)[5])[0], u" 32.12345");
}

TEST(StakeRows, OverlongTextsPushTheRestOfTheRowRight) {
  const CurveResult r = computeWith([](CurveFieldTexts& f) {
    f.zyX = u"123456789.0123";
    f.jdX = u"123456889.0123";
  });
  const std::u16string_view first = r.table->cell(1, 2);
  EXPECT_GT(first.size(), 13u);
  EXPECT_NE(first.back(), u' ');  // no padding, nothing cut
}
