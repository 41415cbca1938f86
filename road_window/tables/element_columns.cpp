#include "road_window/tables/element_columns.h"

namespace curvestake::roadui {

int elementColumnOfField(const std::string& field) {
  for (int column = 0; column < kElementColumnCount; ++column) {
    if (field == kElementColumns[static_cast<std::size_t>(column)].field) return column;
  }
  return -1;
}

}  // namespace curvestake::roadui
