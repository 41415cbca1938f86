#include "xls/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace curvestake::xls::detail {
namespace {

// Encodings as RFC 3629 gives them, one per sequence length, and the replacement for a lone
// surrogate, which UTF-8 cannot carry.
TEST(Utf8Of, EncodesEachSequenceLengthAndReplacesLoneSurrogates) {
  struct Case {
    std::u16string text;
    std::string utf8;
  };
  const Case cases[] = {
      {u"Sheet1", "Sheet1"},
      {u"\u00E9", "\xC3\xA9"},                         // é: two bytes
      {u"\u5706", "\xE5\x9C\x86"},                     // 圆: three bytes
      {u"\U0001D11E", "\xF0\x9D\x84\x9E"},             // a surrogate pair: four bytes
      {std::u16string(1, u'\xD834'), "\xEF\xBF\xBD"},  // high surrogate without its pair
      {std::u16string(1, u'\xDD1E') + u"x", "\xEF\xBF\xBDx"},
      {u"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8Of(c.text), c.utf8);
}

}  // namespace
}  // namespace curvestake::xls::detail
