// The window's cells read numbers and chainages as every reader of the road does.
#include "road_window/texts/number_text.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "road_window/tables/profile_table_reading.h"
#include "tests/road_text/number_cases.h"

namespace curvestake::roadui {
namespace {

QString qText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TEST(WindowCells, NumbersPassTheSharedTable) {
  for (const road::test::NumberCase& c : road::test::kNumberCases) {
    EXPECT_EQ(readNumber(qText(c.text)), c.value) << std::string(c.text);
  }
}

// A PVI's chainage cell, between a start and an end point.
TEST(WindowCells, ProfileChainagesPassTheSharedTable) {
  auto check = [](const road::test::NumberCase& c) {
    std::vector<ProfileRow> rows(3);
    rows[0].cells = {QStringLiteral("0"), QStringLiteral("100"), {}, {}};
    rows[1].cells = {qText(c.text), QStringLiteral("106"), QStringLiteral("5000"), {}};
    rows[2].cells = {QStringLiteral("K9+000"), QStringLiteral("100"), {}, {}};
    const auto read = readProfileRows(rows);
    if (!c.value) {
      ASSERT_TRUE(std::holds_alternative<TableProblem>(read)) << std::string(c.text);
      EXPECT_EQ(std::get<TableProblem>(read).row, 1);
      EXPECT_EQ(std::get<TableProblem>(read).column, kProfileChainageColumn);
      return;
    }
    ASSERT_TRUE(std::holds_alternative<road::ProfileTable>(read)) << std::string(c.text);
    EXPECT_NEAR(std::get<road::ProfileTable>(read).points.at(1).chainage, *c.value, 1e-9)
        << std::string(c.text);
  };
  for (const road::test::NumberCase& c : road::test::kNumberCases) check(c);
  for (const road::test::NumberCase& c : road::test::kChainageCases) check(c);
}

TEST(WindowCells, FixedTextShowsNoNegativeZeroAndHugeNumbersInExponentForm) {
  EXPECT_EQ(fixedText(-0.5, 0), QStringLiteral("0"));
  EXPECT_EQ(fixedText(-0.00004, 4), QStringLiteral("0.0000"));
  // 1e60 still fits a cell in fixed form (64 characters); 1e61 shows in exponent form.
  EXPECT_EQ(fixedText(1e60, 3).size(), 64);
  const QString huge = fixedText(1e61, 3);
  EXPECT_TRUE(huge.contains(QLatin1Char('e'))) << huge.toStdString();
  EXPECT_EQ(readNumber(huge), 1e61);
  EXPECT_EQ(millimetreText(3512.118), QStringLiteral("3512.118"));
  EXPECT_EQ(millimetreText(0.1 + 0.2), QStringLiteral("0.30000000000000004"));
}

}  // namespace
}  // namespace curvestake::roadui
