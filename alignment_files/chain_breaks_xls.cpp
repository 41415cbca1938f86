#include "alignment_files/chain_breaks_xls.h"

#include "alignment_files/chain_breaks_csv.h"
#include "alignment_files/first_sheet_cells.h"

namespace curvestake::road {

ReadResult<std::vector<ChainBreak>> readChainBreaksXls(std::span<const std::uint8_t> fileBytes) {
  auto cells = firstSheetCells(fileBytes);
  if (!cells.ok()) return cells.error();
  return chainBreaksFromCells(cells.value());
}

}  // namespace curvestake::road
