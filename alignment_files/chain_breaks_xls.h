#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "alignment/chain_breaks.h"
#include "alignment_files/read_result.h"

namespace curvestake::road {

// The chain breaks from the first sheet of an Excel 97-2003 workbook (.xls), laid out as the CSV
// file is (see chain_breaks_csv.h).
ReadResult<std::vector<ChainBreak>> readChainBreaksXls(std::span<const std::uint8_t> fileBytes);

}  // namespace curvestake::road
