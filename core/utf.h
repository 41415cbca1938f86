#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Conversions between the program's UTF-16 texts and UTF-8 for files and terminals.
namespace curvestake {

// Unpaired surrogates become U+FFFD.
std::string toUtf8(std::u16string_view text);
// The same bytes appended to `out`.
void appendUtf8(std::string& out, std::u16string_view text);

// Hands `text` to `take` in consecutive pieces of at most `mostUnits` UTF-16 units (at least 2),
// never splitting a surrogate pair, so that each piece converts on its own to the same bytes as
// the whole text would.
template <typename Take>
void forEachPiece(std::u16string_view text, std::size_t mostUnits, Take&& take) {
  while (!text.empty()) {
    std::size_t n = text.size() < mostUnits ? text.size() : mostUnits;
    if (n < text.size() && text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF) --n;
    take(text.substr(0, n));
    text.remove_prefix(n);
  }
}

// Invalid sequences become U+FFFD.
std::u16string fromUtf8(std::string_view text);

}  // namespace curvestake
