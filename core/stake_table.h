#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The stake table: 9 columns by rowCount rows of padded texts, the same texts as the stake rows
// of the results text. Rows and columns count from 1.
namespace curvestake {

inline constexpr int kStakeColumns = 9;
using StakeFields = std::array<std::u16string, kStakeColumns>;

class StakeTable {
 public:
  // A table of `rowCount` empty rows. Only rows that are written take memory, so a huge row
  // count (a tiny stake interval) costs nothing until rows are filled.
  explicit StakeTable(std::int32_t rowCount);

  std::int32_t rowCount() const { return rowCount_; }

  // The text at (row, column); the empty text for a row never written. The view stays valid
  // until the table is next written.
  std::u16string_view cell(std::int32_t row, int column) const;

  // Writes a whole row. A row outside 1…rowCount does not exist: the write throws StepFailed
  // (core/step.h) and so fails the step it runs in.
  void setRow(std::int32_t row, const StakeFields& fields);

  // How many leading rows hold written data (rows past this are all empty).
  std::int32_t filledRows() const {
    return static_cast<std::int32_t>(cellEnds_.size() / kStakeColumns);
  }

 private:
  std::int32_t rowCount_;
  // Every cell of rows 1…filledRows() back to back, row by row: one buffer for the whole table
  // rather than one allocation per cell, which for the largest series is 300 000 of them.
  std::u16string texts_;
  std::vector<std::uint32_t> cellEnds_;  // where each cell ends in texts_, in UTF-16 units
};

}  // namespace curvestake
