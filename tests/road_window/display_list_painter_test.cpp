// The window's painter of display lists: arcs turn the way the files turn them, whether drawn as
// Qt arcs or, zoomed far in, as chords cut to the view.
#include "road_window/drawing/display_list_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "road_window/road_fonts.h"

namespace drawing = curvestake::drawing;

namespace {

constexpr int kSize = 200;

// A quarter circle about the origin of radius 100 m from due east (angle 0) counter-clockwise to
// due north, or clockwise to due south, painted through a frame centred on the point at `look`
// (an angle from east towards north) at `pxPerMetre`. Answers whether the pixel at the middle of
// the view, on the circle, is painted.
bool paintsTheMiddle(double sweep, double look, double pxPerMetre) {
  drawing::DisplayList list;
  drawing::Item arc;
  arc.shape = drawing::Arc{{0, 0}, 100, 0, sweep};
  arc.stroke = {drawing::Colour{0, 0, 0}, 3};
  list.items.push_back(arc);
  // World x is the northing, y the easting.
  const drawing::Point middle{100 * std::sin(look), 100 * std::cos(look)};
  drawing::Frame frame;
  frame.pxPerMetre = pxPerMetre;
  frame.width = frame.height = kSize;
  frame.left = middle.y - kSize / 2.0 / pxPerMetre;
  frame.top = middle.x + kSize / 2.0 / pxPerMetre;
  QImage image(kSize, kSize, QImage::Format_ARGB32);
  QPainter painter(&image);
  const curvestake::roadui::QtTextMeasure measure(curvestake::roadui::roadWindowFont());
  curvestake::roadui::paintDisplayList(painter, list, frame, measure);
  painter.end();
  return qGray(image.pixel(kSize / 2, kSize / 2)) < 128;
}

TEST(DisplayListPainter, ArcsTurnAsTheFilesTurnThemAtEveryZoom) {
  constexpr double kQuarter = std::numbers::pi / 2;
  struct Case {
    const char* what;
    double pxPerMetre;
  };
  // 0.5 px/m draws a Qt arc; 1000 px/m, a circle 200 000 px across, chords.
  for (const Case c : {Case{"a Qt arc", 0.5}, Case{"chords", 1000}}) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(paintsTheMiddle(kQuarter, kQuarter / 2, c.pxPerMetre)) << "north-east, on it";
    EXPECT_FALSE(paintsTheMiddle(kQuarter, -kQuarter / 2, c.pxPerMetre)) << "south-east, off";
    EXPECT_TRUE(paintsTheMiddle(-kQuarter, -kQuarter / 2, c.pxPerMetre)) << "clockwise: on";
    EXPECT_FALSE(paintsTheMiddle(-kQuarter, kQuarter / 2, c.pxPerMetre)) << "clockwise: off";
  }
}

}  // namespace
