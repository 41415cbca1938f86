#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/decimal15.h"
#include "core/step.h"

namespace curvestake {
namespace {

// The plain decimal notation holds from 0.0001 up to below 1E+15.
constexpr int kLowestPlainExponent = -4;
constexpr int kFirstExponentFormExponent = 15;

std::u16string ascii(std::string_view s) { return std::u16string(s.begin(), s.end()); }

// Appends the unsigned decimal form: plain notation, or exponent form outside the plain range.
// With `dropLoneZero`, a «0» standing alone before the point is left out («.5»).
void appendUnsignedDecimalForm(std::u16string& out, const Decimal15& d, bool dropLoneZero) {
  if (d.isZero()) {
    out += u'0';
    return;
  }
  const int e = d.exponent;
  const std::string_view g = d.view();
  const auto appendDigits = [&out](std::string_view digits) {
    for (char c : digits) out += static_cast<char16_t>(c);
  };
  if (e >= kFirstExponentFormExponent || e < kLowestPlainExponent) {
    out += static_cast<char16_t>(g[0]);
    if (g.size() > 1) {
      out += u'.';
      appendDigits(g.substr(1));
    }
    out += e < 0 ? u"E-" : u"E+";
    const int magnitude = std::abs(e);
    if (magnitude < 10) out += u'0';
    char exponentDigits[8];
    const auto res =
        std::to_chars(exponentDigits, exponentDigits + sizeof exponentDigits, magnitude);
    appendDigits({exponentDigits, static_cast<std::size_t>(res.ptr - exponentDigits)});
    return;
  }
  if (e < 0) {
    if (!dropLoneZero) out += u'0';
    out += u'.';
    out.append(static_cast<std::size_t>(-e - 1), u'0');
    appendDigits(g);
    return;
  }
  const auto wholeDigits = static_cast<std::size_t>(e) + 1;
  if (g.size() <= wholeDigits) {
    appendDigits(g);
    out.append(wholeDigits - g.size(), u'0');
    return;
  }
  appendDigits(g.substr(0, wholeDigits));
  out += u'.';
  appendDigits(g.substr(wholeDigits));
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
    kept = d.view().substr(0, static_cast<std::size_t>(last) + 1);
    kept.resize(static_cast<std::size_t>(last) + 1, '0');
  } else {
    kept = "0";
  }
  const auto next = static_cast<std::size_t>(last + 1);
  // The 15-digit form is an exact decimal, so a next digit of 5 or more is at least a half.
  if (next < static_cast<std::size_t>(d.count) && d.digits[next] >= '5') incrementDigits(kept);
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
  if (i < compact.size() &&
      (compact[i] == 'E' || compact[i] == 'e' || compact[i] == 'D' || compact[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < compact.size() && (compact[j] == '+' || compact[j] == '-')) exponent += compact[j++];
    const std::size_t firstExponentDigit = j;
    while (j < compact.size() && isDigit(static_cast<char16_t>(compact[j])))
      exponent += compact[j++];
    if (j > firstExponentDigit) number += exponent;
  }
  double value = 0;
  const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
  if (res.ec != std::errc() || !std::isfinite(value)) return 0;  // overflow: a failed read
  return negative ? -value : value;
}

void appendSignedNumberText(std::u16string& out, double x) {
  const Decimal15 d = decimal15(x);
  out += d.negative ? u'-' : u' ';
  appendUnsignedDecimalForm(out, d, true);
}

std::u16string signedNumberText(double x) {
  std::u16string out;
  out.reserve(16);  // room for the padding of a stake field
  appendSignedNumberText(out, x);
  return out;
}

std::u16string plainNumberText(double x) {
  const Decimal15 d = decimal15(x);
  std::u16string out;
  if (d.negative) out += u'-';
  appendUnsignedDecimalForm(out, d, false);
  return out;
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

namespace {

// The whole number nearest to R15(x) × 10^decimals, halves away from zero, straight from
// x × 10^decimals where the rounding cannot depend on the 15-digit form: the product is off
// by far less than `margin` units, and so is R15(x) from x while |x| stays below `limit`.
std::optional<double> roundedScaledMagnitude(double x, int decimals) {
  struct Band {
    double limit, margin;
  };
  // R15(x) is within 0.5 × 10^(e − 14) of x, e the decimal exponent of x.
  static constexpr Band kBands[] = {{1e5, 1e-5}, {1e9, 1e-2}};
  double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const double magnitude = std::fabs(x);
  for (const Band& band : kBands) {
    if (magnitude < band.limit / scale * 1e4) {
      const double scaled = magnitude * scale;
      const double fraction = scaled - std::floor(scaled);
      if (std::fabs(fraction - 0.5) <= band.margin) return std::nullopt;  // a half in doubt
      return std::floor(scaled + 0.5);
    }
  }
  return std::nullopt;
}

}  // namespace

double roundToFixed(double x, int decimals) {
  double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // Reading back the text gives the double nearest to N ÷ 10^decimals, N the text's digits;
  // while N and 10^decimals are exact doubles, one correctly rounded division gives the same.
  if (const auto n = roundedScaledMagnitude(x, decimals)) {
    const double magnitude = *n / scale;
    return magnitude == 0 ? 0.0 : (x < 0 ? -magnitude : magnitude);  // zero reads back as +0
  }
  const std::u16string text = fixedText(x, decimals);
  const std::string narrow(text.begin(), text.end());
  double value = 0;
  std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
  return value == 0 ? 0.0 : value;
}

double roundTo4(double x) { return roundToFixed(x, 4); }

double roundTo3(double x) {
  const Checked thousandths = Checked(x) * 1000;
  return (Checked(std::nearbyint(thousandths.value())) / 1000).value();
}

void appendWholeNumberText(std::u16string& out, double x, int minDigits) {
  char digits[32];
  char* end = digits;
  if (const auto n = roundedScaledMagnitude(x, 0)) {
    end = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(*n)).ptr;
  } else {
    const std::string whole = scaledWholeDigits(decimal15(x), 0);
    if (whole.size() >= sizeof digits) {
      out += ascii((x < 0 ? "-" : "") + whole);
      return;
    }
    end = std::copy(whole.begin(), whole.end(), digits);
  }
  const bool zero = end - digits == 1 && digits[0] == '0';
  if (x < 0 && !zero) out += u'-';
  for (auto width = end - digits; width < minDigits; ++width) out += u'0';
  out.append(digits, end);
}

std::u16string wholeNumberText(double x, int minDigits) {
  std::u16string out;
  out.reserve(8);
  appendWholeNumberText(out, x, minDigits);
  return out;
}

std::u16string twoDigitText(double x) { return wholeNumberText(x, 2); }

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
