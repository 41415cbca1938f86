#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts from files and command lines as messages and outputs carry them.
namespace curvestake::road {

// Control characters are no part of a name: U+0000..U+001F (tab and line breaks too), U+007F..
// U+009F, and U+FFFE, U+FFFF, which XML cannot hold at all. A name holding one would break a
// row of the report and make LandXML and SVG files that XML readers reject.
bool isControlCharacter(char32_t c);

// The first control character of UTF-8 `text` (bytes that are not UTF-8 count as one), none
// when it has none.
std::optional<char32_t> firstControlCharacter(std::string_view text);

// `text` without its control characters and without bytes that are not UTF-8: what the
// LandXML and SVG writers put into a file, whatever a caller handed them.
std::string withoutControlCharacters(std::string_view text);

// How a message shows a control character: "\n", "\t", "\r", otherwise "\x01", "\u0085".
std::string controlCharacterName(char32_t c);

// A cell or option text as a message quotes it: at most kMostQuotedCharacters characters and
// then "…", control characters by their names ("\n"), bytes that are not UTF-8 as U+FFFD, so
// that a message stays one line of valid UTF-8 whatever a file held (a 200 MB cell, a quote
// left open). shortened(...) without quotes, inQuotes(...) within double quotes.
inline constexpr std::size_t kMostQuotedCharacters = 50;
std::string shortened(std::string_view text);
std::string inQuotes(std::string_view text);

}  // namespace curvestake::road
