#pragma once

#include <string>
#include <string_view>

namespace curvestake::cli {

// UTF-8 text in a JSON string: quotes, backslashes and control characters escaped (\n, \r, \t
// by name, the others as \u00xx in lower-case hex); every other byte, UTF-8 included, as it is.
void appendJsonString(std::string& out, std::string_view text);

// The same characters without the enclosing quotes, for a string written in pieces.
void appendJsonCharacters(std::string& out, std::string_view text);

}  // namespace curvestake::cli
