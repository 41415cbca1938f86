#pragma once

#include <optional>
#include <string_view>

// The one table of number and chainage texts that every reader of the road passes: table
// cells, the command line's option values and the road window's cells. A reader's own test
// runs these cases through its real path.
namespace curvestake::road::test {

struct NumberCase {
  std::string_view text;
  std::optional<double> value;  // none: refused
};

// Numbers (an offset, a coordinate, a radius).
inline constexpr NumberCase kNumberCases[] = {
    {"12", 12},
    {"-3.5", -3.5},
    {"+1250.37", 1250.37},
    {"1e3", 1000},
    {"1E-2", 0.01},
    {".5", 0.5},
    {"5.", 5},
    {" 450 ", 450},  // blanks around
    {"\t450\t", 450},
    {"\xC2\xA0"
     "450",
     450},                     // a no-break space, as copied from a web page
    {"450\xE3\x80\x80", 450},  // an ideographic space, as a Chinese IME leaves it
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"+-5", std::nullopt},  // two signs
    {"--5", std::nullopt},
    {"-+5", std::nullopt},
    {"++5", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"1e", std::nullopt},  // an exponent without digits
    {"1e+", std::nullopt},
    {"0x10", std::nullopt},                      // no hexadecimal
    {"1,5", std::nullopt},                       // no decimal comma
    {"1 000", std::nullopt},                     // no digit groups
    {"\xEF\xBC\x91\xEF\xBC\x92", std::nullopt},  // full-width "１２"
    {"5m", std::nullopt},
    {"abc", std::nullopt},
    {"nan", std::nullopt},
    {"-NaN", std::nullopt},
    {"inf", std::nullopt},
    {"+Infinity", std::nullopt},
    {"1e400", std::nullopt},  // past the largest double
    {"-1e400", std::nullopt},
};

// Chainages (a stake, a PVI, a chain break): every number case reads the same, and the K-form.
inline constexpr NumberCase kChainageCases[] = {
    {"1234.56", 1234.56},
    {"K1+234.56", 1234.56},
    {"K0+000", 0},
    {" k0 + 012.3 ", 12.3},  // blanks around the cell and the '+'
    {"DK12+000", 12000},     // letters before the K name the line
    {"ZK5+030", 5030},
    {"K5+5", 5005},
    {"-K0+012.3", -12.3},  // before the start of a road, as chainageText writes it
    {"-K1+000", -1000},
    {"K1+1000", std::nullopt},  // metres of a K-form stay below 1000
    {"K1+999.9999", 1999.9999},
    {"K1+5e2", std::nullopt},  // no exponent in a K-form
    {"K1+-5", std::nullopt},
    {"K1++5", std::nullopt},
    {"K+030", std::nullopt},
    {"K5+", std::nullopt},
    {"KA+030", std::nullopt},
    {"P5+030", std::nullopt},
    {"K1.5+030", std::nullopt},
    {"K5+0x0", std::nullopt},
    {"+K1+000", std::nullopt},
    {"K1+2,5", std::nullopt},
};

}  // namespace curvestake::road::test
