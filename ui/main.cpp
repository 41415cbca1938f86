#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <functional>

#include "ui/app_identity.h"
#include "ui/form1.h"

namespace {

// Qt would abort with a long message about platform plugins; one plain line helps more.
bool displayAvailable() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Runs once the window holds its start values, before it is shown: where the stake workbook is
// prepared. Empty until the workbook is wired in.
const std::function<void(curvestake::ui::Form1&)> prepareBeforeShow;

void centreOnScreen(QWidget& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

}  // namespace


int main(int argc, char* argv[]) {
  if (!displayAvailable()) {
    std::fprintf(stderr,
                 "curvestake: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                 "run it under a virtual one with: xvfb-run -a %s\n",
                 argc > 0 ? argv[0] : "curvestake");
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setWindowIcon(curvestake::ui::applicationIcon());

  curvestake::ui::Form1 form;
  if (prepareBeforeShow) prepareBeforeShow(form);
  centreOnScreen(form);
  form.show();
  return QApplication::exec();
}
