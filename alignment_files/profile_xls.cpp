#include "alignment_files/profile_xls.h"

#include "alignment_files/first_sheet_cells.h"
#include "alignment_files/profile_cells.h"

namespace curvestake::road {

ReadResult<ProfileTable> readProfileXls(std::span<const std::uint8_t> fileBytes) {
  auto cells = firstSheetCells(fileBytes);
  if (!cells.ok()) return cells.error();
  return profileTableFromCells(cells.value());
}

}  // namespace curvestake::road
