#include "core/decimal15.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace curvestake {
namespace {

constexpr int kSignificantDigits = 15;

// Reads to_chars' scientific output («-1.2345e+02»).
Decimal15 parseScientific(const char* first, const char* last) {
  Decimal15 d;
  const char* p = first;
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  for (; p != last && *p != 'e' && d.count < 17; ++p) {
    if (*p != '.') d.digits[d.count++] = *p;
  }
  while (p != last && *p != 'e') ++p;
  const bool negativeExponent = p[1] == '-';
  int exponent = 0;
  for (p += 2; p != last; ++p) exponent = exponent * 10 + (*p - '0');
  d.exponent = negativeExponent ? -exponent : exponent;
  return d;
}

void trimTrailingZeros(Decimal15& d) {
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  if (d.isZero()) {
    d.negative = false;
    d.exponent = 0;
  }
}

// Rounds the digits past the 15th, halves up; the caller has made sure that no tie between two
// 15-digit neighbours is in doubt.
void roundTo15Digits(Decimal15& d) {
  const bool up = d.digits[kSignificantDigits] >= '5';
  d.count = kSignificantDigits;
  if (!up) return;
  for (int i = kSignificantDigits - 1; i >= 0; --i) {
    if (d.digits[i] != '9') {
      ++d.digits[i];
      return;
    }
    d.digits[i] = '0';
  }
  d.digits[0] = '1';  // 9.99…9 became 10.00…0
  ++d.exponent;
}

// Numbers with at most four decimals, which is most of what the program shows (stored
// coordinates, whole degrees and minutes): x is the double nearest to m ÷ 10^4 for a whole m
// of at most 15 digits, and then m ÷ 10^4 is its 15-digit form.
bool fromFourDecimals(double x, Decimal15& d) {
  constexpr double kScale = 1e4;
  const double magnitude = std::fabs(x);
  if (!(magnitude >= 1e-4 && magnitude < 1e11)) return false;
  const double m = std::nearbyint(magnitude * kScale);
  if (m / kScale != magnitude) return false;
  char reversed[20];
  int n = 0;
  for (auto whole = static_cast<std::uint64_t>(m); whole > 0; whole /= 10) {
    reversed[n++] = static_cast<char>('0' + whole % 10);
  }
  d.negative = x < 0;
  d.count = 0;
  for (int i = n - 1; i >= 0; --i) d.digits[d.count++] = reversed[i];
  d.exponent = n - 1 - 4;
  trimTrailingZeros(d);
  return true;
}

}  // namespace

Decimal15 decimal15Direct(double x) {
  char buf[40];
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific,
                                 kSignificantDigits - 1);
  Decimal15 d = parseScientific(buf, res.ptr);
  trimTrailingZeros(d);
  return d;
}

Decimal15 decimal15(double x) {
  // The shortest text that reads back as x lies within half an ulp of x, and half an ulp is at
  // most 0.11 units of the 15th significant digit. So when that text has at most 15 digits it
  // is the correctly rounded 15-digit form, and when the digits past the 15th are farther than
  // 0.11 units from a half, rounding them gives the same side as rounding x itself. Only the
  // rest needs the slow direct conversion.
  Decimal15 d;
  if (x == 0) {
    d.digits[0] = '0';
    d.count = 1;
    return d;
  }
  if (fromFourDecimals(x, d)) return d;
  char buf[40];
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  d = parseScientific(buf, res.ptr);
  if (d.count > kSignificantDigits) {
    const int next =
        (d.digits[kSignificantDigits] - '0') * 10 +
        (d.count > kSignificantDigits + 1 ? d.digits[kSignificantDigits + 1] - '0' : 0);
    // next/100 is the fraction of a 15th-digit unit, accurate to 0.01.
    if (next >= 38 && next <= 62) return decimal15Direct(x);
    roundTo15Digits(d);
  }
  trimTrailingZeros(d);
  return d;
}

}  // namespace curvestake
