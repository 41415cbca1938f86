#include "alignment_files/cell_text.h"

namespace curvestake::road {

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

}  // namespace curvestake::road
