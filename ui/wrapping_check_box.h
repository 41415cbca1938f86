#pragma once

#include <QCheckBox>

namespace curvestake::ui {

// A check box whose caption wraps onto further lines within the box's height, as the window's
// labels do; a caption wider than the box is cut, so a narrow box shows only its indicator.
class WrappingCheckBox : public QCheckBox {
 public:
  WrappingCheckBox(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;
};

}  // namespace curvestake::ui
