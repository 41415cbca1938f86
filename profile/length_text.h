#pragma once

#include <string>

// Numbers as the refusals of this library show them.
namespace curvestake::road {

// A length in metres to the millimetre: 12.3456 → "12.346 m".
std::string lengthText(double metres);

// A grade or change of grade (a fraction) in per cent to 0.001 %: 0.0234567 → "2.346 %".
std::string gradeText(double fraction);

}  // namespace curvestake::road
