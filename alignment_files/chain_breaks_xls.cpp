#include "alignment_files/chain_breaks_xls.h"

#include <string_view>

#include "alignment_files/chain_breaks_csv.h"

namespace curvestake::road {

ReadResult<std::vector<ChainBreak>> readChainBreaksXls(std::span<const std::uint8_t> fileBytes) {
  const std::string_view bytes(reinterpret_cast<const char*>(fileBytes.data()), fileBytes.size());
  return readTable<std::vector<ChainBreak>>(TableSource::Workbook, bytes, chainBreaksFromRows);
}

}  // namespace curvestake::road
