#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/results_text.h"
#include "core/stake_table.h"

// A stake line in the UTF-8 the command line prints, with where each of its nine cells ends.
namespace curvestake::cli {

struct Utf8StakeLine {
  std::string text;  // without the line end
  std::array<std::uint32_t, kStakeColumns> fieldEnds{};

  Utf8StakeTable::Cells cells() const;
};

// Converts `line` into `out`, reusing its buffer.
void convertToUtf8(const StakeLine& line, Utf8StakeLine& out);

}  // namespace curvestake::cli
