#include "cli/alignment_text.h"

#include <gtest/gtest.h>

#include <numbers>
#include <optional>
#include <string>

#include "cli/alignment_options.h"

using namespace curvestake::cli;

namespace {

constexpr double kRadiansPerSecond = std::numbers::pi / (180 * 3600);

double dms(double degrees, double minutes, double seconds) {
  return ((degrees * 60 + minutes) * 60 + seconds) * kRadiansPerSecond;
}

}  // namespace

TEST(DmsText, CarriesRoundedSecondsIntoMinutesAndDegrees) {
  struct Case {
    double radians;
    const char* text;
  };
  const Case cases[] = {
      {0, "0°00′00.0″"},
      {std::numbers::pi / 4, "45°00′00.0″"},
      {dms(55, 56, 46.43), "55°56′46.4″"},
      {dms(1, 59, 59.96), "2°00′00.0″"},  // 59.96″ rounds up through both carries
      {dms(0, 7, 5.04), "0°07′05.0″"},
      {dms(359, 59, 59.99), "360°00′00.0″"},  // an azimuth a hair below north reads as it rounds
      {-dms(12, 30, 0), "-12°30′00.0″"},
      {-dms(0, 0, 0.04), "0°00′00.0″"},  // rounds to zero: no sign
  };
  for (const Case& c : cases) EXPECT_EQ(dmsText(c.radians), c.text) << c.radians;
}

TEST(FixedText, DropsTheSignOfAValueThatShowsAsZero) {
  EXPECT_EQ(fixedText(-0.00004, 4), "0.0000");
  EXPECT_EQ(fixedText(-0.0, 3), "0.000");
  EXPECT_EQ(fixedText(-0.00005001, 4), "-0.0001");
  EXPECT_EQ(fixedText(3520.12345, 4), "3520.1235");  // the double lies just above the half
}

TEST(DisplayWidth, CountsChineseAsTwoColumnsAndAngleSignsAsOne) {
  EXPECT_EQ(displayWidth("JD1"), 3u);
  EXPECT_EQ(displayWidth("交点1"), 5u);
  EXPECT_EQ(displayWidth("45°00′00.0″"), 11u);
}

TEST(ParseNumber, TakesWholeFiniteDecimalsOnly) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"20", 20},
      {"-3.5", -3.5},
      {"+1250.37", 1250.37},
      {"1e3", 1000},
      {".5", 0.5},
      {"", std::nullopt},
      {"5m", std::nullopt},
      {"1,5", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"1e999", std::nullopt},
      {"++5", std::nullopt},
      {" 5", std::nullopt},
      {"-", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseNumber(c.text), c.value) << c.text;
}

TEST(JsonString, EscapesQuotesBackslashesAndControlCharactersBetweenPlainRuns) {
  struct Case {
    std::string text;
    const char* json;
  };
  const Case cases[] = {
      {"JD1", R"("JD1")"},
      {"", R"("")"},
      {"交点\"3\"", R"("交点\"3\"")"},
      {"a\\b\nc\r\td", R"("a\\b\nc\r\td")"},
      {std::string("\x01x\x1f", 3), R"("\u0001x\u001f")"},
      {"end\\", R"("end\\")"},
  };
  for (const Case& c : cases) {
    std::string out = "[";
    appendJsonString(out, c.text);
    EXPECT_EQ(out, std::string("[") + c.json) << c.text;
  }
}
