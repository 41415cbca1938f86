#include "road_text/utf8_decoding.h"

#include <gtest/gtest.h>

#include <string>

namespace curvestake::road {
namespace {

// Well-formed UTF-8 as RFC 3629 defines it, with each sequence after runs of ASCII of every
// length around the eight bytes the check passes at a time, so that a sequence starts in, ends
// in and straddles a stride.
TEST(Utf8Check, SequencesAnywhereAfterAsciiRuns) {
  struct Case {
    const char* what;
    std::string sequence;
    bool valid;
  };
  const Case cases[] = {
      {"two bytes", "\xC3\xA9", true},
      {"three bytes", "\xE7\x82\xB9", true},
      {"four bytes", "\xF0\x9F\x98\x80", true},
      {"a lone continuation byte", "\x80", false},
      {"an overlong NUL", "\xC0\x80", false},
      {"a surrogate", "\xED\xA0\x80", false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false},
      {"cut short", "\xE7\x82", false},
      {"a byte that never leads", "\xFF", false},
  };
  for (const Case& c : cases) {
    for (std::size_t run = 0; run <= 17; ++run) {
      SCOPED_TRACE(std::string(c.what) + " after " + std::to_string(run) + " ASCII bytes");
      const std::string ascii(run, 'a');
      EXPECT_EQ(isValidUtf8(ascii + c.sequence), c.valid);
      EXPECT_EQ(isValidUtf8(ascii + c.sequence + ascii), c.valid);
    }
  }
  EXPECT_TRUE(isValidUtf8(""));
  EXPECT_TRUE(isValidUtf8(std::string(64, 'x')));
}

}  // namespace
}  // namespace curvestake::road
