#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>
#include <string>
#include <vector>

#include "cli/alignment_job.h"
#include "cli/alignment_options.h"
#include "cli/earthwork_report.h"
#include "road_job/staked_road.h"
#include "road_window/cross_section_view/cross_section_view.h"
#include "road_window/long_section/centre_ground.h"
#include "road_window/results/slope_stake_model.h"
#include "road_window/road_window.h"
#include "road_window/slope_stake_tab.h"
#include "road_window/window_exports.h"

using curvestake::roadui::SlopeStakeModel;

namespace {

QString cliData(const char* name) {
  return QStringLiteral(CLI_TEST_DATA "/") + QString::fromLatin1(name);
}

// The command line's worked example: a straight road due north from (1000, 500) on a 1 % grade
// from 100 m, two 3.75 m lanes at −2 % and 0.75 m earth shoulders at −3 %, fill slopes 1:1.5
// and cut slopes 1:1; the window opens the same files.
class SlopeStakeWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto& document = window.document();
    ASSERT_FALSE(document.openDesignFile(cliData("straight_road.csv")).has_value());
    ASSERT_FALSE(document.openProfileFile(cliData("straight_profile.csv")).has_value());
    ASSERT_FALSE(document.openTemplateFile(cliData("section_template.csv")).has_value());
    ASSERT_FALSE(document.openSideSlopesFile(cliData("side_slopes.csv")).has_value());
    ASSERT_NE(document.result(), nullptr);
    ASSERT_FALSE(document.roadProblem().has_value());
  }

  curvestake::roadui::SlopeStakeTab& tab() { return window.slopeStakeTab(); }

  void typePoint(const char* x, const char* y, const char* z) {
    tab().xField().setText(QString::fromLatin1(x));
    tab().yField().setText(QString::fromLatin1(y));
    tab().zField().setText(QString::fromLatin1(z));
  }

  QString cell(int row, int column) {
    return tab().answerView().model()->index(row, column).data().toString();
  }

  curvestake::roadui::RoadWindow window;
};

// The command line's slope stake table for the same files and points, a row of cells per point:
// point, chainage, offset, ground z, hinge z, catch at, move, then the instruction.
std::vector<std::vector<std::string>> cliSlopeStakeRows(const std::vector<std::string>& points) {
  std::vector<std::string> args = {CLI_TEST_DATA "/straight_road.csv",    "--profile",
                                   CLI_TEST_DATA "/straight_profile.csv", "--template",
                                   CLI_TEST_DATA "/section_template.csv", "--side-slopes",
                                   CLI_TEST_DATA "/side_slopes.csv"};
  for (const std::string& point : points) {
    args.push_back("--slope-stake");
    args.push_back(point);
  }
  const auto parsed = curvestake::cli::parseAlignmentOptions(args);
  EXPECT_EQ(parsed.error, "");
  auto command = curvestake::cli::readCommandJob(parsed.options);
  auto staked = curvestake::roadjob::stakeRoad(std::get<curvestake::cli::CommandJob>(command).job);
  std::string text;
  curvestake::cli::writeSlopeStakeTable(std::get<curvestake::roadjob::StakedRoad>(staked),
                                        [&text](std::string_view piece) { text += piece; });
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);  // blank
  std::getline(lines, line);  // title
  std::getline(lines, line);  // header
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::vector<std::string> row;
    std::string word;
    while (row.size() < 7 && words >> word) row.push_back(word);
    std::string instruction;
    while (words >> word) instruction += (instruction.empty() ? "" : " ") + word;
    row.push_back(instruction);
    rows.push_back(row);
  }
  return rows;
}

