#include "core/results_text.h"

namespace curvestake {

const std::u16string kStakeHeaderLine =
    u" 桩号里程     左桩X坐标    左桩Y坐标    中桩X坐标    中桩Y坐标    右桩X坐标    右桩Y坐标   "
    u"圆心角(度分秒)   方位角(度分秒)";

}  // namespace curvestake
