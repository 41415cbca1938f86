#include "road_window/document/road_files.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include "alignment_files/landxml.h"
#include "road_window_fixture.h"

using curvestake::roadui::loadDesignFile;
using curvestake::roadui::LoadedDesign;
using curvestake::roadui::saveFile;

TEST(RoadFiles, AFailedWriteNamesTheFileAndLeavesTheOldOneAsItWas) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString target = folder.filePath(QStringLiteral("stakes.csv"));
  EXPECT_FALSE(saveFile(target, "old").has_value());

  // A folder standing where the file should be cannot be replaced by it.
  const QString blocked = folder.filePath(QStringLiteral("plan.svg"));
  ASSERT_TRUE(QDir().mkdir(blocked));
  const auto failure = saveFile(blocked, "<svg/>");
  ASSERT_TRUE(failure.has_value());
  EXPECT_TRUE(failure->startsWith(QStringLiteral("plan.svg"))) << failure->toStdString();
  EXPECT_TRUE(QFileInfo(blocked).isDir());

  const auto missing = saveFile(folder.filePath(QStringLiteral("no/such/folder/a.xml")), "x");
  ASSERT_TRUE(missing.has_value());
  EXPECT_TRUE(missing->startsWith(QStringLiteral("a.xml")));

  QFile old(target);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old"));
}

TEST_F(RoadWindowTest, AFileThatCannotBeReadLeavesTheTableAsItWas) {
  QTemporaryDir folder;
  const QString bad = folder.filePath(QStringLiteral("bad.csv"));
  QFile file(bad);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("name,x,y,radius\nQD,1,2,\nJD1,abc,5,100\nZD,9,9,\n");
  file.close();
  const auto loaded = loadDesignFile(bad);
  ASSERT_TRUE(std::holds_alternative<QString>(loaded));
  EXPECT_TRUE(std::get<QString>(loaded).startsWith(QStringLiteral("bad.csv：")));

  const auto before = window.document().result();
  const auto failure = window.document().openDesignFile(bad);
  ASSERT_TRUE(failure.has_value());
  EXPECT_TRUE(failure->contains(QStringLiteral("JD1"))) << failure->toStdString();
  EXPECT_EQ(window.document().result(), before);
  EXPECT_EQ(window.document().jdTable().rowCount(), 7);
}

TEST_F(RoadWindowTest, EachExportCarriesTheRoadOnShow) {
  namespace road = curvestake::road;
  using curvestake::roadui::exportBytes;
  using curvestake::roadui::ExportKind;
  window.document().setParameters({500, 20, 6, 0});
  const auto& result = *window.document().result();

  const std::string csv = exportBytes(ExportKind::ControllerCsv, result, QStringLiteral("G1"));
  EXPECT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u) << "a BOM, so that spreadsheets read UTF-8";
  EXPECT_NE(csv.find("K0+520C,"), std::string::npos);
  EXPECT_NE(csv.find("K0+520L,"), std::string::npos);
  EXPECT_EQ(csv.find("K0+520R,"), std::string::npos) << "no right stakes at a zero offset";

  const std::string xml = exportBytes(ExportKind::LandXml, result, QStringLiteral("G1"));
  const auto back = road::readLandXml(xml);
  ASSERT_TRUE(back.ok()) << back.error().message;
  EXPECT_EQ(back.value().name, "G1");
  EXPECT_EQ(back.value().startChainage, 500);
  EXPECT_EQ(back.value().table.points.size(), 7u);

  const std::string svg = exportBytes(ExportKind::PlanSvg, result, QStringLiteral("G1"));
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("K1+000"), std::string::npos);
}

TEST_F(RoadWindowTest, CopiedStakeRowsReachTheClipboardAsTheTableShowsThem) {
  QTableView& stakes = window.stakeView();
  window.findChild<QTabWidget*>("resultTabs")->setCurrentWidget(&stakes);
  stakes.setFocus();
  stakes.selectionModel()->select(
      QItemSelection(stakes.model()->index(3, 0), stakes.model()->index(4, 9)),
      QItemSelectionModel::ClearAndSelect);
  window.copySelection();
  const QStringList lines =
      QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2);
  const QStringList cells = lines[1].split(QLatin1Char('\t'));
  ASSERT_EQ(cells.size(), 10);
  EXPECT_EQ(cells[0], stakes.model()->index(4, 0).data().toString());
  EXPECT_EQ(cells[2], stakes.model()->index(4, 2).data().toString());
}

TEST_F(RoadWindowTest, ALandXmlFileBringsItsStartChainageWithIt) {
  using curvestake::roadui::ExportKind;
  window.document().setParameters({1250.37, 20, 0, 0});
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("road.xml"));
  ASSERT_FALSE(saveFile(path, curvestake::roadui::exportBytes(ExportKind::LandXml,
                                                              *window.document().result(), {}))
                   .has_value());

  curvestake::roadui::RoadWindow reopened;
  ASSERT_FALSE(reopened.document().openDesignFile(path).has_value());
  EXPECT_EQ(reopened.document().parameters().startChainage, 1250.37);
  ASSERT_NE(reopened.document().result(), nullptr);
  EXPECT_NEAR(reopened.document().result()->alignment.endChainage(),
              window.document().result()->alignment.endChainage(), 1e-6);
  EXPECT_EQ(reopened.document().result()->alignment.curves().size(), 5u);
}

namespace {

// Answers the question the window asks next, if it asks one, with `answer`, keeping its text.
void answerNextQuestion(QMessageBox::StandardButton answer, QString* question) {
  question->clear();
  QTimer::singleShot(0, [answer, question] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    *question = box->text();
    box->button(answer)->click();
  });
}

}  // namespace

// 新建 on a changed design asks first, as closing the window does: 取消 keeps the tables, 不保存
// empties them; a design as it was opened is set aside without a question.
TEST_F(RoadWindowTest, NewOnAChangedDesignAsksBeforeItGoes) {
  auto* newDesign = window.findChild<QAction*>(QStringLiteral("newDesign"));
  ASSERT_NE(newDesign, nullptr);
  type(2, 3, QStringLiteral("550"));

  QString question;
  answerNextQuestion(QMessageBox::Cancel, &question);
  newDesign->trigger();
  EXPECT_TRUE(question.contains(QStringLiteral("five_jd_road.csv"))) << question.toStdString();
  EXPECT_EQ(window.document().jdTable().rowCount(), 7);

  answerNextQuestion(QMessageBox::Cancel, &question);
  EXPECT_FALSE(window.close());
  EXPECT_FALSE(question.isEmpty());
  EXPECT_TRUE(window.isVisible());

  answerNextQuestion(QMessageBox::Discard, &question);
  newDesign->trigger();
  EXPECT_FALSE(question.isEmpty());
  EXPECT_EQ(window.document().jdTable().rowCount(), 0);

  ASSERT_FALSE(window.document().openDesignFile(fixturePath("five_jd_road.csv")).has_value());
  answerNextQuestion(QMessageBox::Cancel, &question);
  newDesign->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(question.isEmpty()) << "asked about a design as it was opened";
  EXPECT_EQ(window.document().jdTable().rowCount(), 0);
}
