#include "alignment_files/profile_xls.h"

#include <string_view>

#include "alignment_files/profile_cells.h"

namespace curvestake::road {

ReadResult<ProfileTable> readProfileXls(std::span<const std::uint8_t> fileBytes) {
  const std::string_view bytes(reinterpret_cast<const char*>(fileBytes.data()), fileBytes.size());
  return readTable<ProfileTable>(TableSource::Workbook, bytes, profileTableFromRows);
}

}  // namespace curvestake::road
