#include "road_text/dms_text.h"

#include <cmath>
#include <numbers>

namespace curvestake::road {

std::string dmsText(double radians) {
  constexpr double kTenthsOfSecondPerRadian = 180.0 / std::numbers::pi * 36000.0;
  // 2^63: past it the tenths do not fit a long long (an angle of 10^13 turns, no real one).
  constexpr double kMostTenths = 9223372036854775808.0;
  // Rounding the whole angle to tenths of a second first carries 59.96″ into the next minute.
  const double tenths = std::round(std::fabs(radians) * kTenthsOfSecondPerRadian);
  if (!(tenths < kMostTenths)) return "?";
  const auto whole = static_cast<long long>(tenths);
  const long long degrees = whole / 36000;
  const long long minutes = whole / 600 % 60;
  const long long secondTenths = whole % 600;
  std::string text;
  if (radians < 0 && whole != 0) text += '-';
  text += std::to_string(degrees);
  text += "°";
  if (minutes < 10) text += '0';
  text += std::to_string(minutes);
  text += "′";
  if (secondTenths < 100) text += '0';
  text += std::to_string(secondTenths / 10);
  text += '.';
  text += static_cast<char>('0' + secondTenths % 10);
  text += "″";
  return text;
}

}  // namespace curvestake::road
