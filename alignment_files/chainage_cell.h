#pragma once

#include <string_view>

#include "alignment_files/cell_text.h"

namespace curvestake::road {

// A chainage cell (m): a plain number ("1234.56") or the form of Chinese stake lists,
// kilometres and metres joined by '+': "K1+234.56" = 1234.56 m. Letters before the K name the
// line and are allowed ("DK", "ZK", "YK", "CK"), any case; a leading '-' makes it negative
// ("-K0+012.3"); blanks around the cell and around the '+' are allowed. The metres are a plain
// decimal without a sign. Empty, NotANumber and so on as parseCellNumber answers them.
CellNumber parseChainageCell(std::string_view cell);

}  // namespace curvestake::road
