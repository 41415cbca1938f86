#pragma once

#include <QString>

// The folder the surveyor last opened or saved a file in, kept between sessions.
namespace curvestake::roadui {

QString lastFolder();
void rememberFolderOf(const QString& filePath);

}  // namespace curvestake::roadui
