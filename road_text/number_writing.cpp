#include "road_text/number_writing.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace curvestake::road {

namespace {

constexpr int kMostDecimals = 30;
// The sign, the 309 integer digits of the largest double, the point and the decimals.
constexpr std::size_t kLongestFixed = 1 + 309 + 1 + kMostDecimals;
// The longest shortest double, "-2.2250738585072014e-308", is 24 characters.
static_assert(kLongestShortest >= 24);

// Below this, a double's shortest digits followed by zeros are its exact value (its neighbours
// are at most 1 apart), so a fixed text of them is the one std::to_chars writes.
constexpr double kExactIntegers = 9007199254740992.0;  // 2^53

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void writePair(char* at, std::uint32_t pair) { std::memcpy(at, kDigitPairs + 2 * pair, 2); }

// The decimal digits of `number`, ending at `end`. Eight digits at a time are
// split off first, and their four pairs worked out apart, so that the divisions do not wait for
// one another.
void writeDigits(char* end, std::uint64_t number) {
  while (number >= 100000000) {
    const auto low = static_cast<std::uint32_t>(number % 100000000);
    number /= 100000000;
    const std::uint32_t high4 = low / 10000;
    const std::uint32_t low4 = low % 10000;
    writePair(end - 8, high4 / 100);
    writePair(end - 6, high4 % 100);
    writePair(end - 4, low4 / 100);
    writePair(end - 2, low4 % 100);
    end -= 8;
  }
  auto rest = static_cast<std::uint32_t>(number);
  while (rest >= 100) {
    end -= 2;
    writePair(end, rest % 100);
    rest /= 100;
  }
  if (rest >= 10) {
    writePair(end - 2, rest);
  } else {
    end[-1] = static_cast<char>('0' + rest);
  }
}

constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) p = std::exchange(power, power * 10);
  return powers;
}();

int digitCount(std::uint64_t number) {
  // log10(2) ≈ 1233 / 4096 gives the count from the bit width, or one less.
  const int guess = static_cast<int>((std::bit_width(number) * 1233) >> 12);
  return guess + (number >= kPowersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// Below this a double is less than 1/4000 from its neighbours, so a decimal of at most three
// places that reads as it is the only decimal of that length or shorter to read as it.
constexpr double kShortDecimalsBelow = 1099511627776.0;  // 2^40

// The text of a magnitude that is the double of a decimal with one to three places, not an
// integer, as std::to_chars writes it (always fixed: shorter than scientific, or a tie); null
// for any other. Coordinates and heights as instruments give them are such decimals.
char* writeShortDecimal(char* out, double magnitude) {
  const double thousandths = std::nearbyint(magnitude * 1000);
  // The quotient is rounded once, so it is the double nearest that decimal.
  if (magnitude >= kShortDecimalsBelow || thousandths / 1000 != magnitude) return nullptr;
  const auto whole = static_cast<std::uint64_t>(thousandths);
  auto places = static_cast<std::uint32_t>(whole % 1000);
  if (places == 0) return nullptr;
  const std::uint64_t integer = whole / 1000;
  const int count = integer == 0 ? 1 : digitCount(integer);
  writeDigits(out + count, integer);
  out += count;
  *out++ = '.';
  *out++ = static_cast<char>('0' + places / 100);
  places %= 100;
  if (places == 0) return out;
  *out++ = static_cast<char>('0' + places / 10);
  places %= 10;
  if (places == 0) return out;
  *out++ = static_cast<char>('0' + places);
  return out;
}

}  // namespace

// A day's measured points write millions of numbers, and std::to_chars spends most of their
// time finding the shortest digits. fmt's Dragonbox finds the same digits (the shortest that
// read back, the nearest of them, a tie to the even one) in less than half the time; the layout
// below is std::to_chars's for every value it writes in fixed notation below 2^53, the numbers
// a road gives, and std::to_chars itself writes every other value. A measured point's
// coordinates, decimals of three places, need no search for digits at all.
char* writeShortest(char* out, double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude > 0 && magnitude < kExactIntegers))  // zero, NaN, infinities, huge values
    return std::to_chars(out, out + kLongestShortest, value).ptr;
  if (value < 0) *out = '-';
  if (char* end = writeShortDecimal(out + (value < 0 ? 1 : 0), magnitude)) return end;
  const auto decimal = fmt::detail::dragonbox::to_decimal(value);
  const int count = digitCount(decimal.significand);
  const int exponent = decimal.exponent;  // value = ±digits × 10^exponent, no trailing zeros
  const int point = count + exponent;     // digits before the decimal point
  const int fixedLength = exponent >= 0 ? point : point > 0 ? count + 1 : 2 - point + count;
  const int scientificExponent = std::abs(point - 1);
  const int scientificLength =
      count + (count > 1 ? 1 : 0) + 2 + (scientificExponent >= 100 ? 3 : 2);
  if (fixedLength > scientificLength) return std::to_chars(out, out + kLongestShortest, value).ptr;
  // Fixed-size copies, which the compiler makes a move or two of registers; they may write past
  // the text's end, within the room the caller gives.
  if (value < 0) *out++ = '-';
  if (exponent >= 0) {  // an integer: at most 16 digits and 5 zeros
    writeDigits(out + count, decimal.significand);
    std::memcpy(out + count, "00000000", 8);
    return out + point;
  }
  if (point <= 0) {  // below 1: "0.", at most 3 zeros, the digits
    std::memcpy(out, "0.000000", 8);
    out += 2 - point + count;
    writeDigits(out, decimal.significand);
    return out;
  }
  // At most 16 digits before the point and 16 after, each part written where it stands (a wide
  // read of digits just written would wait for them).
  const int decimals = -exponent;
  const std::uint64_t scale = kPowersOfTen[static_cast<std::size_t>(decimals)];
  writeDigits(out + point, decimal.significand / scale);
  out[point] = '.';
  std::memcpy(out + point + 1, "0000000000000000", 16);
  writeDigits(out + point + 1 + decimals, decimal.significand % scale);
  return out + point + 1 + decimals;
}

void appendShortest(std::string& out, double value) {
  std::array<char, kLongestShortest> buffer;
  out.append(buffer.data(), writeShortest(buffer.data(), value));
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
