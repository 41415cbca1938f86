#include "core/utf.h"

#include <gtest/gtest.h>

using namespace curvestake;

TEST(Utf, RoundTripsChineseAndAngleSigns) {
  const std::u16string text = u"圆曲线 5°43′46″ 𝐀";
  EXPECT_EQ(fromUtf8(toUtf8(text)), text);
  EXPECT_EQ(toUtf8(u"°"), "\xC2\xB0");
}

TEST(Utf, ReplacesBrokenSequences) {
  EXPECT_EQ(fromUtf8("a\xFF"
                     "b"),
            u"a\uFFFDb");
  EXPECT_EQ(fromUtf8("\xE4\xB8"), u"\uFFFD\uFFFD");
  EXPECT_EQ(toUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}
