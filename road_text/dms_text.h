#pragma once

#include <string>

namespace curvestake::road {

// Radians → «D°MM′SS.S″» (UTF-8): the azimuths and deflections of the road's report, its stake
// workbook blocks and the road window's tables. Seconds to one place, the whole angle rounded
// first so that 59.96″ carries into the minutes and degrees («2°00′00.0″», never «60″»); a
// negative angle gets a leading "-" unless it shows as zero («0°00′00.0″»). An angle that is
// not finite, or too large to count in tenths of a second, reads «?».
std::string dmsText(double radians);

}  // namespace curvestake::road
