#include "alignment_files/delimited_text.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace curvestake::road {
namespace {

std::string_view trimmed(std::string_view field, char separator) {
  auto isBlank = [separator](char c) { return c == ' ' || (c == '\t' && separator != '\t'); };
  while (!field.empty() && isBlank(field.front())) field.remove_prefix(1);
  while (!field.empty() && isBlank(field.back())) field.remove_suffix(1);
  return field;
}

// memchr finds a character many bytes at a time, where a plain count goes byte by byte.
std::size_t countOf(std::string_view text, char c) {
  std::size_t count = 0;
  const char* end = text.data() + text.size();
  for (const char* at = text.data();
       (at = static_cast<const char*>(std::memchr(at, c, static_cast<std::size_t>(end - at))));
       ++at) {
    ++count;
  }
  return count;
}

// The rows the text holds, as `next` counts them: every LF, CR LF or lone CR ends one.
std::size_t rowEnds(std::string_view text) {
  const std::size_t feeds = countOf(text, '\n');
  std::size_t returns = countOf(text, '\r');
  if (returns == 0) return feeds;
  for (std::size_t at = text.find("\r\n"); at != std::string_view::npos;
       at = text.find("\r\n", at + 2)) {
    --returns;
  }
  return feeds + returns;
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

std::size_t DelimitedRows::rowsLeftAtMost() const {
  if (position_ >= text_.size()) return 0;
  const std::string_view left = text_.substr(position_);
  const bool endsInBreak = left.back() == '\n' || left.back() == '\r';
  return rowEnds(left) + (endsInBreak ? 0 : 1);
}

std::optional<std::pair<DelimitedRows, DelimitedRows>> DelimitedRows::halves() const {
  if (position_ >= text_.size()) return std::nullopt;
  const std::string_view left = text_.substr(position_);
  if (left.find('"') != std::string_view::npos) return std::nullopt;
  std::size_t cut = text_.find_first_of("\r\n", position_ + left.size() / 2);
  if (cut == std::string_view::npos) return std::nullopt;
  if (text_[cut] == '\r' && cut + 1 < text_.size() && text_[cut + 1] == '\n') ++cut;
  ++cut;  // the second half starts after the line break
  if (cut >= text_.size()) return std::nullopt;
  DelimitedRows first(text_.substr(0, cut), separator_);
  first.position_ = position_;
  first.rowNumber_ = rowNumber_;
  DelimitedRows second(text_, separator_);
  second.position_ = cut;
  second.rowNumber_ =
      rowNumber_ + static_cast<int>(rowEnds(text_.substr(position_, cut - position_)));
  return std::pair(first, second);
}

std::string columnLetters(int column) {
  std::string letters;
  for (; column > 0; column = (column - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
  return letters;
}

}  // namespace curvestake::road
