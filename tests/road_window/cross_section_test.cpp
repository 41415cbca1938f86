#include <gtest/gtest.h>

#include <QBrush>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QUndoStack>
#include <cmath>

#include "road_window/cross_section_view/cross_section_view.h"
#include "road_window/document/job_refusal_text.h"
#include "road_window/document/road_files.h"
#include "road_window/road_window.h"
#include "road_window/section_tab.h"
#include "road_window/tables/text_table_model.h"
#include "road_window/texts/number_text.h"

namespace road = curvestake::road;
using curvestake::roadui::fixedText;
using curvestake::roadui::TypedTable;

namespace {

// A straight road due north, 2 km on a 1 % grade (100 m at K0+000), staked every 50 m: the
// heights of a crowned two-lane section by hand. Both sides: a 3.75 m lane at −2 % that turns
// with the superelevation and a 0.75 m earth shoulder at −3 % that does not. The table keeps the
// crown up to K0+100 and reaches 4 % / −4 % (a curve to the right) at K0+200.
class CrossSectionWindowTest : public ::testing::Test {
 protected:
  static QString fixturePath(const char* name) {
    return QStringLiteral(ROAD_WINDOW_TEST_DATA "/") + QString::fromLatin1(name);
  }

  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto& document = window.document();
    document.paste(TypedTable::Jd, 0, 0, QStringLiteral("BP\t1000\t500\nEP\t3000\t500"));
    document.paste(TypedTable::Profile, 0, 0, QStringLiteral("K0+000\t100\nK2+000\t120"));
    document.setParameterText(curvestake::roadui::Parameter::Interval, QStringLiteral("50"));
    document.paste(TypedTable::Template, 0, 0,
                   QStringLiteral("侧\t代码\t宽度\t横坡\t旋转\n"
                                  "两侧\t行车道\t3.75\t-2%\t是\n"
                                  "两侧\t土路肩\t0.75\t-3%\t否"));
    document.paste(TypedTable::Superelevation, 0, 0,
                   QStringLiteral("K0+100\t-2\t-2\nK0+200\t4\t-4"));
    ASSERT_NE(document.result(), nullptr);
    ASSERT_FALSE(document.roadProblem().has_value())
        << document.roadProblem()->message.toStdString();
  }

  const curvestake::roadui::RoadResult& result() { return *window.document().result(); }

  // The stake table's cell under `caption` on the stake named `name`.
  QString stakeCell(const QString& name, const QString& caption) {
    const QAbstractItemModel& model = *window.stakeView().model();
    int column = -1;
    for (int c = 0; c < model.columnCount(); ++c) {
      if (model.headerData(c, Qt::Horizontal).toString() == caption) column = c;
    }
    for (int row = 0; row < model.rowCount(); ++row) {
      if (model.index(row, 0).data().toString() == name)
        return model.index(row, column).data().toString();
    }
    return QStringLiteral("no stake");
  }

  int stakeRow(const char* name) {
    for (std::size_t i = 0; i < result().stakes.size(); ++i) {
      if (result().stakes[i].name == name) return static_cast<int>(i);
    }
    return -1;
  }

  static bool isMarked(const QModelIndex& cell) {
    return cell.data(Qt::BackgroundRole).value<QBrush>().color() == QColor(255, 214, 214);
  }

  curvestake::roadui::RoadWindow window;
};

