#pragma once

#include <string>
#include <string_view>

// Conversions between the program's UTF-16 texts and UTF-8 for files and terminals.
namespace curvestake {

// Unpaired surrogates become U+FFFD.
std::string toUtf8(std::u16string_view text);

// Invalid sequences become U+FFFD.
std::u16string fromUtf8(std::string_view text);

}  // namespace curvestake
