#include <QAction>
#include <QBrush>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <cmath>

#include "heights_fixture.h"
#include "road_window/document/road_files.h"
#include "road_window/tables/profile_table_reading.h"
#include "road_window/texts/number_text.h"

namespace road = curvestake::road;
using curvestake::roadui::fixedText;

namespace {

// The column of a table whose header reads `caption`, or -1.
int columnNamed(const QAbstractItemModel& model, const QString& caption) {
  for (int column = 0; column < model.columnCount(); ++column) {
    if (model.headerData(column, Qt::Horizontal).toString() == caption) return column;
  }
  return -1;
}

bool isGreyed(const QModelIndex& cell) {
  return cell.data(Qt::ForegroundRole).value<QBrush>().color() == QColor(150, 150, 150);
}

bool isMarked(const QModelIndex& cell) {
  return cell.data(Qt::BackgroundRole).value<QBrush>().color() == QColor(255, 214, 214);
}

// The profile of the fixture as a spreadsheet copies it: a title row, a header row, CRLF.
const QString kCopiedProfile = QStringLiteral(
    "纵断面设计表\t\t\t\r\n"
    "变坡点桩号\t高程 (m)\t竖曲线半径 R\t竖曲线长 L\r\n"
    "K0+000\t432.150\t\t\r\n"
    "K0+620\t446.410\t12000\t\r\n"
    "K1+450\t431.060\t15000\t\r\n"
    "K2+280\t439.775\t\t300\r\n"
    "K3+100\t428.295\t10000\t\r\n"
    "K3+900\t435.495\t20000\t\r\n"
    "K4+610\t437.625\t\t\r\n");

}  // namespace

TEST_F(RoadHeightsTest, OneUndoStackTakesBackTheLastEditWhicheverTableItWasIn) {
  type(1, 3, QStringLiteral("650"));             // JD1's radius
  typeInProfile(2, 1, QStringLiteral("431.5"));  // the second PVI's elevation
  EXPECT_EQ(window.document().result()->profile->points[2].elevation, 431.5);

  window.document().undoStack().undo();  // the profile edit, the JD edit untouched
  EXPECT_EQ(profileCell(2, 1), QStringLiteral("431.060"));
  EXPECT_EQ(window.document().result()->profile->points[2].elevation, 431.06);
  EXPECT_EQ(window.document().result()->alignment.curves()[0].radius, 650);
  window.document().undoStack().undo();  // then the JD edit
  EXPECT_EQ(cell(1, 3), QStringLiteral("600"));
  window.document().undoStack().undo();  // then the opening of the profile, as one step
  EXPECT_EQ(window.document().profileTable().rowCount(), 0);
  EXPECT_EQ(window.document().result()->profile, nullptr);
  EXPECT_EQ(window.stakeView().model()->columnCount(), 10) << "no height columns without profile";
  window.document().undoStack().redo();
  EXPECT_EQ(window.document().profileTable().rowCount(), 7);
  EXPECT_EQ(window.stakeView().model()->columnCount(), 13);
}

TEST_F(RoadWindowTest, ACopiedProfileFillsTheProfileTableAndOneUndoTakesItBack) {
  pasteInto(curvestake::roadui::TypedTable::Profile, kCopiedProfile);
  ASSERT_EQ(window.document().profileTable().rowCount(), 7)
      << "the title and header rows are skipped";
  ASSERT_NE(window.document().result()->profile, nullptr);
  EXPECT_EQ(window.document().result()->profile->curves.size(), 5u);
  EXPECT_EQ(window.document().result()->profile->curves[2].length, 300);
  // A block pasted from the current cell overwrites the radii of two PVIs.
  window.profileView().setCurrentIndex(window.document().profileTable().index(1, 2));
  pasteInto(curvestake::roadui::TypedTable::Profile, QStringLiteral("11000\n16000\n"));
  EXPECT_EQ(window.document().result()->profile->curves[1].radius, 16000);
  window.document().undoStack().undo();
  EXPECT_EQ(window.document().result()->profile->curves[1].radius, 15000);
  window.document().undoStack().undo();
  EXPECT_EQ(window.document().profileTable().rowCount(), 0);
  EXPECT_EQ(window.document().result()->profile, nullptr);
}

