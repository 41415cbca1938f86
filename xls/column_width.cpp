#include "xls/column_width.h"

#include <cmath>

namespace curvestake::xls::detail {

namespace {
constexpr int kDigitPixels = 7;
constexpr int kPaddingPixels = 5;
// Below one character Excel scales the whole 12-pixel first character instead of padding it.
constexpr int kFirstCharacterPixels = kDigitPixels + kPaddingPixels;

double charactersFromPixels(long pixels) {
  if (pixels < kFirstCharacterPixels) return static_cast<double>(pixels) / kFirstCharacterPixels;
  return std::trunc(static_cast<double>(pixels - kPaddingPixels) / kDigitPixels * 100.0 + 0.5) /
         100.0;
}
}  // namespace

std::uint16_t coldxFromCharacters(double characters) {
  const long pixels = characters < 1.0 ? std::lround(characters * kFirstCharacterPixels)
                                       : std::lround(characters * kDigitPixels) + kPaddingPixels;
  return static_cast<std::uint16_t>(pixels * 256 / kDigitPixels);
}

double charactersFromColdx(std::uint16_t coldx) {
  // 18 = trunc(128 / 7): half a digit, so that truncation lands on the pixel Excel shows.
  const long pixels = (static_cast<long>(coldx) + 18) * kDigitPixels / 256;
  return charactersFromPixels(pixels);
}

double charactersFromDefaultWidth(std::uint16_t defaultCharacters) {
  long pixels = static_cast<long>(defaultCharacters) * kDigitPixels + kPaddingPixels;
  pixels = (pixels + 7) / 8 * 8;
  return charactersFromPixels(pixels);
}

}  // namespace curvestake::xls::detail
