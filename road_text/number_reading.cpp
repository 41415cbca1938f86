#include "road_text/number_reading.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace curvestake::road {

namespace {

constexpr double kMetresPerKilometre = 1000;

// The blanks besides ASCII white space that may stand around a number: the white space of
// Unicode (U+0085, the no-break space, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F
// and the ideographic space), in UTF-8.
constexpr std::string_view kWideBlanks[] = {
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
    "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86",
    "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
    "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
};

// The length in bytes of the blank that `text` starts with (or, with `atEnd`, ends with); 0
// when there is none.
std::size_t blankLength(std::string_view text, bool atEnd) {
  if (text.empty()) return 0;
  const char edge = atEnd ? text.back() : text.front();
  if (edge == ' ' || (edge >= '\t' && edge <= '\r')) return 1;
  if (static_cast<unsigned char>(edge) < 0x80) return 0;
  for (const std::string_view blank : kWideBlanks)
    if (atEnd ? text.ends_with(blank) : text.starts_with(blank)) return blank.size();
  return 0;
}

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number without blanks around it.
NumberReading readBare(std::string_view text) {
  if (text.empty()) return {NumberStatus::Empty, 0};
  // from_chars takes a minus sign but no plus sign; after a plus it must not find another sign
  // ("+-5").
  if (text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
      return {NumberStatus::NotANumber, 0};
  }
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error == std::errc::result_out_of_range && ptr == end) return {NumberStatus::OutOfRange, 0};
  if (error != std::errc() || ptr != end) return {NumberStatus::NotANumber, 0};
  if (!std::isfinite(value)) return {NumberStatus::NotFinite, 0};
  return {NumberStatus::Number, value};
}

// Digits with at most one point, starting with a digit.
bool isPlainDecimal(std::string_view text) {
  if (text.empty() || !isDigit(text.front())) return false;
  bool point = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (!isDigit(c)) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string_view trimmedBlanks(std::string_view text) {
  // Most cells have no blanks around them: one look at each end tells.
  const auto plain = [](char c) { return c > ' ' && static_cast<unsigned char>(c) < 0x80; };
  if (!text.empty() && plain(text.front()) && plain(text.back())) return text;
  while (const std::size_t n = blankLength(text, false)) text.remove_prefix(n);
  while (const std::size_t n = blankLength(text, true)) text.remove_suffix(n);
  return text;
}

NumberReading readNumber(std::string_view text) { return readBare(trimmedBlanks(text)); }

NumberReading readChainage(std::string_view text) {
  text = trimmedBlanks(text);
  const std::size_t plus = text.find('+');
  const bool kForm =
      plus != std::string_view::npos && plus > 0 &&
      (isLetter(text.front()) || (text.front() == '-' && text.size() > 1 && isLetter(text[1])));
  if (!kForm) return readBare(text);

  std::string_view head = trimmedBlanks(text.substr(0, plus));
  const std::string_view metresText = trimmedBlanks(text.substr(plus + 1));
  const bool negative = head.front() == '-';
  if (negative) head.remove_prefix(1);
  std::size_t letters = 0;
  while (letters < head.size() && isLetter(head[letters])) ++letters;
  const char lastLetter = letters > 0 ? head[letters - 1] : '\0';
  const std::string_view kilometres = head.substr(letters);
  if ((lastLetter != 'K' && lastLetter != 'k') || kilometres.empty() ||
      !isPlainDecimal(metresText)) {
    return {NumberStatus::NotANumber, 0};
  }
  for (const char c : kilometres)
    if (!isDigit(c)) return {NumberStatus::NotANumber, 0};
  const NumberReading km = readBare(kilometres);
  const NumberReading metres = readBare(metresText);
  if (km.status != NumberStatus::Number) return km;
  if (metres.status != NumberStatus::Number) return metres;
  if (metres.value >= kMetresPerKilometre) return {NumberStatus::NotANumber, 0};
  const double value = km.value * kMetresPerKilometre + metres.value;
  if (!std::isfinite(value)) return {NumberStatus::OutOfRange, 0};
  return {NumberStatus::Number, negative ? -value : value};
}

}  // namespace curvestake::road
