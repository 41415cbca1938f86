#include "profile/length_text.h"

#include <charconv>

namespace curvestake::road {

namespace {

std::string fixed(double value, int decimals) {
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string lengthText(double metres) { return fixed(metres, 3) + " m"; }

std::string gradeText(double fraction) { return fixed(fraction * 100, 3) + " %"; }

}  // namespace curvestake::road
