#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QKeyEvent;

// The key rule of the single-chainage field: only the characters of an unsigned decimal number
// reach it, and Enter asks for the range check.
namespace curvestake::ui {

inline constexpr char16_t kBackspaceCode = 8;
inline constexpr char16_t kEnterCode = 13;
inline constexpr char16_t kFullStopCode = 46;

enum class ChainageKeyVerdict { Pass, Discard, CheckRangeThenPass };

// `currentText` is the field's whole text: a second full stop is refused even when the first one
// is selected and would be typed over.
ChainageKeyVerdict judgeChainageKey(char16_t code, const QString& currentText);

// The character code a key press delivers (Backspace 8, Return and keypad Enter 13), or nothing
// for keys that type no character (Tab, Delete, arrows, Home, End), even when the keyboard
// attaches a text to them: those never meet the key rule. Typed control characters (Ctrl+A
// types 1) are characters and meet it.
std::optional<char16_t> typedCharacterCode(const QKeyEvent& event);

// Shows every typed character of one widget to `rule` before the widget sees it; the key press
// is swallowed when the rule answers false.
class TypedCharacterFilter : public QObject {
 public:
  using Rule = std::function<bool(char16_t code)>;
  TypedCharacterFilter(QObject* parent, Rule rule);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Rule rule_;
};

}  // namespace curvestake::ui
