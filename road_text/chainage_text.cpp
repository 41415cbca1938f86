#include "road_text/chainage_text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "road_text/number_writing.h"

namespace curvestake::road {

namespace {

constexpr int kMaxDecimals = 9;
constexpr std::size_t kMetreDigits = 3;

}  // namespace

// The magnitude is rounded as a fixed text first and the kilometres are split off that text,
// so that a chainage of any size keeps every digit it has and 999.9996 carries into K1+000.000.
std::string chainageText(double chainage, int decimals) {
  if (!std::isfinite(chainage)) return "K?";
  const std::string rounded = fixedText(std::fabs(chainage), std::clamp(decimals, 0, kMaxDecimals));
  const std::string_view digits = rounded;
  const std::size_t point = std::min(digits.find('.'), digits.size());
  const std::string_view whole = digits.substr(0, point);
  const bool roundsToZero = digits.find_first_not_of("0.") == std::string_view::npos;
  std::string text;
  if (chainage < 0 && !roundsToZero) text += '-';
  text += 'K';
  if (whole.size() > kMetreDigits) {
    text += whole.substr(0, whole.size() - kMetreDigits);
    text += '+';
    text += whole.substr(whole.size() - kMetreDigits);
  } else {
    text += "0+";
    text.append(kMetreDigits - whole.size(), '0');
    text += whole;
  }
  text += digits.substr(point);
  return text;
}

std::string stationName(double chainage) {
  std::string text = chainageText(chainage, 3);
  if (text.find('.') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace curvestake::road
