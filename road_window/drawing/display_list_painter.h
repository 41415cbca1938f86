#pragma once

#include <QFont>
#include <map>
#include <memory>
#include <utility>

#include "drawing/display_list.h"
#include "drawing/frame.h"
#include "drawing/text_measure.h"

class QFontMetricsF;
class QPainter;

// A drawing's display list on the screen: the window renders the very list the SVG and DXF files
// are written from, so that what the surveyor sees is what the files hold.
namespace curvestake::roadui {

// The window's face at a display list's size (px) and weight.
QFont qtFont(const QFont& face, const drawing::Font& font);

// Texts measured in the face they are painted in, so that labels placed with it keep apart on the
// screen exactly.
class QtTextMeasure final : public drawing::TextMeasure {
 public:
  explicit QtTextMeasure(QFont face);
  ~QtTextMeasure() override;

  double advance(std::string_view line, const drawing::Font& font) const override;
  double lineHeight(const drawing::Font& font) const override;
  double ascent(const drawing::Font& font) const;
  const QFont& face() const { return face_; }

 private:
  const QFontMetricsF& metrics(const drawing::Font& font) const;

  QFont face_;
  mutable std::map<std::pair<double, bool>, std::unique_ptr<QFontMetricsF>> metrics_;
};

// Paints `list` seen through `frame` over the painter's whole device, texts in `face`. Lines and
// arcs are cut to the view first: the rasteriser loses precision on points millions of pixels
// away, where a road's far end lies when zoomed in on a stake.
void paintDisplayList(QPainter& painter, const drawing::DisplayList& list,
                      const drawing::Frame& frame, const QtTextMeasure& measure);

}  // namespace curvestake::roadui
