#include "core/stake_table.h"

#include <algorithm>

namespace curvestake {
namespace {

// Only the series writes rows, and its 16-bit index ends at 32767: with the final row that
// makes at most 32768 rows ever filled.
constexpr std::int32_t kMostFilledRows = 32768;

// A stake row's cells take 8 × 13 characters and the chainage's 12, which the series'
// chainages overrun with up to 15 significant digits, a sign and a point: reserving that much
// per row lets the series fill the table without the buffer moving. In UTF-8 each of the two
// angles' °, ′ and ″ takes 2, 3 and 3 bytes.
template <typename Char>
constexpr std::size_t kUsualRowUnits = 17 + 8 * 13;
template <>
constexpr std::size_t kUsualRowUnits<char> = kUsualRowUnits<char16_t> + 2 * (1 + 2 + 2);

}  // namespace

template <typename Char>
BasicStakeTable<Char>::BasicStakeTable(std::int32_t rowCount) : rowCount_(rowCount) {
  const auto rows = static_cast<std::size_t>(std::clamp(rowCount, 0, kMostFilledRows));
  texts_.reserve(rows * kUsualRowUnits<Char>);
  cellEnds_.reserve(rows * kStakeColumns);
}

template <typename Char>
auto BasicStakeTable<Char>::cell(std::int32_t row, int column) const -> TextView {
  if (row < 1 || row > filledRows() || column < 1 || column > kStakeColumns) return {};
  const auto at =
      static_cast<std::size_t>(row - 1) * kStakeColumns + static_cast<std::size_t>(column - 1);
  const std::uint32_t begin = at == 0 ? 0 : cellEnds_[at - 1];
  return TextView(texts_).substr(begin, cellEnds_[at] - begin);
}

template <typename Char>
bool BasicStakeTable<Char>::setRow(std::int32_t row, const BasicStakeLine<Char>& line) {
  if (row < 1 || row > rowCount_) return false;
  // Rows skipped over stay empty: their cells end where the text so far ends.
  const auto filledEnd = static_cast<std::uint32_t>(texts_.size());
  if (row > filledRows() + 1) {
    cellEnds_.resize(static_cast<std::size_t>(row - 1) * kStakeColumns, filledEnd);
  }
  if (row == filledRows() + 1) {
    const auto begin = static_cast<std::uint32_t>(texts_.size());
    texts_ += line.text;
    for (const std::uint32_t end : line.cellEnds) cellEnds_.push_back(begin + end);
    return true;
  }
  // Rewriting a filled row: its cells are replaced in place and the later cells move along.
  const auto first = static_cast<std::size_t>(row - 1) * kStakeColumns;
  const std::uint32_t begin = first == 0 ? 0 : cellEnds_[first - 1];
  const std::uint32_t end = cellEnds_[first + kStakeColumns - 1];
  texts_.replace(begin, end - begin, line.text);
  const auto shift = static_cast<std::int64_t>(line.text.size()) - (std::int64_t{end} - begin);
  for (std::size_t i = first + kStakeColumns; i < cellEnds_.size(); ++i) {
    cellEnds_[i] = static_cast<std::uint32_t>(cellEnds_[i] + shift);
  }
  for (std::size_t c = 0; c < kStakeColumns; ++c) cellEnds_[first + c] = begin + line.cellEnds[c];
  return true;
}

template class BasicStakeTable<char16_t>;
template class BasicStakeTable<char>;

}  // namespace curvestake