// Heights by hand: lanes turn about the centre line (z = profile ± 3.75·slope), the shoulder
// keeps −3 % unless its side's lane falls more steeply (the outside of the curve at −4 %).
TEST_F(CrossSectionWindowTest, StakeTableShowsEveryTemplatePointsHeightAsByHandAndAsTheRoadJob) {
  struct Case {
    const char* stake;
    double leftShoulder, leftLane, rightLane, rightShoulder;
  };
  const Case cases[] = {
      // crown: 100.5 − 0.075, − 0.0225
      {"K0+050", 100.4025, 100.425, 100.425, 100.4025},
      // halfway: +1 % left, −3 % right on 101.5
      {"K0+150", 101.515, 101.5375, 101.3875, 101.365},
      // full: +4 % / −4 % on 102; the right shoulder takes −4 %
      {"K0+200", 102.1275, 102.15, 101.85, 101.82},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stake);
    const QString name = QString::fromLatin1(c.stake);
    EXPECT_EQ(stakeCell(name, QStringLiteral("左 土路肩")), fixedText(c.leftShoulder, 4));
    EXPECT_EQ(stakeCell(name, QStringLiteral("左 行车道")), fixedText(c.leftLane, 4));
    EXPECT_EQ(stakeCell(name, QStringLiteral("右 行车道")), fixedText(c.rightLane, 4));
    EXPECT_EQ(stakeCell(name, QStringLiteral("右 土路肩")), fixedText(c.rightShoulder, 4));
    // Every cell is the road job's own number for that point.
    const auto section =
        curvestake::roadui::sectionOfStake(result(), static_cast<std::size_t>(stakeRow(c.stake)));
    for (const road::SectionPoint& point : section.section.points) {
      if (point.side == road::SectionSide::Centre) continue;
      const QString caption =
          (point.side == road::SectionSide::Left ? QStringLiteral("左 ") : QStringLiteral("右 ")) +
          QString::fromStdString(point.code);
      EXPECT_EQ(stakeCell(name, caption), fixedText(point.z, 4));
    }
  }
}

// About the inner edge the right lane's outer edge keeps its crowned height (102 − 0.075) and the
// centre line rises by 3.75 · (4 − 2) % = 0.075 at K0+200; a 0.2 m layer lowers everything.
TEST_F(CrossSectionWindowTest, RotationAxisAndLayerDepthMoveTheHeights) {
  auto& document = window.document();
  auto& tab = window.sectionTab();
  tab.axisChoice().setCurrentIndex(1);
  emit tab.axisChoice().activated(1);
  EXPECT_EQ(document.sectionInputs().axis, road::RotationAxis::InnerEdge);
  EXPECT_EQ(stakeCell(QStringLiteral("K0+200"), QStringLiteral("设计高程")), fixedText(102.075, 4));
  EXPECT_EQ(stakeCell(QStringLiteral("K0+200"), QStringLiteral("右 行车道")),
            fixedText(101.925, 4));
  EXPECT_EQ(stakeCell(QStringLiteral("K0+200"), QStringLiteral("左 行车道")),
            fixedText(102.225, 4));

  document.setLayerDepthText(QStringLiteral("0.2"));
  EXPECT_EQ(stakeCell(QStringLiteral("K0+200"), QStringLiteral("右 行车道")),
            fixedText(101.725, 4));

  // A depth that is no number, or below the surface, is refused like a parameter: marked, the
  // road kept on show greyed.
  for (const char* text : {"0.2m", "-0.1"}) {
    SCOPED_TRACE(text);
    document.setLayerDepthText(QString::fromUtf8(text));
    ASSERT_TRUE(document.roadProblem().has_value());
    EXPECT_TRUE(document.roadProblem()->layerDepth);
    EXPECT_TRUE(document.resultIsStale());
    EXPECT_TRUE(document.roadProblem()->message.contains(QStringLiteral("路面结构层厚")))
        << document.roadProblem()->message.toStdString();
    EXPECT_FALSE(tab.layerDepthField().styleSheet().isEmpty());
  }
  document.setLayerDepthText(QString());
  EXPECT_FALSE(document.roadProblem().has_value());
  EXPECT_TRUE(tab.layerDepthField().styleSheet().isEmpty());
}

TEST_F(CrossSectionWindowTest, TemplateEditsRecomputeAndUndoOnTheDocumentsOneHistory) {
  auto& table = window.document().templateTable();
  const QString lane = QStringLiteral("左 行车道");
  table.setData(table.index(0, curvestake::roadui::kTemplateWidthColumn), QStringLiteral("3.5"),
                Qt::EditRole);
  EXPECT_EQ(stakeCell(QStringLiteral("K0+200"), lane), fixedText(102.14, 4));  // 102 + 3.5 · 4 %
  window.document().undoStack().undo();
  EXPECT_EQ(table.index(0, curvestake::roadui::kTemplateWidthColumn).data().toString(),
            QStringLiteral("3.75"));
  EXPECT_EQ(stakeCell(QStringLiteral("K0+200"), lane), fixedText(102.15, 4));
  window.document().undoStack().redo();
  EXPECT_EQ(stakeCell(QStringLiteral("K0+200"), lane), fixedText(102.14, 4));

  // Emptied, the template gives way to the cross slopes: no point columns.
  window.document().removeRows(TypedTable::Template, {0, 1});
  EXPECT_EQ(stakeCell(QStringLiteral("K0+200"), lane), QString());
  window.document().undoStack().undo();
  EXPECT_EQ(stakeCell(QStringLiteral("K0+200"), lane), fixedText(102.14, 4));
}

