#pragma once

#include <string>
#include <string_view>

// The component's cell texts are UTF-16, as BIFF8 stores them; its messages are UTF-8.
namespace curvestake::xls::detail {

// A lone surrogate becomes U+FFFD, so that a message can always be printed.
std::string utf8Of(std::u16string_view text);

}  // namespace curvestake::xls::detail
