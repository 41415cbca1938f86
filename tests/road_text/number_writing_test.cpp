// Fixed and shortest number texts, and their rule for the sign of zero.
#include "road_text/number_writing.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string_view>
#include <utility>

#include "road_text/number_reading.h"

namespace curvestake::road {
namespace {

TEST(FixedText, RoundsHalvesAsTheBinaryValueLies) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {3520.12345, 4, "3520.1235"},  // the double lies just above the half
      {2.5, 0, "2"},                 // an exact half goes to the even digit
      {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},
      {1234.5, 3, "1234.500"},
      {-12.3456, 2, "-12.35"},
      {999.9996, 3, "1000.000"},
  };
  for (const Case& c : cases) EXPECT_EQ(fixedText(c.value, c.decimals), c.text) << c.value;
}

TEST(FixedText, DropsTheSignOfAValueThatShowsAsZero) {
  EXPECT_EQ(fixedText(-0.00004, 4), "0.0000");
  EXPECT_EQ(fixedText(-0.0, 3), "0.000");
  EXPECT_EQ(fixedText(-0.4, 0), "0");
  EXPECT_EQ(fixedText(-0.00005001, 4), "-0.0001");
}

// Every digit of the integer part, whatever the magnitude: a buffer too small for them wrote
// stack garbage into a refusal once (a radius of 1e60).
TEST(FixedText, WritesEveryDigitOfHugeValues) {
  EXPECT_EQ(fixedText(1e60, 4),
            "999999999999999949387135297074018866963645011013410073083904.0000");
  const std::string largest = fixedText(std::numeric_limits<double>::max(), 30);
  EXPECT_EQ(largest.size(), 309u + 1 + 30);
  EXPECT_EQ(readNumber(largest).value, std::numeric_limits<double>::max());
  EXPECT_EQ(fixedText(-std::numeric_limits<double>::max(), 0).size(), 310u);
}

TEST(ShortestText, ReadsBackBitForBitSignOfZeroIncluded) {
  for (const double value : {3512.118, 0.1 + 0.2, 1e21, 5e-324, -2.2250738585072014e-308,
                             std::numeric_limits<double>::max(), -0.0, 0.0}) {
    const std::string text = shortestText(value);
    const NumberReading back = readNumber(text);
    ASSERT_TRUE(back.ok()) << text;
    EXPECT_EQ(back.value, value) << text;
    EXPECT_EQ(std::signbit(back.value), std::signbit(value)) << text;
  }
  EXPECT_EQ(shortestText(3512.118), "3512.118");
  EXPECT_EQ(shortestText(-0.0), "-0");
  EXPECT_EQ(shortestText(1e21), "1e+21");
}

// std::to_chars is the reference: the shorter of fixed and scientific, fixed on a tie.
TEST(ShortestText, WritesWhatToCharsWrites) {
  const std::pair<double, const char*> cases[] = {
      {1e6, "1e+06"},
      {1e5, "1e+05"},
      {1e4, "10000"},
      {1234500000, "1234500000"},
      {12345000000, "1.2345e+10"},
      {0.0001, "1e-04"},
      {0.00012, "0.00012"},
      {0.001, "0.001"},
      {-0.5, "-0.5"},
      {200, "200"},
      {9007199254740991, "9007199254740991"},
      {9007199254740992, "9007199254740992"},
      {3381122.68086768, "3381122.68086768"},
      // Decimals of one to three places, as instruments give coordinates and heights.
      {3466857.323, "3466857.323"},
      {-480142.440, "-480142.44"},
      {0.001, "0.001"},
      {0.01, "0.01"},
      {-0.105, "-0.105"},
      {999999.999, "999999.999"},
      {1099511627775.875, "1099511627775.875"},
      {1099511627776.5, "1099511627776.5"},
      // Past 2^40 a shorter decimal may read as the same double.
      {35184372088832.007, "35184372088832.01"},
      {2.0000000000000004, "2.0000000000000004"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(shortestText(value), text);

  // Every kind of double: random bits, and the road's own magnitudes (coordinates, chainages,
  // offsets and heights with every number of decimals).
  std::mt19937_64 random(23);
  std::uniform_real_distribution<double> magnitude(-8, 8);
  std::array<char, kLongestShortest> ours;
  std::array<char, kLongestShortest> theirs;
  for (int i = 0; i < 2000000; ++i) {
    double value;
    if (i % 2 == 0) {
      const std::uint64_t bits = random();
      std::memcpy(&value, &bits, sizeof value);
      if (!std::isfinite(value)) continue;
    } else {
      value = std::pow(10.0, magnitude(random)) * (random() % 2 ? 1 : -1);
      // Decimals of one, two and three places.
      if (i % 4 == 1) {
        const double scale = std::pow(10.0, 1 + (i / 4) % 3);
        value = std::round(value * scale) / scale;
      }
    }
    const std::string_view a(ours.data(), writeShortest(ours.data(), value) - ours.data());
    const std::string_view b(
        theirs.data(), std::to_chars(theirs.begin(), theirs.end(), value).ptr - theirs.data());
    ASSERT_EQ(a, b) << i;
  }
}

}  // namespace
}  // namespace curvestake::road
