#include "xls/utf8_text.h"

namespace curvestake::xls::detail {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void appendCodePoint(std::string& out, char32_t code) {
  auto byte = [&out](char32_t value) { out.push_back(static_cast<char>(value)); };
  if (code < 0x80) {
    byte(code);
    return;
  }
  // Lead byte marker and count of continuation bytes for 2-, 3- and 4-byte sequences.
  const int continuations = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  constexpr char32_t kLeadMarkers[] = {0, 0xC0, 0xE0, 0xF0};
  byte(kLeadMarkers[continuations] | (code >> (6 * continuations)));
  for (int shift = 6 * (continuations - 1); shift >= 0; shift -= 6) {
    byte(0x80 | ((code >> shift) & 0x3F));
  }
}

}  // namespace

std::string utf8Of(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      const char32_t high = unit - 0xD800u, low = text[i + 1] - 0xDC00u;
      appendCodePoint(out, 0x10000 + (high << 10) + low);
      ++i;
    } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      appendCodePoint(out, kReplacementCharacter);
    } else {
      appendCodePoint(out, unit);
    }
  }
  return out;
}

}  // namespace curvestake::xls::detail
