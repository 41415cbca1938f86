#pragma once

#include <string_view>

// A double correctly rounded to 15 significant decimal digits, the precision of every number
// the program shows.
namespace curvestake {

struct Decimal15 {
  bool negative = false;  // never set for zero: zero and negative zero are written alike
  char digits[18] = {};   // significant digits without trailing zeros; "0" for zero
  int count = 0;          // digits used
  int exponent = 0;       // value = d.ddd… × 10^exponent

  std::string_view view() const { return {digits, static_cast<std::size_t>(count)}; }
  bool isZero() const { return count == 1 && digits[0] == '0'; }
};

// Finite x only.
Decimal15 decimal15(double x);

// The same by the slow, direct conversion; the reference for decimal15's shortcuts.
Decimal15 decimal15Direct(double x);

}  // namespace curvestake
