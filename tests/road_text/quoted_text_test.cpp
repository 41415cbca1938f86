// Texts from files in messages and outputs: cut short, control characters named or dropped,
// always valid UTF-8 on one line.
#include "road_text/quoted_text.h"

#include <gtest/gtest.h>

#include <string>

#include "road_text/utf8_decoding.h"

namespace curvestake::road {
namespace {

TEST(Quoted, CutsLongTextsAndNamesControlCharacters) {
  struct Case {
    std::string text;
    std::string quoted;
  };
  const Case cases[] = {
      {"JD1", "\"JD1\""},
      {"", "\"\""},
      {"交点 3", "\"交点 3\""},
      {"a\nb\tc\rd", "\"a\\nb\\tc\\rd\""},
      {std::string("x\0y\x7F", 4), "\"x\\x00y\\x7F\""},
      {"\xC2\x85", "\"\\u0085\""},                                       // NEL, a C1 control
      {"bad \xFF\xFE bytes", "\"bad \xEF\xBF\xBD\xEF\xBF\xBD bytes\""},  // each as U+FFFD
      {std::string(50, 'a'), "\"" + std::string(50, 'a') + "\""},
      {std::string(51, 'a'), "\"" + std::string(50, 'a') + "…\""},
      {std::string(200'000'000 / 1000, '9'), "\"" + std::string(50, '9') + "…\""},
  };
  for (const Case& c : cases) {
    const std::string q = inQuotes(c.text);
    EXPECT_EQ(q, c.quoted);
    EXPECT_TRUE(isValidUtf8(q)) << q;
    EXPECT_EQ(q.find('\n'), std::string::npos) << q;
  }
  // Fifty characters are fifty characters in any script.
  std::string wide;
  for (int i = 0; i < 60; ++i) wide += "桩";
  EXPECT_EQ(inQuotes(wide), "\"" + wide.substr(0, 150) + "…\"");
}

TEST(ControlCharacters, AreFoundAndDroppedAsXmlNeeds) {
  EXPECT_EQ(firstControlCharacter("JD 1 交点"), std::nullopt);
  EXPECT_EQ(firstControlCharacter("JD\x01"), U'\x01');
  EXPECT_EQ(firstControlCharacter("JD\tx"), U'\t');
  EXPECT_EQ(firstControlCharacter("\xEF\xBF\xBE"), U'\xFFFE');  // no XML file may hold it
  EXPECT_EQ(withoutControlCharacters("J\x01"
                                     "D\n1\xC2\x9F 交点\xEF\xBF\xBF\xFF"),
            "JD1 交点");
  EXPECT_EQ(controlCharacterName(U'\x1F'), "\\x1F");
}

}  // namespace
}  // namespace curvestake::road
