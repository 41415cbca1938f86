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

TEST(Utf, PiecesConvertToTheBytesOfTheWhole) {
  // 𝐀 is a surrogate pair: every piece size from 2 up puts a boundary at or inside it.
  const std::u16string text = u"a°𝐀b𝐀𝐀c\xD800";
  for (std::size_t most = 2; most <= text.size() + 1; ++most) {
    std::string joined;
    forEachPiece(text, most, [&](std::u16string_view piece) {
      EXPECT_LE(piece.size(), most);
      EXPECT_FALSE(piece.empty());
      appendUtf8(joined, piece);
    });
    EXPECT_EQ(joined, toUtf8(text)) << "pieces of " << most;
  }
}
