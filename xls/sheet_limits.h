#pragma once

#include <cstddef>

// What one sheet of an Excel 97-2003 workbook holds. Rows and columns count from 1, as in
// Excel's object model.
namespace curvestake::xls {

inline constexpr int kLastRow = 65536;
inline constexpr int kLastColumn = 256;               // IV
inline constexpr std::size_t kMaxTextLength = 32767;  // UTF-16 units in one cell

}  // namespace curvestake::xls
