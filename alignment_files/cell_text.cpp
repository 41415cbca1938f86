#include "alignment_files/cell_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace curvestake::road {

CellNumber parseCellNumber(std::string_view cell) {
  while (!cell.empty() && (cell.front() == ' ' || cell.front() == '\t')) cell.remove_prefix(1);
  while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\t')) cell.remove_suffix(1);
  if (cell.empty()) return {NumberStatus::Empty, 0};
  // from_chars takes no plus sign; a second sign after it must still fail.
  if (cell.front() == '+' && cell.size() > 1 && cell[1] != '-' && cell[1] != '+')
    cell.remove_prefix(1);
  double value = 0;
  const char* end = cell.data() + cell.size();
  const auto [ptr, ec] = std::from_chars(cell.data(), end, value);
  if (ec == std::errc::result_out_of_range && ptr == end) return {NumberStatus::OutOfRange, 0};
  if (ec != std::errc() || ptr != end) return {NumberStatus::NotANumber, 0};
  if (!std::isfinite(value)) return {NumberStatus::NotFinite, 0};
  return {NumberStatus::Number, value};
}

bool looksLikeFormula(std::string_view text) {
  if (text.empty()) return false;
  switch (text.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
      return true;
    default:
      return false;
  }
}

std::string_view withoutFormulaGuard(std::string_view cell) {
  if (cell.size() >= 2 && cell.front() == '\'' && looksLikeFormula(cell.substr(1)))
    cell.remove_prefix(1);
  return cell;
}

std::string shortestNumberText(double value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

std::string fixedNumberText(double value, int decimals) {
  // 309 integer digits, the point and the decimals of the largest double all fit.
  std::array<char, 340> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::fixed, decimals);
  std::string text(buffer.data(), result.ptr);
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

}  // namespace curvestake::road
