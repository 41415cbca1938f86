#include "xls/biff_string.h"

namespace curvestake::xls::detail {

bool fitsLatin1(std::u16string_view text) {
  for (char16_t c : text) {
    if (c > 0xFF) return false;
  }
  return true;
}

std::u16string readCharacters(ByteReader& in, std::size_t count, bool highByte) {
  auto raw = in.take(highByte ? count * 2 : count);
  std::u16string text(count, u'\0');
  for (std::size_t i = 0; i < count; ++i) {
    text[i] = highByte ? static_cast<char16_t>(raw[2 * i] | (raw[2 * i + 1] << 8))
                       : static_cast<char16_t>(raw[i]);
  }
  return text;
}

std::u16string readUnicodeString(ByteReader& in) {
  const std::size_t count = in.u16();
  const bool highByte = (in.u8() & 0x01) != 0;
  return readCharacters(in, count, highByte);
}

std::u16string readShortUnicodeString(ByteReader& in) {
  const std::size_t count = in.u8();
  const bool highByte = (in.u8() & 0x01) != 0;
  return readCharacters(in, count, highByte);
}

void writeCharacters(Bytes& out, std::u16string_view text, bool highByte) {
  // One resize, then plain stores: the shared string table writes hundreds of thousands.
  std::size_t at = out.size();
  out.resize(at + text.size() * (highByte ? 2 : 1));
  std::uint8_t* to = out.data() + at;
  for (char16_t c : text) {
    *to++ = static_cast<std::uint8_t>(c & 0xFF);
    if (highByte) *to++ = static_cast<std::uint8_t>(c >> 8);
  }
}

void writeUnicodeString(Bytes& out, std::u16string_view text) {
  const bool highByte = !fitsLatin1(text);
  putU16(out, static_cast<std::uint16_t>(text.size()));
  putU8(out, highByte ? 1 : 0);
  writeCharacters(out, text, highByte);
}

void writeShortUnicodeString(Bytes& out, std::u16string_view text) {
  const bool highByte = !fitsLatin1(text);
  putU8(out, static_cast<std::uint8_t>(text.size()));
  putU8(out, highByte ? 1 : 0);
  writeCharacters(out, text, highByte);
}

}  // namespace curvestake::xls::detail
