#include "cli/utf8_stake_line.h"

#include "core/utf.h"

namespace curvestake::cli {

Utf8StakeTable::Cells Utf8StakeLine::cells() const {
  Utf8StakeTable::Cells out;
  std::uint32_t begin = 0;
  for (std::size_t c = 0; c < out.size(); ++c) {
    out[c] = std::string_view(text).substr(begin, fieldEnds[c] - begin);
    begin = fieldEnds[c];
  }
  return out;
}

void convertToUtf8(const StakeLine& line, Utf8StakeLine& out) {
  out.text.clear();
  for (int column = 1; column <= kStakeColumns; ++column) {
    appendUtf8(out.text, line.field(column));
    out.fieldEnds[static_cast<std::size_t>(column - 1)] =
        static_cast<std::uint32_t>(out.text.size());
  }
}

}  // namespace curvestake::cli
