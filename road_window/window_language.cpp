#include "road_window/window_language.h"

#include <QCoreApplication>
#include <QTranslator>

#include "road_window/document/job_refusal_text.h"

namespace curvestake::roadui {

QTranslator* installWindowLanguage(QCoreApplication& app, const QStringList& uiLanguages) {
  // "zh-CN", "zh-Hans-CN", "zh": the window's own language. No language at all tells nothing.
  if (uiLanguages.isEmpty() || uiLanguages.front().startsWith(QLatin1String("zh"))) {
    return nullptr;
  }
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral(":/i18n/curvestake-road_en.qm"))) {
    delete translator;
    return nullptr;
  }
  QCoreApplication::installTranslator(translator);
  setRefusalLanguage(jobtext::Language::English);
  return translator;
}

}  // namespace curvestake::roadui