TEST_F(RoadHeightsTest, ARefusedProfileNamesItsPointGreysTheHeightsAndLeavesTheRoadAlone) {
  struct Case {
    int row;
    int column;
    const char* text;
    const char* named;   // the point the status line must name, as the table shows it
    const char* saying;  // and what it says of it
    int markedColumn;    // -1: the engine names the point, the whole row is marked
  };
  const Case cases[] = {
      {2, 1, "abc", "变坡点 K1+450", "高程 “abc” 不是数", 1},
      {3, 0, "K2+2x0", "变坡点 K2+2x0", "桩号 “K2+2x0” 不是数", 0},
      {2, 2, "-5", "变坡点 K1+450", "竖曲线半径 R 不能为负", 2},  // the engine, from here on
      {2, 0, "K0+600", "变坡点 K0+600", "桩号不在前一点（变坡点 K0+620", 0},
      {2, 2, "", "变坡点 K1+450", "却没有竖曲线", -1},
      {2, 2, "90000", "变坡点 K1+450", "竖曲线与变坡点 K0+620", -1},
      {6, 0, "K3+800", "终点 K3+800", "桩号不在前一点（变坡点 K3+900", 0},
  };
  const int heightColumn = columnNamed(*window.stakeView().model(), QStringLiteral("设计高程"));
  const QAction& workbookAction = *window.findChild<QAction*>("writeStakeWorkbook");
  ASSERT_GE(heightColumn, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto* profile = window.document().result()->profile.get();
    typeInProfile(c.row, c.column, QString::fromUtf8(c.text));
    EXPECT_FALSE(window.document().resultIsStale())
        << "the plan and the road's tables stay as they are";
    EXPECT_TRUE(window.document().heightsAreStale());
    EXPECT_EQ(window.document().result()->profile.get(), profile)
        << "the last good profile stays on show";
    EXPECT_TRUE(window.statusText().contains(QString::fromUtf8(c.named)))
        << window.statusText().toStdString();
    EXPECT_TRUE(window.statusText().contains(QString::fromUtf8(c.saying)))
        << window.statusText().toStdString();
    EXPECT_TRUE(isMarked(
        window.document().profileTable().index(c.row, c.markedColumn < 0 ? 3 : c.markedColumn)));
    const QAbstractItemModel& stakes = *window.stakeView().model();
    EXPECT_TRUE(isGreyed(stakes.index(5, heightColumn)));
    EXPECT_FALSE(isGreyed(stakes.index(5, 2))) << "coordinates stay black";
    EXPECT_FALSE(workbookAction.isEnabled()) << "the greyed heights go into no record";
    window.document().undoStack().undo();
    EXPECT_FALSE(window.document().heightsAreStale());
    EXPECT_TRUE(workbookAction.isEnabled());
    EXPECT_FALSE(isGreyed(window.stakeView().model()->index(5, heightColumn)));
    EXPECT_EQ(window.document().result()->profile->curves[1].radius, 15000)
        << "the table's profile again";
  }
}

// As on the command line, a profile must reach over every stake: one that ends before the last
// gives the road no heights, and the status line says by how much it falls short.
TEST_F(RoadHeightsTest, AProfileThatDoesNotReachEveryStakeGivesNoHeights) {
  const QAction& workbookAction = *window.findChild<QAction*>("writeStakeWorkbook");
  window.document().setParameters({1e6, 20, 0, 0});
  ASSERT_NE(window.document().result(), nullptr);
  EXPECT_FALSE(window.document().resultIsStale()) << "the road itself is good";
  EXPECT_EQ(window.document().result()->profile, nullptr);
  EXPECT_TRUE(window.document().result()->elevations.empty());
  // The road is 4608.642 m long and the profile ends at K4+610.
  EXPECT_TRUE(window.statusText().contains(QStringLiteral("终点 K4+610")))
      << window.statusText().toStdString();
  EXPECT_TRUE(window.statusText().contains(QStringLiteral("止于最后一个桩之前 999998.642 m")))
      << window.statusText().toStdString();
  EXPECT_TRUE(isMarked(window.document().profileTable().index(6, 3)));
  EXPECT_FALSE(workbookAction.isEnabled()) << "stakes without their heights go into no record";

  window.document().setParameters({0, 20, 0, 0});
  ASSERT_NE(window.document().result()->profile, nullptr);
  EXPECT_FALSE(window.document().heightsAreStale());
  EXPECT_TRUE(workbookAction.isEnabled());
}

