#include "core/stake_table.h"

#include <algorithm>

#include "core/step.h"

namespace curvestake {

// Only the series writes rows, and its 16-bit index ends at 32767: with the final row that
// makes at most 32768 rows ever filled.
constexpr std::int32_t kMostFilledRows = 32768;

StakeTable::StakeTable(std::int32_t rowCount) : rowCount_(rowCount) {
  rows_.reserve(static_cast<std::size_t>(std::clamp(rowCount, 0, kMostFilledRows)));
}

const std::u16string& StakeTable::cell(std::int32_t row, int column) const {
  static const std::u16string empty;
  if (row < 1 || row > filledRows() || column < 1 || column > kStakeColumns) return empty;
  return rows_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

void StakeTable::setRow(std::int32_t row, StakeFields fields) {
  if (row < 1 || row > rowCount_) throw StepFailed{};
  if (row > filledRows()) rows_.resize(static_cast<std::size_t>(row));
  rows_[static_cast<std::size_t>(row - 1)] = std::move(fields);
}

}  // namespace curvestake