// Each point typed gives the command line's numbers and words; the first two are the README's
// worked example by hand (6.75 m out on a 1:1.5 fill 1.5 m below the hinge; 5.5 m on a 1:1 cut
// 1 m above it), the third moves outward.
TEST_F(SlopeStakeWindowTest, TypedPointsGiveTheCommandLinesAnswers) {
  const struct {
    const char *x, *y, *z, *instruction;
  } cases[] = {
      {"1120", "507", "99.6025", "右侧 填方 向内 0.250 m"},
      {"1120", "493", "102.1025", "左侧 挖方 向内 1.500 m"},
      {"1120", "505", "99.6025", "右侧 填方 向外 1.750 m"},
  };
  std::vector<std::string> points;
  for (const auto& c : cases) {
    typePoint(c.x, c.y, c.z);
    tab().computeButton().click();
    points.push_back(std::string(c.x) + "," + c.y + "," + c.z);
  }
  const auto cli = cliSlopeStakeRows(points);
  ASSERT_EQ(cli.size(), std::size(cases));
  for (int row = 0; row < static_cast<int>(std::size(cases)); ++row) {
    SCOPED_TRACE(row);
    const std::vector<std::string>& expected = cli[static_cast<std::size_t>(row)];
    EXPECT_EQ(expected[7], cases[row].instruction);
    EXPECT_EQ(cell(row, SlopeStakeModel::kName).toStdString(), expected[0]);
    EXPECT_EQ(cell(row, SlopeStakeModel::kChainage).toStdString(), expected[1]);
    EXPECT_EQ(cell(row, SlopeStakeModel::kOffset).toStdString(), expected[2]);
    EXPECT_EQ(cell(row, SlopeStakeModel::kHingeZ).toStdString(), expected[4]);
    EXPECT_EQ(cell(row, SlopeStakeModel::kCatch).toStdString(), expected[5]);
    EXPECT_EQ(cell(row, SlopeStakeModel::kMove).toStdString(), expected[6]);
    EXPECT_EQ(cell(row, SlopeStakeModel::kInstruction).toStdString(), expected[7]);
    tab().answerView().selectRow(row);
    EXPECT_EQ(tab().instructionText().toStdString(), expected[7]);
  }
}

// A point beyond the road's ends is told so in words, with no number to stake by, and so is a
// point the slope's stages never reach; without side slopes no point has an answer, and the tab
// says what is wanting.
TEST_F(SlopeStakeWindowTest, PointsWithoutAnEstimateGetAReasonNotANumber) {
  typePoint("990", "507", "99");  // 10 m before the start
  tab().computeButton().click();
  EXPECT_EQ(cell(0, SlopeStakeModel::kMove), QString());
  EXPECT_EQ(cell(0, SlopeStakeModel::kChainage), QString());
  EXPECT_TRUE(cell(0, SlopeStakeModel::kInstruction).contains(QStringLiteral("起点之前")));

  // Fill stages that end 1 m under the hinge never reach ground 1.5 m under it: the side and
  // kind, and why there is no estimate.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile slopes(folder.filePath(QStringLiteral("short_fill.csv")));
  ASSERT_TRUE(slopes.open(QIODevice::WriteOnly));
  slopes.write("side,kind,ratio,height,berm\nboth,fill,1:1.5,1,\nboth,cut,1:1,,\n");
  slopes.close();
  ASSERT_FALSE(window.document().openSideSlopesFile(slopes.fileName()).has_value());
  typePoint("1120", "507", "99.6025");
  tab().computeButton().click();
  EXPECT_EQ(cell(1, SlopeStakeModel::kMove), QString());
  EXPECT_EQ(cell(1, SlopeStakeModel::kInstruction),
            QStringLiteral("右侧 填方（各级边坡到头仍未达到测点高程）"));

  window.document().clearEarthworks();
  EXPECT_EQ(cell(0, SlopeStakeModel::kInstruction), QString());
  EXPECT_TRUE(tab().messageText().contains(QStringLiteral("边坡表")))
      << tab().messageText().toStdString();
}

// Return in a field and then the button, or Return twice, answer the point once; another point
// is a new row.
TEST_F(SlopeStakeWindowTest, ReturnAndTheButtonComputeOnce) {
  typePoint("1120", "507", "99.6025");
  QTest::keyClick(&tab().zField(), Qt::Key_Return);
  QTest::keyClick(&tab().xField(), Qt::Key_Return);
  QTest::mouseClick(&tab().computeButton(), Qt::LeftButton);
  EXPECT_EQ(window.document().slopeStakePoints().size(), 1U);
  tab().zField().setText(QStringLiteral("99.7"));
  QTest::keyClick(&tab().zField(), Qt::Key_Return);
  EXPECT_EQ(window.document().slopeStakePoints().size(), 2U);
}

