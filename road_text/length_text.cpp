#include "road_text/length_text.h"

#include <cmath>
#include <string_view>

#include "road_text/number_writing.h"

namespace curvestake::road {

namespace {

// Past this magnitude a double no longer holds a tenth of a millimetre (its spacing at 10^15 is
// 0.125): fixed places would only show noise.
constexpr double kLargestFixed = 1e15;

std::string quantityText(double value, int decimals, std::string_view unit,
                         std::string_view undefined) {
  std::string text;
  if (std::isnan(value)) return std::string(undefined);
  if (std::isinf(value)) {
    text = value > 0 ? "more than 1.8e+308" : "less than -1.8e+308";
  } else if (std::fabs(value) < kLargestFixed) {
    appendFixed(text, value, decimals);
  } else {
    appendShortest(text, value);
  }
  text += ' ';
  text += unit;
  return text;
}

}  // namespace

std::string lengthText(double metres, int decimals) {
  return quantityText(metres, decimals, "m", "an undefined length");
}

std::string gradeText(double fraction) {
  return quantityText(fraction * 100, 3, "%", "an undefined grade");
}

}  // namespace curvestake::road
