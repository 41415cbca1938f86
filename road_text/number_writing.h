#pragma once

#include <cstddef>
#include <string>

// Numbers as the road's outputs and refusals write them (UTF-8, C locale). The road works in
// full double precision, so these are not the calculator's 15-digit texts.
//
// Sign of zero: a fixed text that shows as zero at its places has no minus sign («0.0000»,
// never «-0.0000»), so that a stake on an axis never reads as a negative coordinate. A shortest
// text keeps the sign («-0»), so that it reads back as the same double, bit for bit.
// Non-finite values are written as std::to_chars writes them («inf», «-inf», «nan»); writers of
// files and messages test for them first.
namespace curvestake::road {

// The shortest text that reads back as the same double, as std::to_chars writes it: 3512.118 →
// «3512.118», 1e21 → «1e+21», 1e6 → «1e+06» (the shorter of fixed and scientific, fixed on a tie).
void appendShortest(std::string& out, double value);
// The same at `out`, which has room for kLongestShortest characters; answers the text's end (it
// may have written past it, within that room). The longest text is 24 characters.
constexpr std::size_t kLongestShortest = 40;
char* writeShortest(char* out, double value);
std::string shortestText(double value);

// `decimals` places (0 to 30), halves as the binary value lies: appendFixed(out, 2.5, 0) → «2»,
// 3520.12345 at 4 → «3520.1235» (the double lies just above the half). Every digit of the
// integer part, whatever the magnitude.
void appendFixed(std::string& out, double value, int decimals);
std::string fixedText(double value, int decimals);

}  // namespace curvestake::road
