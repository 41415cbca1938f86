#include "core/angle_text.h"

#include <gtest/gtest.h>

using namespace curvestake;

TEST(Radtodeg, WritesDegreesMinutesAndSeconds) {
  struct Case {
    double radian;
    const char16_t* expected;
  };
  // An angle of 10°59′59.6″ in radians.
  const double almostEleven = (10 + 59.0 / 60 + 59.6 / 3600) / 57.2957795130823;
  const Case cases[] = {
      {0, u" 0°00′0″"},
      {1.570796326794895, u" 90°00′0″"},  // the nudge lifts « 89°59′60″»
      {0.7853981633974483, u" 45°00′0″"},
      {0.1, u" 5°43′46″"},
      {0.4, u" 22°55′6″"},
      {4.71238898038469, u" 270°00′0″"},
      {-0.5, u"-28°38′52″"},
      {7, u" 41°04′14″"},                // reduced by 2π once
      {-7, u"-41°04′14″"},               // the sign stays
      {almostEleven, u" 10°59′60″"},     // seconds round alone, no carry
      {6.283185307179592, u" 0°00′0″"},  // just above 2π
      {6.28318530717958, u" 0°00′0″"},
      {-0.008726646259971648, u" 0°30′0″"},  // −0.5°: no minus on zero degrees
  };
  for (const Case& c : cases) EXPECT_EQ(Radtodeg(c.radian), c.expected) << c.radian;
}

TEST(DegreeConversions, NudgeTheMagnitudeAndKeepTheSign) {
  EXPECT_EQ(Radtodeg10(0), 0);
  EXPECT_EQ(deg10toRad(0), 0);
  EXPECT_EQ(Radtodeg10(-1), -Radtodeg10(1));
  EXPECT_EQ(deg10toRad(-30), -deg10toRad(30));
  // π radians are 180 degrees; the nudge and the 15-digit factors stay far below 1e-12.
  EXPECT_NEAR(Radtodeg10(3.141592653589793), 180, 1e-12);
  EXPECT_NEAR(deg10toRad(180), 3.141592653589793, 1e-12);
  EXPECT_NEAR(Radtodeg10(deg10toRad(33.5)), 33.5, 1e-12);
}
