#include "drawing/text_measure.h"

#include <cstdint>

#include "road_text/utf8_decoding.h"

namespace curvestake::drawing {

namespace {

constexpr double kBoldWidening = 1.05;

bool isEastAsianWide(std::uint32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

double emsOf(std::uint32_t c) {
  if (isEastAsianWide(c)) return 1.0;
  switch (c) {
    case 'm':
    case 'w':
    case 'M':
    case 'W':
    case '@':
    case '%':
      return 0.95;
    case 'i':
    case 'l':
    case 'I':
    case 'j':
    case '.':
    case ',':
    case ':':
    case ';':
    case '\'':
    case '!':
    case '|':
    case ' ':
      return 0.3;
    default:
      return 0.6;
  }
}

}  // namespace

double EstimatedTextMeasure::advance(std::string_view line, const Font& font) const {
  double ems = 0;
  while (!line.empty()) {
    // A byte that is no part of valid UTF-8 is a character of its own.
    const road::Utf8Character c = road::utf8CharacterAt(line, 0);
    ems += emsOf(c.valid ? c.code : 0xFFFD);
    line.remove_prefix(c.length);
  }
  return ems * font.sizePx * (font.bold ? kBoldWidening : 1.0);
}

double EstimatedTextMeasure::lineHeight(const Font& font) const {
  return (kAscentEm + kDescentEm) * font.sizePx;
}

double EstimatedTextMeasure::ascent(const Font& font) const { return kAscentEm * font.sizePx; }

}  // namespace curvestake::drawing
