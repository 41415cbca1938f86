#pragma once

#include <string>
#include <variant>

namespace curvestake::xls {

// A cell's content. A formula cell gives the value it held when last computed; an error
// value reads as empty (Sheet::errorCells lists such cells).
using CellValue = std::variant<std::monostate, double, std::u16string, bool>;

}  // namespace curvestake::xls
