#pragma once

#include <string>
#include <string_view>

// Fields of the comma-separated files this program writes.
namespace curvestake::road {

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// RFC 4180 rows, and what spreadsheet programs on every system read without a question.
inline constexpr std::string_view kRowEnd = "\r\n";

// A text cell as it goes into the file: without control characters (tab and line breaks too),
// an apostrophe in front when a spreadsheet would take it for a formula, in double quotes
// (inner quotes doubled) when it holds a comma, a quote or blanks at either end.
std::string textField(std::string_view text);

}  // namespace curvestake::road
