#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QStringList>
#include <cstdio>

#include "icons/program_icons.h"
#include "road_window/road_window.h"
#include "road_window/window_language.h"

namespace {

// Qt would abort with a long message about platform plugins; one plain line helps more.
bool displayAvailable() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!displayAvailable()) {
    std::fprintf(stderr,
                 "curvestake-road: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                 "run it under a virtual one with: xvfb-run -a %s [FILE]\n",
                 argc > 0 ? argv[0] : "curvestake-road");
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("curvestake"));
  QApplication::setApplicationName(QStringLiteral("curvestake-road"));
  QApplication::setDesktopFileName(QStringLiteral("curvestake-road"));
  QApplication::setWindowIcon(curvestake::icons::windowIcon(curvestake::icons::roadIcon));
  curvestake::roadui::installWindowLanguage(app, QLocale::system().uiLanguages());

  curvestake::roadui::RoadWindow window;
  const QStringList arguments = QApplication::arguments();
  window.show();
  if (arguments.size() > 1) {
    if (const auto failure = window.document().openDesignFile(arguments.at(1))) {
      QMessageBox::warning(&window, QCoreApplication::translate("RoadWindow", "无法打开"),
                           *failure);
    }
  }
  return QApplication::exec();
}
