#pragma once

#include <string_view>

#include "road_text/number_reading.h"

// Angle cells of element tables: azimuths as designers and field calculators write them.
namespace curvestake::road {

// An azimuth in degrees, the value in radians: decimal degrees as readNumber takes them
// ("146.84878"), or degrees, minutes and seconds with marks: "146°50′55.6″" (also with ASCII
// ' and " or the typographic quotes), "146-50-55.6", "146d50m55.6s"; minutes and seconds may be
// left off from the right ("146°50′"). Minutes and seconds are below 60. Blanks around and
// between the parts are allowed. Empty, NotANumber and NotFinite as readNumber answers them.
NumberReading readAzimuth(std::string_view text);

// The packed form of calculators, ddd.mmss ("146.50556" = 146°50′55.6″), the value in radians:
// the first two decimals are minutes, the rest seconds with the decimal point after their second
// digit; missing digits are zeros ("146.5" = 146°50′). Minutes and seconds are below 60.
NumberReading readPackedDms(std::string_view text);

}  // namespace curvestake::road
