#include "core/stake_table.h"

#include <algorithm>

#include "core/step.h"

namespace curvestake {

// Only the series writes rows, and its 16-bit index ends at 32767: with the final row that
// makes at most 32768 rows ever filled.
constexpr std::int32_t kMostFilledRows = 32768;
// A stake row's cells take 12 + 8 × 13 UTF-16 units; reserving that much per row lets the
// series fill the table without the buffer moving.
constexpr std::size_t kUsualRowUnits = 116;

StakeTable::StakeTable(std::int32_t rowCount) : rowCount_(rowCount) {
  const auto rows = static_cast<std::size_t>(std::clamp(rowCount, 0, kMostFilledRows));
  texts_.reserve(rows * kUsualRowUnits);
  cellEnds_.reserve(rows * kStakeColumns);
}

std::u16string_view StakeTable::cell(std::int32_t row, int column) const {
  if (row < 1 || row > filledRows() || column < 1 || column > kStakeColumns) return {};
  const auto at =
      static_cast<std::size_t>(row - 1) * kStakeColumns + static_cast<std::size_t>(column - 1);
  const std::uint32_t begin = at == 0 ? 0 : cellEnds_[at - 1];
  return std::u16string_view(texts_).substr(begin, cellEnds_[at] - begin);
}

void StakeTable::setRow(std::int32_t row, const StakeFields& fields) {
  if (row < 1 || row > rowCount_) throw StepFailed{};
  // Rows skipped over stay empty: their cells end where the text so far ends.
  const auto filledEnd = static_cast<std::uint32_t>(texts_.size());
  if (row > filledRows() + 1) {
    cellEnds_.resize(static_cast<std::size_t>(row - 1) * kStakeColumns, filledEnd);
  }
  if (row == filledRows() + 1) {
    for (const std::u16string& field : fields) {
      texts_ += field;
      cellEnds_.push_back(static_cast<std::uint32_t>(texts_.size()));
    }
    return;
  }
  // Rewriting a filled row: its cells are replaced in place and the later cells move along.
  const auto first = static_cast<std::size_t>(row - 1) * kStakeColumns;
  const std::uint32_t begin = first == 0 ? 0 : cellEnds_[first - 1];
  const std::uint32_t end = cellEnds_[first + kStakeColumns - 1];
  std::u16string joined;
  std::array<std::uint32_t, kStakeColumns> ends{};
  for (std::size_t c = 0; c < fields.size(); ++c) {
    joined += fields[c];
    ends[c] = begin + static_cast<std::uint32_t>(joined.size());
  }
  texts_.replace(begin, end - begin, joined);
  const auto shift = static_cast<std::int64_t>(joined.size()) - (std::int64_t{end} - begin);
  for (std::size_t i = first + kStakeColumns; i < cellEnds_.size(); ++i) {
    cellEnds_[i] = static_cast<std::uint32_t>(cellEnds_[i] + shift);
  }
  std::copy(ends.begin(), ends.end(), cellEnds_.begin() + static_cast<std::ptrdiff_t>(first));
}

}  // namespace curvestake
