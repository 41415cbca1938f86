#include "road_window/last_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace curvestake::roadui {

namespace {
const QString kKey = QStringLiteral("road/lastFolder");
}

QString lastFolder() {
  const QString folder = QSettings().value(kKey).toString();
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void rememberFolderOf(const QString& filePath) {
  QSettings().setValue(kKey, QFileInfo(filePath).absolutePath());
}

}  // namespace curvestake::roadui
