#include "drawing/xml_text.h"

#include <cstdint>

#include "road_text/utf8_decoding.h"

namespace curvestake::drawing {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

void appendXmlText(std::string& out, std::string_view text) {
  while (!text.empty()) {
    const road::Utf8Character decoded = road::utf8CharacterAt(text, 0);
    if (!decoded.valid) {
      out += kReplacement;
      text.remove_prefix(1);
      continue;
    }
    const std::uint32_t c = decoded.code;
    const std::size_t length = decoded.length;
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        if ((c >= 0x20 && c != 0xFFFE && c != 0xFFFF) || c == '\t' || c == '\n' || c == '\r') {
          out += text.substr(0, length);
        }
    }
    text.remove_prefix(length);
  }
}

}  // namespace curvestake::drawing
