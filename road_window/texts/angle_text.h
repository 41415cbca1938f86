#pragma once

#include <QString>

namespace curvestake::roadui {

// An angle (radians) as degrees, minutes and seconds to a tenth of a second, as
// road::dmsText writes it: "23°07′45.3″".
QString dmsText(double radians);

}  // namespace curvestake::roadui
