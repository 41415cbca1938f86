#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/step.h"

namespace curvestake {
namespace {

// A double correctly rounded to 15 significant digits: value = d.ddd… × 10^exponent.
struct Decimal15 {
  bool negative = false;
  std::string digits;  // no trailing zeros; "0" for zero
  int exponent = 0;
};

constexpr int kSignificantDigits = 15;
// The plain decimal notation holds from 0.0001 up to below 1E+15.
constexpr int kLowestPlainExponent = -4;
constexpr int kFirstExponentFormExponent = 15;

Decimal15 decimal15(double x) {
  char buf[40];
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific,
                                 kSignificantDigits - 1);
  const std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
  Decimal15 d;
  std::size_t i = 0;
  if (s[i] == '-') {
    d.negative = true;
    ++i;
  }
  const std::size_t e = s.find('e');
  for (; i < e; ++i) {
    if (s[i] != '.') d.digits += s[i];
  }
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), d.exponent);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits == "0") {
    d.negative = false;  // zero and negative zero are written alike
    d.exponent = 0;
  }
  return d;
}

std::u16string ascii(std::string_view s) { return std::u16string(s.begin(), s.end()); }

// The unsigned decimal form: plain notation, or exponent form outside the plain range.
std::string unsignedDecimalForm(const Decimal15& d) {
  if (d.digits == "0") return "0";
  const int e = d.exponent;
  const auto& g = d.digits;
  if (e >= kFirstExponentFormExponent || e < kLowestPlainExponent) {
    std::string out(1, g[0]);
    if (g.size() > 1) out += "." + g.substr(1);
    out += e < 0 ? "E-" : "E+";
    const std::string exponentDigits = std::to_string(std::abs(e));
    if (exponentDigits.size() < 2) out += '0';
    return out + exponentDigits;
  }
  if (e < 0) return "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + g;
  const auto wholeDigits = static_cast<std::size_t>(e) + 1;
  if (g.size() <= wholeDigits) return g + std::string(wholeDigits - g.size(), '0');
  return g.substr(0, wholeDigits) + "." + g.substr(wholeDigits);
}

// Adds one to a string of decimal digits.
void incrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The 15-digit form of x × 10^decimals brought to a whole number, halves away from zero,
// as a string of digits (no sign).
std::string scaledWholeDigits(const Decimal15& d, int decimals) {
  // Index into d.digits of the digit worth 10^-decimals.
  const int last = d.exponent + decimals;
  if (last < -1) return "0";
  std::string kept;
  if (last >= 0) {
    kept = d.digits.substr(0, static_cast<std::size_t>(last) + 1);
    kept.resize(static_cast<std::size_t>(last) + 1, '0');
  } else {
    kept = "0";
  }
  const auto next = static_cast<std::size_t>(last + 1);
  // The 15-digit form is an exact decimal, so a next digit of 5 or more is at least a half.
  if (next < d.digits.size() && d.digits[next] >= '5') incrementDigits(kept);
  const auto firstNonZero = kept.find_first_not_of('0');
  return firstNonZero == std::string::npos ? "0" : kept.substr(firstNonZero);
}

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

double readNumber(std::u16string_view text) {
  std::string compact;  // the text without blanks, tabs and line feeds, ASCII only
  for (char16_t c : text) {
    if (isBlank(c)) continue;
    if (c > 0x7F) break;
    compact += static_cast<char>(c);
  }
  std::size_t i = 0;
  bool negative = false;
  if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) {
    negative = compact[i] == '-';
    ++i;
  }
  std::string number;
  bool sawDigit = false, sawPoint = false;
  for (; i < compact.size(); ++i) {
    const char c = compact[i];
    if (isDigit(static_cast<char16_t>(c))) {
      sawDigit = true;
      number += c;
    } else if (c == '.' && !sawPoint) {
      sawPoint = true;
      number += c;
    } else {
      break;
    }
  }
  if (!sawDigit) return 0;
  // An exponent counts only when at least one digit follows its letter and sign.
  if (i < compact.size() && (compact[i] == 'E' || compact[i] == 'e' || compact[i] == 'D' ||
                             compact[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < compact.size() && (compact[j] == '+' || compact[j] == '-')) exponent += compact[j++];
    const std::size_t firstExponentDigit = j;
    while (j < compact.size() && isDigit(static_cast<char16_t>(compact[j]))) exponent += compact[j++];
    if (j > firstExponentDigit) number += exponent;
  }
  double value = 0;
  const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
  if (res.ec != std::errc() || !std::isfinite(value)) return 0;  // overflow: a failed read
  return negative ? -value : value;
}

std::u16string signedNumberText(double x) {
  const Decimal15 d = decimal15(x);
  std::string body = unsignedDecimalForm(d);
  if (body.size() > 1 && body[0] == '0' && body[1] == '.') body.erase(0, 1);
  return ascii((d.negative ? "-" : " ") + body);
}

std::u16string plainNumberText(double x) {
  const Decimal15 d = decimal15(x);
  return ascii((d.negative ? "-" : "") + unsignedDecimalForm(d));
}

std::u16string fixedText(double x, int decimals) {
  std::string whole = scaledWholeDigits(decimal15(x), decimals);
  const auto width = static_cast<std::size_t>(decimals) + 1;
  if (whole.size() < width) whole.insert(0, width - whole.size(), '0');
  if (decimals > 0) whole.insert(whole.size() - static_cast<std::size_t>(decimals), ".");
  // A negative value keeps its sign even when it rounds to zero.
  return ascii((x < 0 ? "-" : "") + whole);
}

std::u16string fixed4Text(double x) { return fixedText(x, 4); }

double roundToFixed(double x, int decimals) {
  const std::u16string text = fixedText(x, decimals);
  const std::string narrow(text.begin(), text.end());
  double value = 0;
  std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
  return value == 0 ? 0.0 : value;  // «-0.0000» reads back as zero
}

double roundTo4(double x) { return roundToFixed(x, 4); }

double roundTo3(double x) {
  const Checked thousandths = Checked(x) * 1000;
  return (Checked(std::nearbyint(thousandths.value())) / 1000).value();
}

std::u16string twoDigitText(double x) {
  std::string whole = scaledWholeDigits(decimal15(x), 0);
  if (whole.size() < 2) whole.insert(0, 2 - whole.size(), '0');
  return ascii((x < 0 && whole.find_first_not_of('0') != std::string::npos ? "-" : "") + whole);
}

namespace {
template <typename Int>
std::optional<Int> roundToInt(double x) {
  const double r = std::nearbyint(x);  // the default rounding mode takes halves to even
  if (!(r >= static_cast<double>(std::numeric_limits<Int>::min()) &&
        r <= static_cast<double>(std::numeric_limits<Int>::max()))) {
    return std::nullopt;
  }
  return static_cast<Int>(r);
}
}  // namespace

std::optional<std::int16_t> roundToInt16(double x) { return roundToInt<std::int16_t>(x); }
std::optional<std::int32_t> roundToInt32(double x) { return roundToInt<std::int32_t>(x); }

double truncateTowardZero(double x) { return std::trunc(x); }

double sign(double x) { return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0; }

}  // namespace curvestake
