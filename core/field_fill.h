#pragma once

#include <string>

// Padding of the stake table's fields with trailing blanks. A longer text passes whole.
namespace curvestake {

// At least 13 UTF-16 code units: every stake field but the chainage.
std::u16string dincang(std::u16string strrr);

// At least 12 UTF-16 code units: the chainage field.
std::u16string dincang10(std::u16string strrr);

}  // namespace curvestake
