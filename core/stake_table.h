#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The stake table: 9 columns by rowCount rows of padded texts, the same texts as the stake lines
// of the results text. Rows and columns count from 1.
namespace curvestake {

inline constexpr int kStakeColumns = 9;

// One row's nine cell texts back to back, as a stake line of the results text holds them.
// `Char` is the encoding: UTF-16 for the window and the export, UTF-8 for the command line,
// which prints its texts as they are.
template <typename Char>
struct BasicStakeLine {
  std::basic_string<Char> text;
  std::array<std::uint32_t, kStakeColumns> cellEnds{};  // where each cell ends in `text`

  std::basic_string_view<Char> cell(int column) const {  // column from 1
    const auto at = static_cast<std::size_t>(column - 1);
    const std::uint32_t begin = at == 0 ? 0 : cellEnds[at - 1];
    return std::basic_string_view<Char>(text).substr(begin, cellEnds[at] - begin);
  }
};
using StakeLine = BasicStakeLine<char16_t>;
using Utf8StakeLine = BasicStakeLine<char>;

template <typename Char>
class BasicStakeTable {
 public:
  using TextView = std::basic_string_view<Char>;

  // A table of `rowCount` empty rows. Only rows that are written take memory, so a huge row
  // count (a tiny stake interval) costs nothing until rows are filled.
  explicit BasicStakeTable(std::int32_t rowCount);

  std::int32_t rowCount() const { return rowCount_; }

  // The text at (row, column); the empty text for a row never written. The view stays valid
  // until the table is next written.
  TextView cell(std::int32_t row, int column) const;

  // Writes a whole row, or nothing when the row lies outside 1…rowCount: such a row does not
  // exist, and the write then returns false.
  bool setRow(std::int32_t row, const BasicStakeLine<Char>& line);

  // How many leading rows hold written data (rows past this are all empty).
  std::int32_t filledRows() const {
    return static_cast<std::int32_t>(cellEnds_.size() / kStakeColumns);
  }

 private:
  std::int32_t rowCount_;
  // Every cell of rows 1…filledRows() back to back, row by row: one buffer for the whole table
  // rather than one allocation per cell, which for the largest series is 300 000 of them.
  std::basic_string<Char> texts_;
  std::vector<std::uint32_t> cellEnds_;  // where each cell ends in texts_, in code units
};

using StakeTable = BasicStakeTable<char16_t>;
using Utf8StakeTable = BasicStakeTable<char>;

extern template class BasicStakeTable<char16_t>;
extern template class BasicStakeTable<char>;

}  // namespace curvestake
