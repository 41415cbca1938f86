#include "cli/utf8_stake_line.h"

#include "core/utf.h"

namespace curvestake::cli {

void convertToUtf8(const StakeLine& line, Utf8StakeLine& out) {
  out.text.clear();
  for (int column = 1; column <= kStakeColumns; ++column) {
    appendUtf8(out.text, line.cell(column));
    out.cellEnds[static_cast<std::size_t>(column - 1)] =
        static_cast<std::uint32_t>(out.text.size());
  }
}

}  // namespace curvestake::cli
