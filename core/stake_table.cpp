#include "core/stake_table.h"

#include "core/step.h"

namespace curvestake {

StakeTable::StakeTable(std::int32_t rowCount) : rowCount_(rowCount) {}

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
