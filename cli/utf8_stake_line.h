#pragma once

#include "core/stake_table.h"

namespace curvestake::cli {

// `line` in the UTF-8 the command line prints, into `out`, reusing its buffer.
void convertToUtf8(const StakeLine& line, Utf8StakeLine& out);

}  // namespace curvestake::cli
