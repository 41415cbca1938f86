#include "ui/wrapping_check_box.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace curvestake::ui {

WrappingCheckBox::WrappingCheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent) {}

void WrappingCheckBox::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  p.drawControl(QStyle::CE_CheckBox, option);

  option.text = caption;
  const QRect textRect = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
  p.setClipRect(textRect);
  p.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, palette(),
                 isEnabled(), caption, QPalette::WindowText);
  if (hasFocus() && textRect.width() > 0) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = textRect;
    p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

// The whole box reacts to the mouse, wrapped caption included.
bool WrappingCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace curvestake::ui
