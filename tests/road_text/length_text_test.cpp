// Quantities in refusals: places while a double holds them, then the shortest form, and never
// "inf" or "nan".
#include "road_text/length_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace curvestake::road {
namespace {

TEST(LengthText, MillimetresThenShortestFormAndWordsForOverflow) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    std::string text;
    const char* expected;
  };
  const Case cases[] = {
      {lengthText(12.3456), "12.346 m"},
      {lengthText(0.0004), "0.000 m"},
      {lengthText(-0.0004), "0.000 m"},
      {lengthText(12.34567, 4), "12.3457 m"},
      {lengthText(999999999999999.9), "999999999999999.875 m"},
      {lengthText(1e15), "1e+15 m"},
      {lengthText(5.311077091345289e59, 4), "5.311077091345289e+59 m"},
      {lengthText(kInf), "more than 1.8e+308 m"},
      {lengthText(-kInf), "less than -1.8e+308 m"},
      {lengthText(std::numeric_limits<double>::quiet_NaN()), "an undefined length"},
      {gradeText(0.0234567), "2.346 %"},
      {gradeText(-0.00002), "-0.002 %"},
      {gradeText(kInf), "more than 1.8e+308 %"},
      {gradeText(std::numeric_limits<double>::quiet_NaN()), "an undefined grade"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

}  // namespace
}  // namespace curvestake::road
