#include "road_text/chainage_text.h"

#include <gtest/gtest.h>

#include <limits>

using curvestake::road::chainageText;
using curvestake::road::stationName;

TEST(ChainageText, KilometresAndPaddedMetres) {
  EXPECT_EQ(chainageText(1234.56), "K1+234.560");
  EXPECT_EQ(chainageText(20), "K0+020.000");
  EXPECT_EQ(chainageText(0), "K0+000.000");
  EXPECT_EQ(chainageText(5), "K0+005.000");
  EXPECT_EQ(chainageText(123456.789), "K123+456.789");
  EXPECT_EQ(chainageText(1234.56, 0), "K1+235");
  EXPECT_EQ(chainageText(1234.56, 2), "K1+234.56");
}

TEST(ChainageText, RoundsBeforeSplittingTheKilometres) {
  EXPECT_EQ(chainageText(999.9996), "K1+000.000");  // the carry reaches the kilometres
  EXPECT_EQ(chainageText(1999.99951), "K2+000.000");
  EXPECT_EQ(chainageText(999.9994), "K0+999.999");
}

TEST(ChainageText, SignOfNegativeAndZero) {
  EXPECT_EQ(chainageText(-12.3), "-K0+012.300");
  EXPECT_EQ(chainageText(-1234.5), "-K1+234.500");
  EXPECT_EQ(chainageText(-0.0), "K0+000.000");
  EXPECT_EQ(chainageText(-0.0004), "K0+000.000");  // rounds to zero: no sign
  EXPECT_EQ(chainageText(std::numeric_limits<double>::quiet_NaN()), "K?");
  EXPECT_EQ(chainageText(std::numeric_limits<double>::infinity()), "K?");
}

TEST(StationName, DropsTrailingZerosOfTheDecimals) {
  EXPECT_EQ(stationName(20), "K0+020");
  EXPECT_EQ(stationName(1000), "K1+000");
  EXPECT_EQ(stationName(12.5), "K0+012.5");
  EXPECT_EQ(stationName(0.1 * 3), "K0+000.3");  // 0.30000000000000004
  EXPECT_EQ(stationName(-20), "-K0+020");
}
