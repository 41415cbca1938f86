#include "alignment_files/csv_fields.h"

#include "alignment_files/cell_text.h"

namespace curvestake::road {

std::string textField(std::string_view text) {
  std::string cell = looksLikeFormula(text) ? "'" + std::string(text) : std::string(text);
  const bool needsQuotes = cell.find_first_of(",\"\r\n") != std::string::npos ||
                           (!cell.empty() && (cell.front() == ' ' || cell.back() == ' ' ||
                                              cell.front() == '\t' || cell.back() == '\t'));
  if (!needsQuotes) return cell;
  std::string field = "\"";
  for (char c : cell) {
    if (c == '"') field += '"';
    field += c;
  }
  field += '"';
  return field;
}

}  // namespace curvestake::road
