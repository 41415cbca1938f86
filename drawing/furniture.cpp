#include "drawing/furniture.h"

#include <algorithm>

#include "drawing/station_steps.h"
#include "road_text/number_writing.h"

namespace curvestake::drawing {

namespace {

constexpr double kCaptionHeightPx = 18;
constexpr double kLongestScaleBarPx = 140;

Item screenLine(std::vector<ScreenPoint> points, Stroke stroke, bool closed = false) {
  return {ScreenPolyline{std::move(points), closed}, stroke, false, {}, Layer::Furniture};
}

Item screenText(std::string text, ScreenBox box, HorizontalAlign horizontal, VerticalAlign vertical,
                Colour colour, Font font = {}) {
  return {ScreenText{std::move(text), box, horizontal, vertical, font},
          Stroke{colour},
          false,
          {},
          Layer::Furniture};
}

// Up to three decimals, trailing zeros dropped: round lengths read as people write them.
std::string shortNumber(double value) {
  std::string text = road::fixedText(value, 3);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

std::string lengthCaption(double metres) {
  return metres >= 1000 ? shortNumber(metres / 1000) + " km" : shortNumber(metres) + " m";
}

ScreenBox appendNorthArrow(DisplayList& list, const ScreenBox& view, std::string_view caption) {
  const ScreenPoint tip{view.right() - 30, view.top + 18};
  const ScreenPoint base{tip.x, tip.y + 34};
  Item arrow = screenLine({tip, {base.x + 9, base.y}, {base.x, base.y - 8}, {base.x - 9, base.y}},
                          Stroke{kFurnitureInk, 1}, true);
  arrow.hasFill = true;
  arrow.fill = kFurnitureInk;
  list.items.push_back(std::move(arrow));
  list.items.push_back(screenText(std::string(caption),
                                  {tip.x - 20, base.y + 2, 40, kCaptionHeightPx},
                                  HorizontalAlign::Centre, VerticalAlign::Top, kFurnitureInk));
  return {tip.x - 22, tip.y - 2, 44, 58};
}

ScreenBox appendScaleBar(DisplayList& list, const ScreenBox& view, double pxPerMetre) {
  if (!(pxPerMetre > 0)) return {};
  const double metres = roundLengthAtMost(kLongestScaleBarPx / pxPerMetre);
  if (!(metres > 0)) return {};
  const double px = metres * pxPerMetre;
  const ScreenPoint left{view.left + 20, view.bottom() - 22};
  const ScreenPoint right{left.x + px, left.y};
  const ScreenPoint middle{(left.x + right.x) / 2, left.y};
  const Stroke stroke{kFurnitureInk, 1.5};
  list.items.push_back(screenLine({left, right}, stroke));
  list.items.push_back(screenLine({left, {left.x, left.y - 6}}, stroke));
  list.items.push_back(screenLine({right, {right.x, right.y - 6}}, stroke));
  list.items.push_back(screenLine({middle, {middle.x, middle.y - 4}}, stroke));
  list.items.push_back(screenText(lengthCaption(metres), {left.x, left.y + 2, px, kCaptionHeightPx},
                                  HorizontalAlign::Centre, VerticalAlign::Top, kFurnitureInk));
  return {left.x - 4, left.y - 10, std::max(px, 60.0) + 8, 32};
}

ScreenBox appendLegend(DisplayList& list, const ScreenBox& view,
                       std::span<const LegendEntry> entries, const TextMeasure& measure) {
  if (entries.empty()) return {};
  const Font font;
  const double rowHeight = measure.lineHeight(font) + 2;
  double widest = 0;
  for (const LegendEntry& entry : entries) {
    widest = std::max(widest, measure.advance(entry.caption, font));
  }
  const double rows = static_cast<double>(entries.size());
  const double width = 30 + widest + 8;
  const ScreenBox box{view.right() - width - 10, view.bottom() - rows * rowHeight - 14, width,
                      rows * rowHeight + 8};
  Item frame = screenLine({{box.left, box.top},
                           {box.right(), box.top},
                           {box.right(), box.bottom()},
                           {box.left, box.bottom()}},
                          Stroke{{200, 200, 200}, 1}, true);
  frame.hasFill = true;
  frame.fill = {255, 255, 255, 230};
  list.items.push_back(std::move(frame));
  double y = box.top + 4 + rowHeight / 2;
  for (const LegendEntry& entry : entries) {
    Stroke stroke = entry.stroke;
    stroke.widthPx = 3;
    stroke.roundCaps = true;
    list.items.push_back(screenLine({{box.left + 6, y}, {box.left + 24, y}}, stroke));
    list.items.push_back(screenText(entry.caption,
                                    {box.left + 30, y - rowHeight / 2, width - 30, rowHeight},
                                    HorizontalAlign::Left, VerticalAlign::Middle, kFurnitureInk));
    y += rowHeight;
  }
  return box;
}

ScreenBox appendTitle(DisplayList& list, const ScreenBox& view, std::string_view title,
                      const TextMeasure& measure) {
  if (title.empty()) return {};
  Font font;
  font.sizePx = 15;
  const ScreenBox box{view.left + 16, view.top + 10, measure.advance(title, font) + 4,
                      measure.lineHeight(font)};
  list.items.push_back(screenText(std::string(title), box, HorizontalAlign::Left,
                                  VerticalAlign::Middle, kFurnitureInk, font));
  return box;
}

}  // namespace curvestake::drawing
