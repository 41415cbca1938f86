// Element tables read from files: the forms designers and calculators write, the file kinds
// told apart by their contents, and refusals at the sheet's row and column.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <variant>

#include "alignment/alignment.h"
#include "alignment/stake_out.h"
#include "alignment_files/angle_cell.h"
#include "alignment_files/element_table_cells.h"
#include "alignment_files/input_files.h"
#include "files_fixture.h"
#include "xls/workbook.h"

namespace curvestake::road {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

class ElementTableFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("element_table_file_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path write(const std::string& name, const std::string& bytes) {
    const auto path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  ElementTable elementsOf(const std::filesystem::path& path) {
    RoadInput input = test::valueOrFail(readRoadFile(path));
    EXPECT_TRUE(std::holds_alternative<ElementTable>(input.table)) << path;
    return std::get<ElementTable>(std::move(input.table));
  }

  std::string refusalOf(const std::string& csv) {
    const auto read = readRoadFile(write("bad.csv", csv));
    EXPECT_FALSE(read.ok()) << csv;
    return read.ok() ? std::string() : read.error().message;
  }

  std::filesystem::path folder_;
};

TEST(AzimuthCells, EveryWrittenFormGivesTheSameAngle) {
  const double expected = (146 + 50.0 / 60 + 55.6 / 3600) * kDegree;
  for (const char* text : {"146°50′55.6″", "146° 50′ 55.6″", "146°50'55.6\"", "146-50-55.6",
                           "146d50m55.6s", "146D50M55.6S", "146.84877777777777"}) {
    const NumberReading read = readAzimuth(text);
    ASSERT_EQ(read.status, NumberStatus::Number) << text;
    EXPECT_NEAR(read.value, expected, 1e-12) << text;
  }
  EXPECT_NEAR(readAzimuth("146°50′").value, (146 + 50.0 / 60) * kDegree, 1e-15);

  struct Packed {
    const char* text;
    double degrees;
  };
  for (const Packed& p :
       {Packed{"146.50556", 146 + 50.0 / 60 + 55.6 / 3600}, Packed{"146.5", 146 + 50.0 / 60},
        Packed{"0.0001", 1.0 / 3600}, Packed{"359.595999", 359 + 59.0 / 60 + 59.99 / 3600}}) {
    const NumberReading read = readPackedDms(p.text);
    ASSERT_EQ(read.status, NumberStatus::Number) << p.text;
    EXPECT_NEAR(read.value, p.degrees * kDegree, 1e-13) << p.text;
  }

  for (const char* bad : {"146°60′00″", "146°50′60″", "146°x", "abc", "146-50-", "1-2-3-4"})
    EXPECT_EQ(readAzimuth(bad).status, NumberStatus::NotANumber) << bad;
  for (const char* bad : {"146.6000", "146.5960", "-1.2", "146°50′"})
    EXPECT_EQ(readPackedDms(bad).status, NumberStatus::NotANumber) << bad;
  EXPECT_EQ(readAzimuth("  ").status, NumberStatus::Empty);
}

// data/hook_elements.csv (and its GB18030 copy) under a title row, in Chinese, every azimuth
// written another way and every start after the first a check: 100 m east, a quarter circle of 50 m
// to the right, 100 m south. The end lies 50 m east and 150 m south of the arc's start, by geometry
// alone.
TEST_F(ElementTableFile, ReadsAChineseTableWithItsChecks) {
  // The same table as Chinese spreadsheet programs save "CSV": GB18030.
  const ElementTable gb18030 =
      elementsOf(write("hook_gb.csv", test::dataFile("hook_elements_gb18030.csv")));
  ASSERT_EQ(gb18030.rows.size(), 3u);
  EXPECT_EQ(gb18030.rows[1].turn, Turn::Right);
  EXPECT_TRUE(std::isinf(*gb18030.rows[2].radiusStart));

  const ElementTable table = elementsOf(write("hook.txt", test::dataFile("hook_elements.csv")));
  ASSERT_EQ(table.rows.size(), 3u);
  EXPECT_EQ(table.rows[1].name, "C1");
  EXPECT_EQ(table.rows[1].turn, Turn::Right);
  EXPECT_EQ(table.rows[2].turn, Turn::None);
  EXPECT_TRUE(std::isinf(*table.rows[2].radiusStart));
  EXPECT_FALSE(table.rows[0].radiusStart.has_value());

  const auto built = Alignment::build(table);
  const Alignment& road = std::get<Alignment>(built);
  const Pose end = road.poseAt(road.endChainage());
  EXPECT_NEAR(end.x, 850, 1e-6);
  EXPECT_NEAR(end.y, 2150, 1e-6);
  EXPECT_NEAR(end.azimuth, std::numbers::pi, 1e-9);
  EXPECT_NEAR(road.endChainage(), 278.5398163, 1e-9);
}

// The English columns in another order, the packed azimuth, turns as letters, and the same
// table on a workbook's first sheet (numbers as numbers, texts as texts).
TEST_F(ElementTableFile, EnglishColumnsPackedAzimuthsAndWorkbooks) {
  const std::string csv =
      "turn,length,name,chainage,x,y,azimuth_dms,radius_start,radius_end,a\n"
      ",100,L1,0,1000,2000,90,0,0,\n"
      "R,78.5398163,C1,,,,,50,50,\n"
      ",100,L2,,950,2150,180.0000,inf,inf,\n";
  const ElementTable fromCsv = elementsOf(write("english.csv", csv));
  EXPECT_NEAR(*fromCsv.rows[0].azimuth, 90 * kDegree, 1e-15);
  EXPECT_NEAR(*fromCsv.rows[2].azimuth, 180 * kDegree, 1e-15);

  xls::Workbook book = xls::Workbook::create();
  xls::Sheet sheet = book.sheetAt(0);
  const std::u16string_view header[] = {
      u"名称", u"起点桩号", u"起点X",    u"起点Y", u"方位角(度.分秒)",
      u"长度", u"起点半径", u"终点半径", u"转向",  u"A"};
  sheet.setTexts(1, 1, header);
  sheet.setText(2, 1, u"L1");
  sheet.setText(2, 2, u"K0+000");
  sheet.setNumber(2, 3, 1000);
  sheet.setNumber(2, 4, 2000);
  sheet.setNumber(2, 5, 90);
  sheet.setNumber(2, 6, 100);
  sheet.setText(3, 1, u"C1");
  sheet.setNumber(3, 6, 78.5398163);
  sheet.setNumber(3, 7, 50);
  sheet.setNumber(3, 8, 50);
  sheet.setText(3, 9, u"右");
  sheet.setText(4, 1, u"L2");
  sheet.setNumber(4, 6, 100);
  const auto bytes = book.toBytes();
  const auto path = write("sheet.csv", std::string(bytes.begin(), bytes.end()));
  const ElementTable fromSheet = elementsOf(path);
  ASSERT_EQ(fromSheet.rows.size(), 3u);

  const auto a = std::get<Alignment>(Alignment::build(fromCsv));
  const auto b = std::get<Alignment>(Alignment::build(fromSheet));
  const Pose endA = a.poseAt(a.endChainage());
  const Pose endB = b.poseAt(b.endChainage());
  EXPECT_NEAR(endA.x, 850, 1e-6);
  EXPECT_NEAR(endA.y, 2150, 1e-6);
  EXPECT_EQ(endA.x, endB.x);
  EXPECT_EQ(endA.y, endB.y);
}

// A JD table is still a JD table, however its columns are named; an element table's start
// chainage comes with it.
TEST_F(ElementTableFile, JdTablesStayJdTables) {
  const auto jd = test::valueOrFail(readRoadFile(write("jd.csv", test::dataFile("jd_table.csv"))));
  ASSERT_TRUE(std::holds_alternative<DesignTable>(jd.table));
  test::expectSameTable(test::realisticTable(), std::get<DesignTable>(jd.table));
  const auto jdSheet =
      test::valueOrFail(readRoadFile(write("jd.xls", test::dataFile("jd_table.xls"))));
  EXPECT_TRUE(std::holds_alternative<DesignTable>(jdSheet.table));

  const auto hookPath = write("hook.csv", test::dataFile("hook_elements.csv"));
  const auto hook = test::valueOrFail(readRoadFile(hookPath));
  EXPECT_EQ(hook.startChainage, 0);
  // Those who take JD tables only (the road window) refuse it as what it is, not as a JD table
  // without names or radii.
  const auto asJd = readDesignFile(hookPath);
  ASSERT_FALSE(asJd.ok());
  EXPECT_NE(asJd.error().message.find("element road"), std::string::npos) << asJd.error().message;
}

TEST_F(ElementTableFile, RefusalsNameTheRowAndTheColumn) {
  const std::string header = "name,chainage,x,y,azimuth,length,radius_start,radius_end,turn,a\n";
  const std::string first = "L1,K1+000,1000,2000,90,100,,,,\n";
  struct Case {
    const char* what;
    std::string csv;
    std::string named;  // the message holds this
  };
  const Case cases[] = {
      {"a word as a length", header + first + "C1,,,,,abc,50,50,R,\n",
       "row 3, point \"C1\", column F (\"length\"): \"abc\" is not a number"},
      {"a blank length", header + first + "C1,,,,,,50,50,R,\n",
       "row 3, point \"C1\", column F (\"length\"): no length"},
      {"an unknown turn", header + first + "C1,,,,,50,50,50,up,\n",
       "row 3, point \"C1\", column I (\"turn\"): \"up\" is no turn"},
      {"a bad angle", header + first + "C1,,,,91°70′,50,50,50,R,\n",
       "row 3, point \"C1\", column E (\"azimuth\"): \"91°70′\" is not a number or an angle"},
      {"no turn column", "name,chainage,x,y,azimuth,length,radius_start,radius_end\n" + first,
       "row 1: the header has no turn (转向) column"},
      {"two azimuths",
       "name,chainage,x,y,azimuth,length,radius_start,radius_end,turn,方位角(度.分秒)\n" + first,
       "a packed azimuth beside the azimuth column E"},
      {"a repeated column",
       "name,chainage,x,y,azimuth,length,radius_start,r1,radius_end,turn\n" + first,
       "row 1, column H (\"r1\"): a second radius_start column; column G is one already"},
      {"no elements", header, "no elements below the header in row 1"},
      // The element method's own refusals, at the sheet's row and column: a start 7 mm off, A
      // against the radii, a start missing.
      {"a start that does not fit", header + first + "L2,,1000.007,2100,,50,,,,\n",
       "row 3, point \"L2\", column C (\"x\"): the given start X 1000.007 is 7.0 mm"},
      {"A that does not fit", header + first + "S1,,,,,60,inf,300,R,130\n",
       "row 3, point \"S1\", column J (\"a\"): A 130.000 does not fit the length and the radii, "
       "which give A 134.164"},
      {"no start point", header + "L1,K1+000,,2000,90,100,,,,\n",
       "row 2, point \"L1\", column C (\"x\")"},
  };
  for (const Case& c : cases) {
    const std::string message = refusalOf(c.csv);
    EXPECT_NE(message.find(c.named), std::string::npos) << c.what << ": " << message;
  }
}

}  // namespace
}  // namespace curvestake::road