TEST_F(RoadHeightsTest, StakeHeightsAreTheEnginesWithTheCrossSlopesOnEachSide) {
  const road::Profile profile = engineProfile();
  // A crowned road, −2 % to the left, and a superelevated right side rising at +3 %; then the
  // slopes alone changed, which keeps the road and gives only the heights again.
  for (const road::SideSlopes sides : {road::SideSlopes{-2, 3}, road::SideSlopes{-2.5, -1.5}}) {
    SCOPED_TRACE(sides.leftPercent);
    window.document().setParameters({0, 20, 7.5, 6, sides.leftPercent, sides.rightPercent});
    const road::CrossSlopes slopes = road::uniformCrossSlopes(sides);
    const QAbstractItemModel& table = *window.stakeView().model();
    const int centre = columnNamed(table, QStringLiteral("设计高程"));
    const int left = columnNamed(table, QStringLiteral("左桩高程"));
    const int right = columnNamed(table, QStringLiteral("右桩高程"));
    const auto& stakes = window.document().result()->stakes;
    ASSERT_EQ(table.rowCount(), static_cast<int>(stakes.size()));
    for (std::size_t i = 0; i < stakes.size(); ++i) {
      SCOPED_TRACE(stakes[i].name);
      const double c = stakes[i].chainage;
      const double z = road::heightAt(profile, c)->elevation;
      const int row = static_cast<int>(i);
      EXPECT_EQ(window.document().result()->elevations[i].z, z);
      EXPECT_EQ(table.index(row, centre).data().toString(), fixedText(z, 4));
      EXPECT_EQ(table.index(row, left).data().toString(),
                fixedText(road::elevationAtOffset(slopes, c, z, -7.5), 4));
      EXPECT_EQ(table.index(row, right).data().toString(),
                fixedText(road::elevationAtOffset(slopes, c, z, 6), 4));
    }
  }
  // By hand at K0+200, on the first grade (+2.3 %): 432.150 + 200 · 14.26/620, then 7.5 m at
  // −2.5 % and 6 m at −1.5 %.
  EXPECT_NEAR(window.document().result()->elevations[10].z, 436.75, 1e-9);
  EXPECT_NEAR(window.document().result()->elevations[10].leftZ, 436.75 - 0.1875, 1e-9);
  EXPECT_NEAR(window.document().result()->elevations[10].rightZ, 436.75 - 0.09, 1e-9);
}

TEST_F(RoadHeightsTest, TheVerticalCurveTableShowsEachPvisElements) {
  const road::Profile profile = engineProfile();
  const QAbstractItemModel& table = *window.findChild<QTableView*>("verticalCurveTable")->model();
  ASSERT_EQ(table.rowCount(), 5);
  const auto at = [&](int row, const char16_t* caption) {
    return table.index(row, columnNamed(table, QString::fromUtf16(caption))).data().toString();
  };
  struct Case {
    int row;
    const char16_t* shape;
    const char16_t* extreme;  // K-form, empty where the curve has no highest or lowest point
  };
  const Case cases[] = {{0, u"凸", u"K0+647.036"},
                        {1, u"凹", u"K1+509.955"},
                        {2, u"凸", u"K2+258.571"},
                        {3, u"凹", u"K3+125.000"},
                        {4, u"凸", u""}};
  for (const Case& c : cases) {
    const road::VerticalCurve& curve = profile.curves[static_cast<std::size_t>(c.row)];
    EXPECT_EQ(at(c.row, u"凸/凹"), QString::fromUtf16(c.shape));
    EXPECT_EQ(at(c.row, u"极值点桩号"), QString::fromUtf16(c.extreme));
    EXPECT_EQ(at(c.row, u"L"), fixedText(curve.length, 3));
    EXPECT_EQ(at(c.row, u"E"), fixedText(curve.external, 3));
    EXPECT_EQ(at(c.row, u"ω (%)"), fixedText(curve.omega * 100, 4));
  }
  // The curve given by its length: R = L/|ω| = 300 / (1.05 % + 1.4 %).
  EXPECT_EQ(at(2, u"R"), QStringLiteral("12244.898"));
}

