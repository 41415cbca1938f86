// The one reading of numbers and chainages: the shared table of cases, and what only the
// reader itself can say (why a text is refused).
#include "road_text/number_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/road_text/number_cases.h"

namespace curvestake::road {
namespace {

TEST(ReadNumber, PassesTheSharedTable) {
  for (const test::NumberCase& c : test::kNumberCases) {
    const NumberReading read = readNumber(c.text);
    EXPECT_EQ(read.ok(), c.value.has_value()) << '"' << c.text << '"';
    if (read.ok() && c.value) {
      EXPECT_EQ(read.value, *c.value) << '"' << c.text << '"';
    }
  }
}

TEST(ReadChainage, PassesTheSharedTableOfNumbersAndOfChainages) {
  auto check = [](const test::NumberCase& c) {
    const NumberReading read = readChainage(c.text);
    EXPECT_EQ(read.ok(), c.value.has_value()) << '"' << c.text << '"';
    if (read.ok() && c.value) {
      EXPECT_NEAR(read.value, *c.value, 1e-9) << '"' << c.text << '"';
    }
  };
  for (const test::NumberCase& c : test::kNumberCases) check(c);
  for (const test::NumberCase& c : test::kChainageCases) check(c);
}

TEST(ReadNumber, SaysWhyATextIsNoNumber) {
  struct Case {
    const char* text;
    NumberStatus status;
  };
  const Case cases[] = {
      {" \t", NumberStatus::Empty},        {"+-5", NumberStatus::NotANumber},
      {"inf", NumberStatus::NotFinite},    {"-nan", NumberStatus::NotFinite},
      {"1e400", NumberStatus::OutOfRange}, {"1e-400", NumberStatus::OutOfRange},
  };
  for (const Case& c : cases) EXPECT_EQ(readNumber(c.text).status, c.status) << c.text;
  // 10^306 km is past the largest double in metres.
  EXPECT_EQ(readChainage("K1" + std::string(306, '0') + "+000").status, NumberStatus::OutOfRange);
}

TEST(ReadNumber, KeepsTheSignOfZero) {
  EXPECT_TRUE(std::signbit(readNumber("-0").value));
  EXPECT_TRUE(std::signbit(readChainage("-K0+000").value));
}

}  // namespace
}  // namespace curvestake::road
