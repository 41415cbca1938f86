#pragma once

#include <string>

namespace curvestake::road {

// Radians → «D°MM′SS.S″» (UTF-8), the azimuth and deflection text of the road's reports and of
// its blocks in the stake workbook. Seconds to one place, carried into minutes and degrees
// (never «60″»); a negative angle gets a leading "-" unless it shows as zero («0°00′00.0″»).
std::string dmsText(double radians);

}  // namespace curvestake::road