TEST_F(RoadHeightsTest, ATypedPointWithAHeightGetsItsDesignElevationAndCutOrFill) {
  window.document().setParameters({0, 20, 7.5, 7.5, -2, -2});
  const road::Profile profile = engineProfile();
  const road::CrossSlopes slopes = road::uniformCrossSlopes({-2, -2});
  // Points 5 m left of the centre line, on a sag curve and on a grade, one above the design
  // (cut) and one below (fill), and one without a height.
  struct Case {
    double chainage;
    double offset;
    double aboveDesign;  // m; NaN: no Z typed
    const char* cutFill;
  };
  const Case cases[] = {
      {1500, -5, 0.35, "挖 0.350"}, {200, 4, -1.2, "填 1.200"}, {2000, -3, std::nan(""), ""}};
  const QAbstractItemModel& points = *window.findChild<QTableView*>("pointTable")->model();
  const int designColumn = columnNamed(points, QStringLiteral("设计高程"));
  const int cutFillColumn = columnNamed(points, QStringLiteral("挖/填"));
  for (const Case& c : cases) {
    const road::PlanePoint at = window.document().result()->alignment.pointAt(c.chainage, c.offset);
    const double design = road::elevationAtOffset(
        slopes, c.chainage, road::heightAt(profile, c.chainage)->elevation, c.offset);
    window.findChild<QLineEdit*>("pointX")->setText(QString::number(at.x, 'f', 6));
    window.findChild<QLineEdit*>("pointY")->setText(QString::number(at.y, 'f', 6));
    window.findChild<QLineEdit*>("pointZ")->setText(
        std::isnan(c.aboveDesign) ? QString() : QString::number(design + c.aboveDesign, 'f', 6));
    QTest::mouseClick(window.findChild<QPushButton*>("locatePoint"), Qt::LeftButton);
    const int row = points.rowCount() - 1;
    EXPECT_EQ(points.index(row, designColumn).data().toString(), fixedText(design, 3));
    EXPECT_EQ(points.index(row, cutFillColumn).data().toString(), QString::fromUtf8(c.cutFill));
  }
}

