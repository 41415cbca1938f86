#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/field_fill.h"
#include "core/utf.h"

using namespace curvestake;

TEST(ReadNumber, ReadsLenientlyLikeTheFields) {
  struct Case {
    const char16_t* text;
    double expected;
  };
  const Case cases[] = {
      {u"", 0},         {u"abc", 0},     {u"-", 0},         {u".", 0},
      {u"12.5m", 12.5}, {u"1,5", 1},     {u"1 000", 1000},  {u" 12 34.5x", 1234.5},
      {u"1D2", 100},    {u"1e2", 100},   {u"2.5E-1", 0.25}, {u"-12.3", -12.3},
      {u"+7", 7},       {u"1.2.3", 1.2}, {u"1e", 1},        {u"1e+", 1},
      {u"\t-\n4", -4},  {u".5", 0.5},    {u"5.", 5},        {u"1e999", 0},  // overflow
      {u"-1e999", 0},   {u"１２", 0},  // full-width digits are no digits
  };
  for (const Case& c : cases) {
    EXPECT_EQ(readNumber(c.text), c.expected) << toUtf8(c.text);
  }
}

TEST(SignedNumberText, DropsTheLoneZeroAndSignsWithABlank) {
  struct Case {
    double x;
    const char16_t* expected;
  };
  const Case cases[] = {
      {10, u" 10"},
      {0.5, u" .5"},
      {-0.5, u"-.5"},
      {-9.45, u"-9.45"},
      {157.08, u" 157.08"},
      {0, u" 0"},
      {-0.0, u" 0"},
      {0.30000000000000004, u" .3"},  // 15 significant digits
      {123456789012345, u" 123456789012345"},
      {1e15, u" 1E+15"},       // from 1E+15 on: exponent form
      {-1.5e-5, u"-1.5E-05"},  // below 0.0001: exponent form
      {8.881784197001252e-16, u" 8.88178419700125E-16"},
      {0.0001, u" .0001"},  // 0.0001 to 0.001: plain
      {0.00012345, u" .00012345"},
      {999999999999999.4, u" 999999999999999"},
      {999999999999999.9, u" 1E+15"},  // rounding to 15 digits reaches 1E+15
      {1.5e300, u" 1.5E+300"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(signedNumberText(c.x), c.expected) << c.x;
  }
}

TEST(PlainNumberText, KeepsTheZeroAndHasNoBlank) {
  EXPECT_EQ(plainNumberText(157.08), u"157.08");
  EXPECT_EQ(plainNumberText(0.5), u"0.5");
  EXPECT_EQ(plainNumberText(12), u"12");
  EXPECT_EQ(plainNumberText(0), u"0");
  EXPECT_EQ(plainNumberText(-0.0), u"0");
  EXPECT_EQ(plainNumberText(-12.3), u"-12.3");
  EXPECT_EQ(plainNumberText(1e15), u"1E+15");
  EXPECT_EQ(plainNumberText(-2.5e-7), u"-2.5E-07");
}

TEST(Fixed4Text, RoundsThe15DigitFormHalvesAwayFromZero) {
  struct Case {
    double x;
    const char16_t* expected;
  };
  const Case cases[] = {
      {100, u"100.0000"},
      {6.1e-15, u"0.0000"},
      {-1.8e-14, u"-0.0000"},  // a negative value keeps its sign
      {0, u"0.0000"},
      {-0.0, u"0.0000"},
      {2.00005, u"2.0001"},  // its 15-digit form is an exact half
      {0.03125, u"0.0313"},
      {-5.5, u"-5.5000"},
      {123456789.12345, u"123456789.1235"},
      {0.99995, u"1.0000"},  // the carry reaches the whole part
      {-0.00005, u"-0.0001"},
      {0.00004999, u"0.0000"},
      {1e20, u"100000000000000000000.0000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fixed4Text(c.x), c.expected) << c.x;
  }
  EXPECT_EQ(fixedText(157.07963, 3), u"157.080");
}

TEST(RoundTo4, ReadsBackTheFixedTextAndGivesPositiveZero) {
  EXPECT_EQ(roundTo4(2.00005), 2.0001);
  EXPECT_EQ(roundTo4(-9.45049), -9.4505);
  const double tiny = 100 * std::cos(4.71238898038469);
  ASSERT_LT(tiny, 0);
  EXPECT_EQ(fixed4Text(tiny), u"-0.0000");
  EXPECT_FALSE(std::signbit(roundTo4(tiny)));
  EXPECT_EQ(signedNumberText(roundTo4(tiny)), u" 0");
}

TEST(RoundTo3, TakesExactHalvesToTheEvenNeighbour) {
  struct Case {
    double x, expected;
  };
  const Case cases[] = {
      {157.07963267949043, 157.08},
      {0.0625, 0.062},
      {0.1875, 0.188},
      {-0.0625, -0.062},
      {-9.4505, -9.45},
      {1.0035, 1.004},  // 1003.5000000000001
  };
  for (const Case& c : cases) EXPECT_EQ(roundTo3(c.x), c.expected) << c.x;
  EXPECT_EQ(signedNumberText(roundTo3(-9.4505)), u"-9.45");
  EXPECT_EQ(signedNumberText(roundTo3(1.0035)), u" 1.004");
}

TEST(TwoDigitText, RoundsHalvesAwayAndPadsToTwoDigits) {
  EXPECT_EQ(twoDigitText(5.5), u"06");
  EXPECT_EQ(twoDigitText(0.0000021), u"00");
  EXPECT_EQ(twoDigitText(46.4789), u"46");
  EXPECT_EQ(twoDigitText(59.6), u"60");
  EXPECT_EQ(twoDigitText(123), u"123");
}

TEST(RoundToInt, TakesHalvesToEvenAndFailsOutOfRange) {
  EXPECT_EQ(roundToInt16(2.5), 2);
  EXPECT_EQ(roundToInt16(3.5), 4);
  EXPECT_EQ(roundToInt16(-0.5), 0);
  EXPECT_EQ(roundToInt16(-1.5), -2);
  EXPECT_EQ(roundToInt16(32767.4), 32767);
  EXPECT_EQ(roundToInt16(32767.5), std::nullopt);  // 32768
  EXPECT_EQ(roundToInt16(-32768.5), -32768);       // even neighbour stays in range
  EXPECT_EQ(roundToInt16(-32769), std::nullopt);
  EXPECT_EQ(roundToInt16(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
  EXPECT_EQ(roundToInt32(2147483647.4), 2147483647);
  EXPECT_EQ(roundToInt32(2147483647.5), std::nullopt);
  EXPECT_EQ(roundToInt32(-2147483648.0), -2147483647 - 1);
}

TEST(Dincang, PadsToTheFieldWidthAndNeverCuts) {
  EXPECT_EQ(dincang(u" 10"), u" 10          ");
  EXPECT_EQ(dincang10(u" 10"), u" 10         ");
  EXPECT_EQ(dincang(u"-123456789.0123"), u"-123456789.0123");
  EXPECT_EQ(dincang(u" 5°43′46″").size(), 13u);  // ° ′ ″ are one code unit each
}
