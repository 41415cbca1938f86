#include "road_window/window_language.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTranslator>

#include "road_window/document/job_refusal_text.h"
#include "road_window/results/slope_stake_model.h"
#include "road_window/road_window.h"
#include "road_window/slope_stake_tab.h"
#include "road_window/tables/text_table_model.h"

namespace {

using curvestake::roadui::RoadWindow;
using curvestake::roadui::SlopeStakeModel;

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

// The slope stake's instruction and its side and kind columns speak the window's English: the
// command line's worked example, ground 1.5 m under the hinge 7 m out, the toe 6.75 m out.
TEST(WindowLanguageTest, TheEnglishWindowTellsTheSlopeStakeInEnglish) {
  const EnglishWindow english;
  ASSERT_TRUE(english.loaded());
  RoadWindow window;
  auto& document = window.document();
  const auto cli = [](const char* name) {
    return QStringLiteral(CLI_TEST_DATA "/") + QString::fromLatin1(name);
  };
  ASSERT_FALSE(document.openDesignFile(cli("straight_road.csv")).has_value());
  ASSERT_FALSE(document.openProfileFile(cli("straight_profile.csv")).has_value());
  ASSERT_FALSE(document.openTemplateFile(cli("section_template.csv")).has_value());
  ASSERT_FALSE(document.openSideSlopesFile(cli("side_slopes.csv")).has_value());
  auto& tab = window.slopeStakeTab();
  tab.xField().setText(QStringLiteral("1120"));
  tab.yField().setText(QStringLiteral("507"));
  tab.zField().setText(QStringLiteral("99.6025"));
  tab.computeButton().click();
  const auto cell = [&tab](int column) {
    return tab.answerView().model()->index(0, column).data().toString();
  };
  EXPECT_EQ(cell(SlopeStakeModel::kInstruction), QStringLiteral("right fill inward 0.250 m"));
  EXPECT_EQ(cell(SlopeStakeModel::kSide), QStringLiteral("right"));
  EXPECT_EQ(cell(SlopeStakeModel::kKind), QStringLiteral("fill"));
}
