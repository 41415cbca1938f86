#include "cli/alignment_text.h"

#include <gtest/gtest.h>

#include <string>

using namespace curvestake::cli;

TEST(DisplayWidth, CountsChineseAsTwoColumnsAndAngleSignsAsOne) {
  EXPECT_EQ(displayWidth("JD1"), 3u);
  EXPECT_EQ(displayWidth("交点1"), 5u);
  EXPECT_EQ(displayWidth("45°00′00.0″"), 11u);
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
