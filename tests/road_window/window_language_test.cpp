#include "road_window/window_language.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include "road_window/document/job_refusal_text.h"
#include "road_window/road_window.h"
#include "road_window/tables/text_table_model.h"

namespace {

using curvestake::roadui::RoadWindow;

QString fixturePath(const char* name) {
  return QStringLiteral(ROAD_WINDOW_TEST_DATA "/") + QString::fromLatin1(name);
}

bool holdsChinese(const QString& text) {
  static const QRegularExpression kHan(QStringLiteral("[\\x{3000}-\\x{303F}\\x{4E00}-\\x{9FFF}]"));
  return text.contains(kHan);
}

QStringList menuTitles(RoadWindow& window) {
  QStringList titles;
  for (const QAction* action : window.menuBar()->actions()) titles << action->text();
  return titles;
}

// The English translation for one test, taken off again after it, so that the other tests see
// the Chinese window.
class EnglishWindow {
 public:
  EnglishWindow()
      : translator_(curvestake::roadui::installWindowLanguage(
            *QCoreApplication::instance(), {QStringLiteral("en-US"), QStringLiteral("en")})) {}
  ~EnglishWindow() {
    if (!translator_) return;
    QCoreApplication::removeTranslator(translator_);
    delete translator_;
    curvestake::roadui::setRefusalLanguage(curvestake::jobtext::Language::Chinese);
  }
  EnglishWindow(const EnglishWindow&) = delete;
  EnglishWindow& operator=(const EnglishWindow&) = delete;
  bool loaded() const { return translator_ != nullptr; }

 private:
  QTranslator* translator_;
};

}  // namespace

TEST(WindowLanguageTest, TheEnglishTranslationNamesMenusTitleAndRefusalsInEnglish) {
  const EnglishWindow english;
  ASSERT_TRUE(english.loaded()) << "the English translation is embedded in the program";
  RoadWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  const QStringList menus = menuTitles(window);
  for (const char* title : {"&File", "&Edit", "&View", "Measured &points"}) {
    EXPECT_TRUE(menus.contains(QString::fromLatin1(title))) << title;
  }
  for (const QString& menu : menus) EXPECT_FALSE(holdsChinese(menu)) << menu.toStdString();
  EXPECT_FALSE(holdsChinese(window.windowTitle())) << window.windowTitle().toStdString();

  // A refusal of the road job, in the command line's English.
  ASSERT_FALSE(window.document().openDesignFile(fixturePath("five_jd_road.csv")).has_value());
  auto& table = window.document().jdTable();
  table.setData(table.index(2, 3), QStringLiteral("-5"), Qt::EditRole);
  const QString status = window.statusText();
  EXPECT_TRUE(status.contains(QStringLiteral("JD2"))) << status.toStdString();
  EXPECT_FALSE(holdsChinese(status)) << status.toStdString();
}

TEST(WindowLanguageTest, AChineseUserKeepsTheChineseWindow) {
  EXPECT_EQ(curvestake::roadui::installWindowLanguage(
                *QCoreApplication::instance(), {QStringLiteral("zh-CN"), QStringLiteral("zh")}),
            nullptr);
  RoadWindow window;
  EXPECT_TRUE(menuTitles(window).contains(QStringLiteral("文件(&F)")));
  EXPECT_TRUE(holdsChinese(window.windowTitle()));
}
