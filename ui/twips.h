#pragma once

#include <QRect>

// The window was designed in twips (1/1440 inch). At 96 dots per inch 15 twips make one pixel;
// Qt's device-independent pixels keep that ratio on high-density screens.
namespace curvestake::ui {

inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

struct TwipsRect {
  int left, top, width, height;
};

inline QRect toPixels(TwipsRect r) {
  return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
               twipsToPixels(r.height));
}

}  // namespace curvestake::ui
