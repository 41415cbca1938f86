#include "ui/fonts.h"

#include <QStringList>

namespace curvestake::ui {

namespace {

QFont songFace(qreal pointSize) {
  QFont font;
  font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"),
                    QStringLiteral("AR PL UMing CN")});
  font.setPointSizeF(pointSize);
  return font;
}

}  // namespace

QFont windowFont() { return songFace(9); }

QFont buttonFont() {
  QFont font = songFace(10.5);
  font.setBold(true);
  return font;
}

QFont resultsFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Unifont"), QStringLiteral("Noto Sans Mono CJK SC")});
  // Unifont is the face whose digits, signs, blank, °, ′ and ″ are all exactly half as wide as
  // its Chinese characters. At 12 pixels a whole 116-column stake row fits the results box, as
  // the layout intends, so the angle columns need no scrolling.
  font.setPixelSize(12);
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

}  // namespace curvestake::ui