// A points file is read as the command line's slope stake file is; a bad cell refuses the whole
// file naming the file, its row and column, a row without its height names the point, and
// nothing of a refused file is kept.
TEST_F(SlopeStakeWindowTest, PointsFileIsReadOrRefusedNamingRowAndField) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const auto write = [&folder](const char* name, const char* text) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  };
  const QString bad = write("bad.csv", "name,x,y,z\nA,1120,507,99.6025\nB,1120,5o7,99.6025\n");
  EXPECT_FALSE(tab().openPointsFile(bad));
  const QString refusal = tab().messageText();
  for (const char* part : {"bad.csv", "第 3 行", "C 列", "“y”"}) {
    EXPECT_TRUE(refusal.contains(QString::fromUtf8(part))) << refusal.toStdString();
  }
  const QString noHeight = write("no_z.csv", "name,x,y,z\nA,1120,507,99.6025\nB,1120,493,\n");
  EXPECT_FALSE(tab().openPointsFile(noHeight));
  EXPECT_EQ(tab().messageText(), QStringLiteral("no_z.csv：边坡放样点 B：缺少地面高程"));
  EXPECT_TRUE(window.document().slopeStakePoints().empty());

  const QString good =
      write("good.csv", "点名,X,Y,高程\nA,1120,507,99.6025\nB,1120,493,102.1025\n");
  ASSERT_TRUE(tab().openPointsFile(good)) << tab().messageText().toStdString();
  ASSERT_EQ(window.document().slopeStakePoints().size(), 2U);
  EXPECT_EQ(cell(1, SlopeStakeModel::kName), QStringLiteral("B"));
  EXPECT_EQ(cell(1, SlopeStakeModel::kInstruction), QStringLiteral("左侧 挖方 向内 1.500 m"));
}

// The answer selected is drawn on the section at the point's own chainage, K0+125.5, where no
// stake is, with the hinge and the estimated catch point.
TEST_F(SlopeStakeWindowTest, SelectedAnswerIsDrawnOnTheSectionThroughThePoint) {
  typePoint("1125.5", "507", "99.6575");  // 1.5 m below the hinge at K0+125.5
  tab().computeButton().click();
  tab().answerView().selectRow(0);
  const auto& scene = window.crossSectionView().scene();
  ASSERT_TRUE(scene.has_value());
  ASSERT_TRUE(scene->slopeStake.has_value());
  EXPECT_DOUBLE_EQ(scene->section.chainage, 125.5);
  EXPECT_NEAR(scene->slopeStake->stake.hinge.offset, 4.5, 1e-9);
  EXPECT_NEAR(scene->slopeStake->stake.hinge.z, 101.255 - 0.075 - 0.0225, 1e-9);
  ASSERT_TRUE(scene->slopeStake->stake.catchDistance.has_value());
  EXPECT_NEAR(*scene->slopeStake->stake.catchDistance, 6.75, 1e-9);
  EXPECT_TRUE(scene->title.contains(QStringLiteral("K0+125.5")));

  // A stake selected in the stake table takes the view back.
  window.stakeView().selectRow(2);
  ASSERT_TRUE(window.crossSectionView().scene().has_value());
  EXPECT_FALSE(window.crossSectionView().scene()->slopeStake.has_value());
}

// The long section's ground line stands at the surveyed stations on the ground sections' own
// heights at the centre line (ground.csv: level across, 1 m under the hinge, 99.9025 at K0+100,
// 100.3025 at K0+140), its band's fill height the design's 101 and 101.4 above them; a section
// that does not reach across the centre line leaves a gap.
TEST_F(SlopeStakeWindowTest, LongSectionGroundStandsOnTheSectionsCentreHeights) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile::copy(cliData("ground.csv"), folder.filePath(QStringLiteral("ground.csv")));
  QFile file(folder.filePath(QStringLiteral("ground.csv")));
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write("K0+180,2,100.9\nK0+180,20,100.5\n");  // the right side only
  file.close();
  ASSERT_FALSE(window.document().openGroundFile(file.fileName()).has_value());
  const auto grounds = curvestake::roadui::centreGround(*window.document().result());
  ASSERT_EQ(grounds.size(), 3U);
  const struct {
    double chainage, ground, design;
  } expected[] = {{100, 99.9025, 101}, {140, 100.3025, 101.4}};
  for (std::size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(grounds[k].chainage, expected[k].chainage);
    ASSERT_TRUE(grounds[k].ground.has_value());
    EXPECT_NEAR(*grounds[k].ground, expected[k].ground, 1e-9);
    EXPECT_NEAR(grounds[k].design, expected[k].design, 1e-9);
  }
  EXPECT_DOUBLE_EQ(grounds[2].chainage, 180);
  EXPECT_FALSE(grounds[2].ground.has_value());

  // The SVG export draws what the window draws: the ground line in the legend and the band.
  const std::string svg =
      curvestake::roadui::sectionSvgBytes(*window.document().result(), {}, std::nullopt, 1200, 400);
  for (const char* part : {"地面线", "填高", "挖深", ">1.10<"}) {
    EXPECT_NE(svg.find(part), std::string::npos) << part;
  }
}

}  // namespace