// A refused cell is marked where the surveyor typed it and named in Chinese; the road on show
// stays, greyed, until it is mended.
TEST_F(CrossSectionWindowTest, RefusedCellsAreMarkedAndNamed) {
  using namespace curvestake::roadui;
  struct Case {
    TypedTable table;
    int row, column;
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {TypedTable::Template, 0, kTemplateWidthColumn, "3,75",
       "横断面模板第 1 行：宽度 “3,75” 不是数"},
      {TypedTable::Template, 1, kTemplateSideColumn, "上",
       "横断面模板第 2 行：侧 “上” 不是 左、右 或 两侧"},
      {TypedTable::Template, 1, kTemplateWidthColumn, "-0.75",
       "横断面模板第 2 行：宽度 -0.75 m 不能为负"},
      {TypedTable::Template, 1, kTemplateCodeColumn, "行车道", "代码 “行车道” 在同一侧已经用过"},
      {TypedTable::Superelevation, 1, kSuperChainageColumn, "K0+050",
       "超高加宽表第 2 行：桩号 50 不在上一行之后"},
      {TypedTable::Superelevation, 1, kSuperLeftColumn, "", "超高加宽表第 2 行：左横坡 未填"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    auto& document = window.document();
    QAbstractItemModel& model = c.table == TypedTable::Template
                                    ? static_cast<QAbstractItemModel&>(document.templateTable())
                                    : document.superelevationTable();
    model.setData(model.index(c.row, c.column), QString::fromUtf8(c.text), Qt::EditRole);
    ASSERT_TRUE(document.roadProblem().has_value());
    EXPECT_TRUE(document.roadProblem()->message.contains(QString::fromUtf8(c.says)))
        << document.roadProblem()->message.toStdString();
    EXPECT_TRUE(isMarked(model.index(c.row, c.column)));
    EXPECT_TRUE(document.resultIsStale());
    EXPECT_TRUE(window.statusText().contains(QString::fromUtf8(c.says)));
    document.undoStack().undo();
    EXPECT_FALSE(document.roadProblem().has_value());
    EXPECT_FALSE(isMarked(model.index(c.row, c.column)));
  }
}

// The view draws the road job's section at the selected stake; at a surveyed station on level
// ground 2 m under the shoulders' edges the fill toe lies 1.5 · 2 m beyond them, and the fill
// is the crowned surface over the ground, by hand 2 · (3.75 · 2.06 + 0.75 · 2.01125 + 3 · 2 / 2).
// A side-slope file the road job refuses is not taken: the message names the file and the row.
TEST_F(CrossSectionWindowTest, RefusedSideSlopesAreNotTaken) {
  auto& document = window.document();
  const auto refused = document.openSideSlopesFile(fixturePath("bad_side_slopes.csv"));
  ASSERT_TRUE(refused.has_value());
  EXPECT_TRUE(refused->contains(QStringLiteral("bad_side_slopes.csv")));
  EXPECT_TRUE(refused->contains(QStringLiteral("坡率 1:0 须大于 0"))) << refused->toStdString();
  EXPECT_TRUE(document.sideSlopesFileName().isEmpty());
  EXPECT_FALSE(document.sectionInputs().sideSlopes);
  EXPECT_FALSE(document.roadProblem().has_value());
}

TEST_F(CrossSectionWindowTest, CrossSectionViewFollowsTheStakeTableAndShowsTheEarthworks) {
  auto& document = window.document();
  ASSERT_FALSE(document.openSideSlopesFile(fixturePath("side_slopes.csv")).has_value());
  ASSERT_FALSE(document.openGroundFile(fixturePath("level_ground.csv")).has_value());
  ASSERT_FALSE(document.roadProblem().has_value()) << document.roadProblem()->message.toStdString();

  const int row = stakeRow("K0+050");
  window.stakeView().selectRow(row);
  auto& view = window.crossSectionView();
  ASSERT_TRUE(view.scene().has_value());
  const auto expected = curvestake::roadui::sectionOfStake(result(), static_cast<std::size_t>(row));
  const auto& drawn = view.scene()->section.points;
  ASSERT_EQ(drawn.size(), expected.section.points.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i].offset, expected.section.points[i].offset);
    EXPECT_EQ(drawn[i].z, expected.section.points[i].z);
  }
  ASSERT_TRUE(view.scene()->leftCatch && view.scene()->leftCatch->point);
  ASSERT_TRUE(view.scene()->rightCatch && view.scene()->rightCatch->point);
  EXPECT_NEAR(view.scene()->leftCatch->point->offset, -7.5, 1e-9);
  EXPECT_NEAR(view.scene()->rightCatch->point->offset, 7.5, 1e-9);
  EXPECT_EQ(view.scene()->leftCatch->kind, curvestake::earthwork::SlopeKind::Fill);
  ASSERT_TRUE(view.scene()->areas.has_value());
  EXPECT_NEAR(view.scene()->areas->fill, 24.466875, 1e-9);
  EXPECT_NEAR(view.scene()->areas->cut, 0, 1e-12);

  // The same section 2 m over level ground at K0+100: 50 m of it by average end areas.
  const QAbstractItemModel& earthwork = *window.earthworkView().model();
  EXPECT_EQ(earthwork.index(0, 0).data().toString(), QStringLiteral("K0+050.000"));
  EXPECT_EQ(earthwork.index(0, 1).data().toString(), QStringLiteral("K0+100.000"));
  EXPECT_EQ(earthwork.index(0, 4).data().toString(), QStringLiteral("1223.34"));  // 50 · 24.466875
  EXPECT_EQ(earthwork.index(0, 3).data().toString(), QStringLiteral("0.00"));

  // A stake without a ground section has the section alone; a measured point selected in its
  // table shows the section through it.
  window.stakeView().selectRow(stakeRow("K0+200"));
  EXPECT_FALSE(view.scene()->leftCatch.has_value());
  EXPECT_TRUE(view.scene()->title.startsWith(QStringLiteral("K0+200")));
  ASSERT_FALSE(document.addMeasuredPoints({{QStringLiteral("P1"), 1175, 503, 101.2}}).has_value());
  view.showPoint(document.measuredPoints().front());
  ASSERT_TRUE(view.scene().has_value());
  EXPECT_NEAR(view.scene()->section.chainage, 175, 1e-9);
  EXPECT_TRUE(view.scene()->title.contains(QStringLiteral("P1")));
}

