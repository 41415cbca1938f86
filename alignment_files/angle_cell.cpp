#include "alignment_files/angle_cell.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <string>

namespace curvestake::road {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Takes the first of `marks` that `text` starts with, and the blanks after it; the mark taken,
// empty for none.
std::string_view takeMark(std::string_view& text, std::span<const std::string_view> marks) {
  for (std::string_view mark : marks) {
    if (text.starts_with(mark)) {
      text = trimmedBlanks(text.substr(mark.size()));
      return mark;
    }
  }
  return {};
}

// An unsigned decimal at the front of `text` ("50", "55.6"), taken off with the blanks after it.
std::optional<double> takeNumber(std::string_view& text, bool allowFraction) {
  std::size_t end = 0;
  bool point = false;
  while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') ||
                               (allowFraction && !point && text[end] == '.'))) {
    if (text[end] == '.') point = true;
    ++end;
  }
  const std::string_view digits = text.substr(0, end);
  if (digits.empty() || digits == ".") return std::nullopt;
  const NumberReading number = readNumber(digits);
  if (number.status != NumberStatus::Number) return std::nullopt;
  text = trimmedBlanks(text.substr(end));
  return number.value;
}

// "° d D º -" after the degrees, "′ ' ’ m M -" after the minutes, "″ \" ” '' s S" after the
// seconds; the longer marks first, so that '' is not read as two minute marks.
constexpr std::array<std::string_view, 5> kDegreeMarks = {"\xC2\xB0", "\xC2\xBA", "d", "D", "-"};
constexpr std::array<std::string_view, 6> kMinuteMarks = {
    "\xE2\x80\xB2", "\xE2\x80\x99", "'", "m", "M", "-"};
constexpr std::array<std::string_view, 6> kSecondMarks = {
    "\xE2\x80\xB3", "\xE2\x80\x9D", "''", "\"", "s", "S"};

NumberReading notANumber() { return {NumberStatus::NotANumber, 0}; }

NumberReading fromParts(double degrees, double minutes, double seconds) {
  if (!(minutes < 60) || !(seconds < 60)) return notANumber();
  return {NumberStatus::Number, (degrees + minutes / 60 + seconds / 3600) * kRadiansPerDegree};
}

// A '-' only ever stands between two parts: "146-50-" is cut short.
NumberReading parseMarked(std::string_view text) {
  const auto degrees = takeNumber(text, false);
  const std::string_view degreeMark = takeMark(text, kDegreeMarks);
  if (!degrees || degreeMark.empty()) return notANumber();
  if (text.empty()) return degreeMark == "-" ? notANumber() : fromParts(*degrees, 0, 0);
  const auto minutes = takeNumber(text, false);
  if (!minutes) return notANumber();
  const std::string_view minuteMark = takeMark(text, kMinuteMarks);
  if (text.empty()) return minuteMark == "-" ? notANumber() : fromParts(*degrees, *minutes, 0);
  if (minuteMark.empty()) return notANumber();
  const auto seconds = takeNumber(text, true);
  if (!seconds) return notANumber();
  takeMark(text, kSecondMarks);
  if (!text.empty()) return notANumber();
  return fromParts(*degrees, *minutes, *seconds);
}

}  // namespace

NumberReading readAzimuth(std::string_view cell) {
  const std::string_view text = trimmedBlanks(cell);
  const NumberReading plain = readNumber(text);
  if (plain.status != NumberStatus::NotANumber) {
    if (plain.status == NumberStatus::Number)
      return {plain.status, plain.value * kRadiansPerDegree};
    return plain;
  }
  return parseMarked(text);
}

NumberReading readPackedDms(std::string_view cell) {
  const std::string_view text = trimmedBlanks(cell);
  if (text.empty()) return {NumberStatus::Empty, 0};
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  std::string fraction(point == std::string_view::npos ? "" : text.substr(point + 1));
  const auto allDigits = [](std::string_view digits) {
    return digits.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (whole.empty() || !allDigits(whole) || !allDigits(fraction)) {
    const NumberReading plain = readNumber(text);
    return plain.status == NumberStatus::Number ? notANumber() : plain;
  }
  if (fraction.size() < 4) fraction.append(4 - fraction.size(), '0');
  const NumberReading degrees = readNumber(whole);
  const NumberReading minutes = readNumber(fraction.substr(0, 2));
  const NumberReading seconds = readNumber(fraction.substr(2, 2) + "." + fraction.substr(4) + "0");
  if (degrees.status != NumberStatus::Number) return degrees;
  return fromParts(degrees.value, minutes.value, seconds.value);
}

}  // namespace curvestake::road
