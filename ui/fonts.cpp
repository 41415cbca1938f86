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
  // Unifont is drawn on a 16-pixel grid: at that size its edges fall on whole pixels.
  font.setPixelSize(16);
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

}  // namespace curvestake::ui
