#pragma once

#include <string>

namespace curvestake::road {

// A chainage (m) as Chinese stake-out practice writes it: kilometres, "+", metres padded to
// three digits, then `decimals` (0…9) decimals: 1234.56 → "K1+234.560". Rounded first, so that
// 999.9996 reads "K1+000.000". A negative chainage gets a leading minus: -12.3 → "-K0+012.300";
// one that rounds to zero reads "K0+000.000" without a sign. NaN and infinities read "K?".
std::string chainageText(double chainage, int decimals = 3);

// The name of a whole station: chainageText with the trailing zeros of the decimals dropped
// ("K0+020", "K0+012.5").
std::string stationName(double chainage);

}  // namespace curvestake::road
