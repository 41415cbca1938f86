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

TEST(Utf, LongTextsConvertWholeAcrossTheConvertersBlocks) {
  // The converter works through a text in blocks of 64 units: pairs and three-byte characters at
  // and across the block boundaries, and a block of the longest characters ending on a pair.
  const std::u16string pair = u"𝐀";  // U+1D400
  const std::string pairBytes = "\xF0\x9D\x90\x80";
  const std::string yuanBytes = "\xE5\x9C\x86";  // 圆
  const auto repeat = [](const auto& piece, std::size_t times) {
    std::remove_const_t<std::remove_reference_t<decltype(piece)>> out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
  };
  struct Case {
    std::u16string text;
    std::string bytes;
  };
  const Case cases[] = {
      {std::u16string(63, u'a') + pair + u"b", std::string(63, 'a') + pairBytes + "b"},
      {std::u16string(64, u'a') + pair, std::string(64, 'a') + pairBytes},
      {std::u16string(63, u'圆') + pair, repeat(yuanBytes, 63) + pairBytes},
      {std::u16string(130, u'圆'), repeat(yuanBytes, 130)},
      {u"a" + repeat(pair, 100), "a" + repeat(pairBytes, 100)},
      {std::u16string(63, u'a') + u"\xD800" + u"b", std::string(63, 'a') + "\xEF\xBF\xBD" + "b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toUtf8(c.text), c.bytes) << c.text.size() << " units";
    std::string appended = "x";
    appendUtf8(appended, c.text);
    EXPECT_EQ(appended, "x" + c.bytes) << c.text.size() << " units";
  }
}
