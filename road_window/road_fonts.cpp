#include "road_window/road_fonts.h"

#include <QStringList>

namespace curvestake::roadui {

QFont roadWindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Microsoft YaHei"),
                    QStringLiteral("AR PL UMing CN")});
  font.setPointSizeF(9.5);
  return font;
}

}  // namespace curvestake::roadui
