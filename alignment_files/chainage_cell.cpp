#include "alignment_files/chainage_cell.h"

#include <cmath>

namespace curvestake::road {

namespace {

constexpr double kMetresPerKilometre = 1000;

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

CellNumber parseChainageCell(std::string_view cell) {
  cell = trimmed(cell);
  const std::size_t plus = cell.find('+');
  const bool kForm =
      !cell.empty() && plus != std::string_view::npos && plus > 0 &&
      (isLetter(cell.front()) || (cell.front() == '-' && cell.size() > 1 && isLetter(cell[1])));
  if (!kForm) return parseCellNumber(cell);

  bool negative = false;
  std::string_view head = trimmed(cell.substr(0, plus));
  const std::string_view metresText = trimmed(cell.substr(plus + 1));
  if (head.front() == '-') {
    negative = true;
    head.remove_prefix(1);
  }
  std::size_t letters = 0;
  while (letters < head.size() && isLetter(head[letters])) ++letters;
  const char lastLetter = letters > 0 ? head[letters - 1] : '\0';
  const std::string_view kilometres = head.substr(letters);
  if ((lastLetter != 'K' && lastLetter != 'k') || kilometres.empty() || metresText.empty() ||
      !isDigit(metresText.front())) {
    return {NumberStatus::NotANumber, 0};
  }
  for (char c : kilometres)
    if (!isDigit(c)) return {NumberStatus::NotANumber, 0};
  const CellNumber km = parseCellNumber(kilometres);
  const CellNumber metres = parseCellNumber(metresText);
  if (km.status != NumberStatus::Number) return km;
  if (metres.status != NumberStatus::Number) return metres;
  const double value = km.value * kMetresPerKilometre + metres.value;
  if (!std::isfinite(value)) return {NumberStatus::OutOfRange, 0};
  return {NumberStatus::Number, negative ? -value : value};
}

}  // namespace curvestake::road
