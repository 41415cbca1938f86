#include "road_text/number_writing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace curvestake::road {

namespace {

constexpr int kMostDecimals = 30;
// The sign, the 309 integer digits of the largest double, the point and the decimals.
constexpr std::size_t kLongestFixed = 1 + 309 + 1 + kMostDecimals;
// The longest shortest double, "-2.2250738585072014e-308", is 24 characters.
constexpr std::size_t kLongestShortest = 32;

}  // namespace

void appendShortest(std::string& out, double value) {
  std::array<char, kLongestShortest> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), result.ptr);
}

std::string shortestText(double value) {
  std::string text;
  appendShortest(text, value);
  return text;
}

void appendFixed(std::string& out, double value, int decimals) {
  std::array<char, kLongestFixed> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                    std::clamp(decimals, 0, kMostDecimals));
  std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string_view::npos) {
    text.remove_prefix(1);
  }
  out += text;
}

std::string fixedText(double value, int decimals) {
  std::string text;
  appendFixed(text, value, decimals);
  return text;
}

}  // namespace curvestake::road