// The window's files carry what the command line's do: the template's points and the catch
// points in the controller CSV (the fill toes 7.5 m either side of a road due north at
// Y = 500), and the sections in LandXML.
TEST_F(CrossSectionWindowTest, ExportsCarryTheTemplatePointsCatchPointsAndSections) {
  auto& document = window.document();
  ASSERT_FALSE(document.openSideSlopesFile(fixturePath("side_slopes.csv")).has_value());
  ASSERT_FALSE(document.openGroundFile(fixturePath("level_ground.csv")).has_value());
  using curvestake::roadui::ExportKind;
  const std::string csv = curvestake::roadui::exportBytes(ExportKind::ControllerCsv, result(), {});
  EXPECT_NE(csv.find("K0+050行车道L,"), std::string::npos) << csv.substr(0, 600);
  EXPECT_NE(csv.find("K0+050LPJ,1050.0000,492.5000,98.4025,坡脚"), std::string::npos)
      << csv.substr(0, 600);
  EXPECT_NE(csv.find("K0+050RPJ,1050.0000,507.5000,98.4025,坡脚"), std::string::npos);
  const std::string xml = curvestake::roadui::exportBytes(ExportKind::LandXml, result(), {});
  EXPECT_NE(xml.find("<CrossSects"), std::string::npos) << xml.substr(0, 400);
}

}  // namespace
