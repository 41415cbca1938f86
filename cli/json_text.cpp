#include "cli/json_text.h"

namespace curvestake::cli {

void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  appendJsonCharacters(out, text);
  out += '"';
}

void appendJsonCharacters(std::string& out, std::string_view text) {
  // Runs of plain characters go in whole: every key and nearly every name is one run.
  std::size_t plainFrom = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) continue;
    out.append(text, plainFrom, i - plainFrom);
    plainFrom = i + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default: {
        static constexpr char kHex[] = "0123456789abcdef";
        out += "\\u00";
        out += kHex[(c >> 4) & 0xF];
        out += kHex[c & 0xF];
      }
    }
  }
  out.append(text, plainFrom);
}

}  // namespace curvestake::cli
