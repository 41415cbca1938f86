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

DelimitedRows::DelimitedRows(std::string_view text, char separator)
    : text_(text), separator_(separator) {}

bool DelimitedRows::next(std::vector<std::string>& row) {
  if (position_ >= text_.size()) return false;
  // A loop of its own: find_first_of looks each character up in the set with a call.
  auto endOfField = [&](std::size_t from) {
    while (from < text_.size() && text_[from] != separator_ && text_[from] != '\r' &&
           text_[from] != '\n')
      ++from;
    return from;
  };
  std::size_t count = 0;
  for (;;) {
    if (count == row.size()) row.emplace_back();
    std::string& field = row[count++];
    field.clear();
    std::size_t i = position_;
    while (i < text_.size() && (text_[i] == ' ' || (text_[i] == '\t' && separator_ != '\t'))) ++i;
    if (i < text_.size() && text_[i] == '"') {
      // Quoted: separators and line breaks are text, "" is one quote; a quote left open runs to
      // the end of the file, and says so.
      for (++i; i < text_.size();) {
        const std::size_t quote = std::min(text_.find('"', i), text_.size());
        field.append(text_.substr(i, quote - i));
        i = quote;
        if (i == text_.size()) {
          openQuote_ = OpenQuote{rowNumber_ + 1, static_cast<int>(count)};
          break;
        }
        if (i + 1 < text_.size() && text_[i + 1] == '"') {
          field += '"';
          i += 2;
          continue;
        }
        ++i;
        break;
      }
      // Blanks between the closing quote and the separator are layout, as around any field.
      const std::size_t end = endOfField(i);
      field.append(trimmed(text_.substr(i, end - i), separator_));
      i = end;
    } else {
      const std::size_t end = endOfField(i);
      field.assign(trimmed(text_.substr(i, end - i), separator_));
      i = end;
    }
    if (i < text_.size() && text_[i] == separator_) {
      position_ = i + 1;
      continue;
    }
    if (i < text_.size() && text_[i] == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') ++i;
    position_ = i + 1;
    break;
  }
  row.resize(count);
  if (std::all_of(row.begin(), row.end(), [](const std::string& f) { return f.empty(); }))
    row.clear();
  ++rowNumber_;
  return true;
}

std::string columnLetters(int column) {
  std::string letters;
  for (; column > 0; column = (column - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
  return letters;
}

}  // namespace curvestake::road
