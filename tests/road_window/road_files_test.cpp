#include "road_window/road_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
  EXPECT_TRUE(std::get<QString>(loaded).startsWith(QStringLiteral("bad.csv: ")));

  const auto before = window.result();
  const auto failure = window.openDesignFile(bad);
  ASSERT_TRUE(failure.has_value());
  EXPECT_TRUE(failure->contains(QStringLiteral("JD1"))) << failure->toStdString();
  EXPECT_EQ(window.result(), before);
  EXPECT_EQ(window.jdModel().rowCount(), 7);
}
