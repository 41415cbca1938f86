#include "alignment_files/design_table_xls.h"

#include <string_view>

#include "alignment_files/design_table_cells.h"

namespace curvestake::road {

ReadResult<DesignTable> readDesignTableXls(std::span<const std::uint8_t> fileBytes) {
  const std::string_view bytes(reinterpret_cast<const char*>(fileBytes.data()), fileBytes.size());
  return readTable<DesignTable>(TableSource::Workbook, bytes, designTableFromRows);
}

}  // namespace curvestake::road
