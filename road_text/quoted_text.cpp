#include "road_text/quoted_text.h"

#include "road_text/utf8_decoding.h"

namespace curvestake::road {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
constexpr std::string_view kEllipsis = "…";

}  // namespace

bool isControlCharacter(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFE || c == 0xFFFF;
}

std::optional<char32_t> firstControlCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    // ASCII first: nearly every name of a long points file is.
    if (const auto byte = static_cast<unsigned char>(text[i]); byte < 0x80) {
      if (byte < 0x20 || byte == 0x7F) return byte;
      ++i;
      continue;
    }
    const Utf8Character c = utf8CharacterAt(text, i);
    if (!c.valid) return static_cast<char32_t>(static_cast<unsigned char>(text[i]));
    if (isControlCharacter(c.code)) return c.code;
    i += c.length;
  }
  return std::nullopt;
}

std::string withoutControlCharacters(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Character c = utf8CharacterAt(text, i);
    if (c.valid && !isControlCharacter(c.code)) kept.append(text.substr(i, c.length));
    i += c.length;
  }
  return kept;
}

std::string controlCharacterName(char32_t c) {
  switch (c) {
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default:
      break;
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string name = c < 0x80 ? "\\x" : "\\u";
  for (int shift = c < 0x80 ? 4 : 12; shift >= 0; shift -= 4) name += kHex[(c >> shift) & 0xF];
  return name;
}

std::string shortened(std::string_view text) {
  std::string out;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++characters) {
    if (characters == kMostQuotedCharacters) {
      out += kEllipsis;
      break;
    }
    const Utf8Character c = utf8CharacterAt(text, i);
    if (!c.valid) {
      out += kReplacementCharacter;
    } else if (isControlCharacter(c.code)) {
      out += controlCharacterName(c.code);
    } else {
      out.append(text.substr(i, c.length));
    }
    i += c.length;
  }
  return out;
}

std::string inQuotes(std::string_view text) { return "\"" + shortened(text) + "\""; }

}  // namespace curvestake::road
