#pragma once

#include <string>

// The lines of the results text, as the window's results box and the command line show them.
namespace curvestake {

// Every line of the results text ends so, the last one too.
inline constexpr char16_t kLineEnd[] = u"\r\n";

// The header line of the stake table (82 UTF-16 code units, without the line end).
extern const std::u16string kStakeHeaderLine;

}  // namespace curvestake
