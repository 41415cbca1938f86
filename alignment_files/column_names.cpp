#include "alignment_files/column_names.h"

namespace curvestake::road {
namespace {

// UTF-8 of U+FF01..U+FF5E, the full-width forms of '!'..'~': EF BC 81..EF BC BF, EF BD 80..9E.
bool takeFullWidthAscii(std::string_view text, std::size_t& i, char& ascii) {
  if (i + 2 >= text.size() || static_cast<unsigned char>(text[i]) != 0xEF) return false;
  const auto second = static_cast<unsigned char>(text[i + 1]);
  const auto third = static_cast<unsigned char>(text[i + 2]);
  int code = 0;
  if (second == 0xBC && third >= 0x81 && third <= 0xBF)
    code = 0xFF00 + (third - 0x80);
  else if (second == 0xBD && third >= 0x80 && third <= 0x9E)
    code = 0xFF40 + (third - 0x80);
  else
    return false;
  ascii = static_cast<char>(code - 0xFF00 + 0x20);
  i += 3;
  return true;
}

// The brackets arrive here as ASCII: the full-width ones were converted with the letters.
void dropTrailingUnit(std::string& key) {
  if (key.empty() || (key.back() != ')' && key.back() != ']')) return;
  const auto open = key.rfind(key.back() == ')' ? '(' : '[');
  if (open != std::string::npos && open > 0) key.erase(open);
}

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

}  // namespace

std::string normalizedHeader(std::string_view header) {
  std::string key;
  for (std::size_t i = 0; i < header.size();) {
    if (header.substr(i).starts_with(kIdeographicSpace)) {
      i += kIdeographicSpace.size();
      continue;
    }
    char c = header[i];
    if (!takeFullWidthAscii(header, i, c)) ++i;
    if (c == ' ' || c == '\t' || c == '_' || c == '-') continue;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    key += c;
  }
  dropTrailingUnit(key);
  return key;
}

}  // namespace curvestake::road
