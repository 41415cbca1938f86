#include "alignment_files/csv_fields.h"

#include "alignment_files/cell_text.h"
#include "road_text/quoted_text.h"

namespace curvestake::road {

std::string textField(std::string_view text) {
  // Control characters are left out: the readers refuse them in names, and a line break in a
  // name would make a controller read two points.
  std::string clean;
  if (firstControlCharacter(text)) {
    clean = withoutControlCharacters(text);
    text = clean;
  }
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
