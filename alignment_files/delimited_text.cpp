#include "alignment_files/delimited_text.h"

#include <algorithm>
#include <array>

namespace curvestake::road {
namespace {

std::string_view trimmed(std::string_view field, char separator) {
  auto isBlank = [separator](char c) { return c == ' ' || (c == '\t' && separator != '\t'); };
  while (!field.empty() && isBlank(field.front())) field.remove_prefix(1);
  while (!field.empty() && isBlank(field.back())) field.remove_suffix(1);
  return field;
}

}  // namespace

char detectSeparator(std::string_view text) {
  constexpr std::array<char, 3> kCandidates{',', '\t', ';'};
  std::array<int, 3> counts{};
  bool inQuotes = false;
  bool rowHasText = false;
  for (char c : text) {
    if (c == '"') inQuotes = !inQuotes;
    if (inQuotes) continue;
    if (c == '\n' || c == '\r') {
      if (rowHasText) break;
      continue;
    }
    rowHasText = true;
    for (std::size_t i = 0; i < kCandidates.size(); ++i) counts[i] += c == kCandidates[i];
  }
  const auto most = std::max_element(counts.begin(), counts.end());
  return *most == 0 ? ',' : kCandidates[static_cast<std::size_t>(most - counts.begin())];
}

CellRows splitDelimited(std::string_view text, char separator) {
  CellRows rows;
  std::vector<std::string> row;
  std::string field;
  bool fieldQuoted = false;   // the field began with a quote: keep the blanks inside the quotes
  std::size_t quotedEnd = 0;  // the field's length at its closing quote
  bool inQuotes = false;
  bool rowOpen = false;  // some character of the current row has been seen

  auto endField = [&] {
    if (fieldQuoted) {
      // Blanks between the closing quote and the separator are layout, as around any field.
      const std::string after(trimmed(std::string_view(field).substr(quotedEnd), separator));
      field.resize(quotedEnd);
      field += after;
    }
    row.push_back(fieldQuoted ? field : std::string(trimmed(field, separator)));
    field.clear();
    fieldQuoted = false;
  };
  auto endRow = [&] {
    endField();
    if (std::all_of(row.begin(), row.end(), [](const std::string& f) { return f.empty(); }))
      row.clear();
    rows.push_back(std::move(row));
    row.clear();
    rowOpen = false;
  };

  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inQuotes) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        inQuotes = false;
        quotedEnd = field.size();
      }
      continue;
    }
    rowOpen = true;
    if (c == '"' && trimmed(field, separator).empty() && !fieldQuoted) {
      field.clear();
      fieldQuoted = true;
      inQuotes = true;
    } else if (c == separator) {
      endField();
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      endRow();
    } else {
      field += c;
    }
  }
  if (inQuotes) quotedEnd = field.size();  // a quote left open runs to the end of the file
  if (rowOpen || inQuotes) endRow();
  return rows;
}

std::string columnLetters(int column) {
  std::string letters;
  for (; column > 0; column = (column - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
  return letters;
}

}  // namespace curvestake::road
