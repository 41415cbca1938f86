#include "road_window/texts/angle_text.h"

#include "road_text/dms_text.h"

namespace curvestake::roadui {

QString dmsText(double radians) { return QString::fromStdString(road::dmsText(radians)); }

}  // namespace curvestake::roadui
