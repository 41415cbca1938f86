#pragma once

#include <cstddef>
#include <string>

// Padding of the stake table's fields with trailing blanks. A longer text passes whole.
namespace curvestake {

inline constexpr std::size_t kStakeFieldUnits = 13;     // every stake field but the chainage
inline constexpr std::size_t kChainageFieldUnits = 12;  // the chainage field

// At least 13 UTF-16 code units: every stake field but the chainage.
std::u16string dincang(std::u16string strrr);

// At least 12 UTF-16 code units: the chainage field.
std::u16string dincang10(std::u16string strrr);

// The same padding for a field written at the end of `line` from `fieldStart` on, in place.
void padField(std::u16string& line, std::size_t fieldStart, std::size_t width);

}  // namespace curvestake
