// decimal15 and roundTo4 take shortcuts around the slow, direct conversion to 15 digits; these
// tests hold the shortcuts to the direct results over many values, near-halves included.
#include "core/decimal15.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include "core/number_text.h"

using namespace curvestake;

namespace {

std::string show(const Decimal15& d) {
  return std::string(d.negative ? "-" : "") + std::string(d.view()) + "e" +
         std::to_string(d.exponent);
}

// Values as the computation meets them: coordinates, angles in degrees, seconds, values with
// few decimals, and values just beside a half in the 15th digit or the 4th decimal.
std::vector<double> sampleValues() {
  std::mt19937_64 rng(20261212);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<double> values;
  for (int i = 0; i < 200000; ++i) {
    const double magnitude = std::pow(10.0, unit(rng) * 14 - 5);
    values.push_back((i % 2 ? -1 : 1) * magnitude * unit(rng));
  }
  for (int i = 0; i < 50000; ++i) {
    const double fourDecimals = std::floor(unit(rng) * 1e9) / 1e4 + 0.00005;  // near a half
    values.push_back(std::nextafter(fourDecimals, 0.0));
    values.push_back(fourDecimals);
    values.push_back(std::nextafter(fourDecimals, 1e300));
    values.push_back(std::floor(unit(rng) * 1e8) / 1e3);
    values.push_back(std::floor(unit(rng) * 600) / 10 + 0.5);  // seconds at a half
  }
  for (int i = 0; i < 50000; ++i) {
    // Beside a half of the 15th digit, where the shortest text and x may round apart.
    const double scale = std::pow(10.0, std::floor(unit(rng) * 12) - 4);
    double x = (8 + std::floor(unit(rng) * 2e14) / 1e14 + 5e-15) * scale;
    for (int step = 0; step < 3; ++step) x = std::nextafter(x, 0.0);
    for (int step = 0; step < 6; ++step, x = std::nextafter(x, 1e300)) values.push_back(x);
  }
  for (double exact : {2.00005, 0.03125, 1.0035, -9.4505, 0.30000000000000004, 999999999999999.5}) {
    values.push_back(exact);
  }
  return values;
}

double readBack(const std::u16string& text) {
  const std::string narrow(text.begin(), text.end());
  double value = 0;
  std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
  return value == 0 ? 0.0 : value;
}

}  // namespace

TEST(Decimal15, ShortcutsAgreeWithTheDirectConversion) {
  int mismatches = 0;
  for (double x : sampleValues()) {
    const std::string fast = show(decimal15(x)), direct = show(decimal15Direct(x));
    if (fast != direct && ++mismatches < 10) ADD_FAILURE() << x << ": " << fast << " vs " << direct;
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(Decimal15, RoundingShortcutsAgreeWithTheTexts) {
  int mismatches = 0;
  for (double x : sampleValues()) {
    const bool same =
        roundTo4(x) == readBack(fixed4Text(x)) && roundToFixed(x, 3) == readBack(fixedText(x, 3)) &&
        (std::fabs(x) >= 1e15 || readBack(twoDigitText(x)) == readBack(fixedText(x, 0)));
    if (!same && ++mismatches < 10) ADD_FAILURE() << x;
  }
  EXPECT_EQ(mismatches, 0);
}
