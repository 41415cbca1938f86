#pragma once

#include <cstddef>
#include <string_view>

namespace curvestake::road {

// One character of UTF-8 text.
struct Utf8Character {
  char32_t code = 0;
  std::size_t length = 1;  // bytes; 1 for a byte that starts no well-formed character
  bool valid = false;      // false: an overlong form, a surrogate, a value past U+10FFFF, a lone
                           // continuation byte or a sequence cut short
};

// The character that starts at `at` (< text.size()).
Utf8Character utf8CharacterAt(std::string_view text, std::size_t at);

// Whether `text` is well-formed UTF-8.
bool isValidUtf8(std::string_view text);

}  // namespace curvestake::road
