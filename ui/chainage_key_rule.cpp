#include "ui/chainage_key_rule.h"

#include <QKeyEvent>

namespace curvestake::ui {

ChainageKeyVerdict judgeChainageKey(char16_t code, const QString& currentText) {
  if (code == kEnterCode) return ChainageKeyVerdict::CheckRangeThenPass;
  if (code == kBackspaceCode || (code >= u'0' && code <= u'9')) return ChainageKeyVerdict::Pass;
  if (code == kFullStopCode && !currentText.contains(u'.')) return ChainageKeyVerdict::Pass;
  return ChainageKeyVerdict::Discard;
}

std::optional<char16_t> typedCharacterCode(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Backspace:
      return kBackspaceCode;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kEnterCode;
    // Editing and moving keys type nothing, whatever text the keyboard attaches: X11 reports
    // Delete with "\x7f", which is not a character typed into the field.
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return std::nullopt;
    default:
      break;
  }
  if (event.text().isEmpty()) return std::nullopt;
  return event.text().front().unicode();
}

TypedCharacterFilter::TypedCharacterFilter(QObject* parent, Rule rule)
    : QObject(parent), rule_(std::move(rule)) {}

bool TypedCharacterFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    if (auto code = typedCharacterCode(*static_cast<QKeyEvent*>(event))) return !rule_(*code);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace curvestake::ui