TEST_F(RoadHeightsTest, APointsFileWithAThirdCoordinateColumnGetsCutAndFill) {
  window.document().setParameters({0, 20, 0, 0, 0, 0});
  const road::Profile profile = engineProfile();
  const road::PlanePoint onGrade = window.document().result()->alignment.pointAt(3500, 2);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("measured.csv"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const double design = road::heightAt(profile, 3500)->elevation;
  file.write(QStringLiteral("点名,X,Y,高程\nM1,%1,%2,%3\n")
                 .arg(onGrade.x, 0, 'f', 4)
                 .arg(onGrade.y, 0, 'f', 4)
                 .arg(design - 0.25, 0, 'f', 4)
                 .toUtf8());
  file.close();
  auto loaded = curvestake::roadui::loadMeasuredPoints(path);
  ASSERT_TRUE(std::holds_alternative<std::vector<curvestake::roadui::MeasuredPointRow>>(loaded));
  auto& rows = std::get<std::vector<curvestake::roadui::MeasuredPointRow>>(loaded);
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_TRUE(rows[0].z.has_value());
  window.document().addMeasuredPoints(std::move(rows));
  ASSERT_TRUE(window.document().measuredPoints()[0].placed.has_value());
  EXPECT_NEAR(window.document().measuredPoints()[0].placed->cutFill, -0.25, 1e-4);
  const QAbstractItemModel& points = *window.findChild<QTableView*>("pointTable")->model();
  EXPECT_EQ(points.index(0, columnNamed(points, QStringLiteral("挖/填"))).data().toString(),
            QStringLiteral("填 0.250"));
}

TEST_F(RoadWindowTest, AProfileFileThatCannotBeReadLeavesTheTableAndSaysWhichFile) {
  pasteInto(curvestake::roadui::TypedTable::Profile, kCopiedProfile);
  const int steps = window.document().undoStack().count();
  const auto failure = window.document().openProfileFile(fixturePath("five_jd_road.csv"));
  ASSERT_TRUE(failure.has_value());
  EXPECT_TRUE(failure->contains(QStringLiteral("five_jd_road.csv"))) << failure->toStdString();
  EXPECT_EQ(window.document().profileTable().rowCount(), 7);
  EXPECT_EQ(window.document().undoStack().count(), steps);
}

TEST_F(RoadHeightsTest, WhateverIsTypedIntoTheProfileTheWindowAnswersWithoutCrashing) {
  const char* texts[] = {"",    " ",   "0",       "-0",  "1e308", "-1e308",  "1e-320",       "１２",
                         "1,5", "inf", "K-1+000", "K1+", "+K0+5", "DK0+100", "K9999999+000", "1e-9",
                         "∞",   "- 5", "K0+620"};
  for (int column = 0; column < curvestake::roadui::kProfileColumnCount; ++column) {
    for (int row : {0, 3, 6}) {
      for (const char* text : texts) {
        SCOPED_TRACE(std::string(text) + " in row " + std::to_string(row) + " column " +
                     std::to_string(column));
        // Typing what the cell holds is no edit, and there would be nothing to undo.
        if (profileCell(row, column) == QString::fromUtf8(text).trimmed()) continue;
        typeInProfile(row, column, QString::fromUtf8(text));
        EXPECT_FALSE(window.statusText().isEmpty());
        EXPECT_FALSE(window.document().resultIsStale())
            << "the road does not depend on the profile";
        window.document().undoStack().undo();
        EXPECT_FALSE(window.document().heightsAreStale());
      }
    }
  }
}

TEST_F(RoadHeightsTest, TheLandXmlExportCarriesTheProfileThatOpeningItReadsBack) {
  const road::Profile before = *window.document().result()->profile;
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("road.xml"));
  ASSERT_FALSE(curvestake::roadui::saveFile(
                   path, curvestake::roadui::exportBytes(curvestake::roadui::ExportKind::LandXml,
                                                         *window.document().result(),
                                                         QStringLiteral("road")))
                   .has_value());
  ASSERT_FALSE(window.document().openProfileFile(path).has_value());
  const road::Profile& after = *window.document().result()->profile;
  ASSERT_EQ(after.curves.size(), before.curves.size());
  for (std::size_t i = 0; i < before.curves.size(); ++i) {
    EXPECT_NEAR(after.curves[i].pvi.chainage, before.curves[i].pvi.chainage, 1e-9);
    EXPECT_NEAR(after.curves[i].pvi.elevation, before.curves[i].pvi.elevation, 1e-9);
    EXPECT_NEAR(after.curves[i].length, before.curves[i].length, 1e-6);
  }
}

// What 保存变坡点表 CSV writes: the typed table, edited, opened again shows the same cells.
TEST_F(RoadHeightsTest, ASavedProfileTableOpensAgainAsTyped) {
  typeInProfile(2, 1, QStringLiteral("431.0625"));
  const auto typed = window.document().profileTable().rows();
  const auto read = curvestake::roadui::readProfileRows(typed);
  ASSERT_TRUE(std::holds_alternative<road::ProfileTable>(read));
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("profile.csv"));
  ASSERT_FALSE(
      curvestake::roadui::saveFile(path, road::writeProfileCsv(std::get<road::ProfileTable>(read)))
          .has_value());
  window.document().undoStack().undo();
  ASSERT_FALSE(window.document().openProfileFile(path).has_value());
  EXPECT_EQ(window.document().profileTable().rows(), typed);
}
