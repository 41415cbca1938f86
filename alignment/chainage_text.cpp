#include "alignment/chainage_text.h"

namespace curvestake::road {

std::string chainageText(double, int) { return "K?"; }
std::string stationName(double) { return "K?"; }

}  // namespace curvestake::road
