#include "cli/json_text.h"

#include <array>

namespace curvestake::cli {

void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  appendJsonCharacters(out, text);
  out += '"';
}

namespace {
// The bytes a JSON string cannot hold as they are: the quote, the backslash and the control
// characters. A table, because this test runs once for every byte of the largest outputs.
constexpr std::array<bool, 256> kNeedsEscape = [] {
  std::array<bool, 256> needs{};
  for (std::size_t c = 0; c < 0x20; ++c) needs[c] = true;
  needs['"'] = needs['\\'] = true;
  return needs;
}();
}  // namespace

void appendJsonCharacters(std::string& out, std::string_view text) {
  // Runs of plain characters go in whole: every key and nearly every name is one run.
  std::size_t plainFrom = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!kNeedsEscape[static_cast<unsigned char>(c)]) continue;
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
