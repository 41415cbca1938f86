#pragma once

#include <QStringList>

class QCoreApplication;
class QTranslator;

// The road window speaks Chinese, its source language; for a user whose first UI language is not
// Chinese it loads its English translation, embedded in the program, and words the road job's
// refusals in English too.
namespace curvestake::roadui {

// Installs the English translation on `app` unless `uiLanguages` (QLocale::uiLanguages(), most
// preferred first) starts with Chinese, and returns it (owned by `app`); none when the window
// stays Chinese, also when the translation cannot be loaded.
QTranslator* installWindowLanguage(QCoreApplication& app, const QStringList& uiLanguages);

}  // namespace curvestake::roadui
