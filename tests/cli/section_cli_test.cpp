// The cross-section and the earthworks through the `alignment` command, on straight_road.csv: a
// straight road due north from (1000, 500), so the point `offset` m right of chainage c lies at
// (1000 + c, 500 + offset), with straight_profile.csv rising at 1 % from 100 m at K0+000.
// section_template.csv: lanes 3.75 m at -2 % that rotate, earth shoulders 0.75 m at -3 % that
// do not; side_slopes.csv: fill 1:1.5, cut 1:1; ground.csv: level ground 1 m below the hinge at
// K0+100 and K0+140. Every number below is a hand computation on these.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "json_reader.h"

using namespace cli_test;
using curvestake::json_test::JsonValue;
using curvestake::json_test::readJson;

namespace {

const std::string kData = CLI_TEST_DATA;
const std::string kRoad = kData + "/straight_road.csv --profile " + kData +
                          "/straight_profile.csv --template " + kData + "/section_template.csv";
const std::string kEarthwork =
    kRoad + " --side-slopes " + kData + "/side_slopes.csv --ground " + kData + "/ground.csv";
constexpr double kTight = 1e-9;

const JsonValue& stakeNamed(const JsonValue& json, const std::string& name) {
  for (const auto& stake : json["stakes"].array()) {
    if (stake["name"].text() == name) return stake;
  }
  throw std::out_of_range("no stake " + name);
}

}  // namespace

// At K0+100 the centre line lies at 101 m; the lane edge 3.75 m out 0.075 m lower, the
// shoulder's edge 4.5 m out 0.0225 m lower again. The ground lies level 1 m below the hinge, so
// the fill slope 1:1.5 meets it 1.5 m further out. The fill area is the lanes' trapezoids
// 3.75 * (1.0975 + 1.0225), the shoulders' 0.75 * (1.0225 + 1) and the slopes' triangles
// 1.5 * 1, in all 10.966875 m²; K0+140 has the same section, so 40 m give 438.675 m³.
TEST(SectionCli, TemplatePointsCatchPointsAreasAndVolumes) {
  Scratch scratch;
  const std::string csv = scratch / "earthwork.csv";
  const CliRun run = runAlignment(kEarthwork + " --json --earthwork-csv " + csv);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = readJson(run.out);
  const auto& stake = stakeNamed(json, "K0+100");

  struct Point {
    const char* side;
    const char* code;
    double offset, z;
  };
  const Point want[] = {
      {"left", "土路肩", -4.5, 100.9025},
      {"left", "行车道", -3.75, 100.925},
      {"centre", "", 0, 101},
      {"right", "行车道", 3.75, 100.925},
      {"right", "土路肩", 4.5, 100.9025},
  };
  const auto& section = stake["section"].array();
  ASSERT_EQ(section.size(), std::size(want));
  for (std::size_t k = 0; k < section.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(section[k]["side"].text(), want[k].side);
    EXPECT_EQ(section[k]["code"].text(), want[k].code);
    EXPECT_NEAR(section[k]["offset"].number(), want[k].offset, kTight);
    EXPECT_NEAR(section[k]["x"].number(), 1100, kTight);
    EXPECT_NEAR(section[k]["y"].number(), 500 + want[k].offset, kTight);
    EXPECT_NEAR(section[k]["z"].number(), want[k].z, kTight);
  }

  for (const auto& [side, offset] : {std::pair{"left", -6.0}, std::pair{"right", 6.0}}) {
    const auto& point = stake["catch"][side];
    EXPECT_EQ(point["kind"].text(), "fill");
    EXPECT_NEAR(point["offset"].number(), offset, kTight);
    EXPECT_NEAR(point["z"].number(), 99.9025, kTight);
    EXPECT_NEAR(point["y"].number(), 500 + offset, kTight);
  }
  EXPECT_NEAR(stake["areas"]["fill"].number(), 10.966875, 1e-9);
  EXPECT_NEAR(stake["areas"]["cut"].number(), 0, 1e-9);

  const auto& earthwork = json["earthwork"].array();
  ASSERT_EQ(earthwork.size(), 1u);
  EXPECT_NEAR(earthwork[0]["from"].number(), 100, kTight);
  EXPECT_NEAR(earthwork[0]["to"].number(), 140, kTight);
  EXPECT_NEAR(earthwork[0]["fill_volume"].number(), 438.675, 1e-8);
  EXPECT_NEAR(earthwork[0]["fill_total"].number(), 438.675, 1e-8);

  EXPECT_EQ(readFile(csv),
            "\xEF\xBB\xBF"
            "from,to,length,cut_volume,fill_volume,cut_total,fill_total,complete\r\n"
            "K0+100.000,K0+140.000,40.000,0.000,438.675,0.000,438.675,yes\r\n");
}

// A stake between the surveyed stations has its section and no catch points.
TEST(SectionCli, OnlySurveyedStationsHaveCatchPoints) {
  const CliRun run = runAlignment(kEarthwork + " --json --interval 20");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = readJson(run.out);
  const auto& between = stakeNamed(json, "K0+120");
  EXPECT_EQ(between["section"].array().size(), 5u);
  EXPECT_THROW(between["catch"], std::out_of_range);
}

// The field answer at K0+120 (hinges at 101.1025 m, 4.5 m out): 1.5 m below the hinge a fill of
// 1:1.5 reaches the ground 4.5 + 2.25 = 6.75 m out, so from 7 m the crew moves 0.25 m in; 1 m
// above the hinge a cut of 1:1 leaves the ground 5.5 m out, 1.5 m in from 7 m.
TEST(SectionCli, SlopeStakesSayHowFarToMove) {
  const std::string points = " --slope-stake 1120,507,99.6025 --slope-stake 1120,493,102.1025";
  const CliRun json = runAlignment(kEarthwork + points + " --json");
  ASSERT_EQ(json.status, 0) << json.err;
  const JsonValue answer = readJson(json.out);
  const auto& stakes = answer["slope_stakes"].array();
  ASSERT_EQ(stakes.size(), 2u);
  struct Want {
    const char* side;
    const char* kind;
    double offset, catchOffset, move;
  };
  const Want want[] = {{"right", "fill", 7, 6.75, -0.25}, {"left", "cut", -7, 5.5, -1.5}};
  for (std::size_t k = 0; k < stakes.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(stakes[k]["chainage"].number(), 120, kTight);
    EXPECT_NEAR(stakes[k]["offset"].number(), want[k].offset, kTight);
    EXPECT_EQ(stakes[k]["side"].text(), want[k].side);
    EXPECT_EQ(stakes[k]["kind"].text(), want[k].kind);
    EXPECT_NEAR(stakes[k]["hinge_z"].number(), 101.1025, kTight);
    EXPECT_NEAR(stakes[k]["catch_offset"].number(), want[k].catchOffset, kTight);
    EXPECT_NEAR(stakes[k]["move"].number(), want[k].move, kTight);
  }

  // Measured for the station K0+120, 2 m ahead of it, the point is on that station's section.
  const CliRun station = runAlignment(kEarthwork + " --slope-stake K0+120,1122,507,99.6025 --json");
  ASSERT_EQ(station.status, 0) << station.err;
  const JsonValue forStation = readJson(station.out);
  const auto& first = forStation["slope_stakes"][std::size_t{0}];
  EXPECT_NEAR(first["chainage"].number(), 120, kTight);
  EXPECT_NEAR(first["offset"].number(), 7, kTight);
  EXPECT_NEAR(first["move"].number(), -0.25, kTight);

  const CliRun report = runAlignment(kEarthwork + points);
  ASSERT_EQ(report.status, 0) << report.err;
  EXPECT_NE(report.out.find("右侧 填方 向内 0.250 m"), std::string::npos) << report.out;
  EXPECT_NE(report.out.find("左侧 挖方 向内 1.500 m"), std::string::npos);
  EXPECT_NE(report.out.find("438.675"), std::string::npos);
}

// Superelevated at +4 % left and -4 % right from the table's one row, at K0+100 (profile 101 m):
// about the centre line the centre keeps 101 m; about the inner (right, lower) edge that edge
// keeps its normal height 100.925 m and the centre lies 0.15 m above it; about the outer (left)
// edge that edge keeps 100.925 m and the centre lies 0.15 m below it. A layer 0.2 m deep lowers
// them all.
TEST(SectionCli, TheRotationAxisAndTheLayerDepthMoveTheCentreLine) {
  struct Case {
    const char* options;
    double centre;
  };
  const Case cases[] = {
      {"", 101},
      {" --rotation-axis centre", 101},
      {" --rotation-axis inner", 101.075},
      {" --rotation-axis outer", 100.775},
      {" --rotation-axis inner --layer-depth 0.2", 100.875},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    const CliRun run = runAlignment(kRoad + " --json --superelevation " + kData +
                                    "/superelevation.csv" + c.options);
    ASSERT_EQ(run.status, 0) << run.err;
    const JsonValue json = readJson(run.out);
    const auto& stake = stakeNamed(json, "K0+100");
    EXPECT_NEAR(stake["z"].number(), c.centre, kTight);
    const auto& section = stake["section"].array();
    EXPECT_NEAR(section[1]["z"].number(), c.centre + 0.15, kTight);  // the left lane edge
    EXPECT_NEAR(section[3]["z"].number(), c.centre - 0.15, kTight);  // the right lane edge
  }
}

// Each refusal names the file or option, and the row and field, in at most three lines; nothing
// is written.
TEST(SectionCli, RefusalsNameFileRowAndField) {
  Scratch scratch;
  const auto file = [&](const std::string& name, const std::string& text) {
    const std::string path = scratch / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  };
  const std::string slopes = " --side-slopes " + kData + "/side_slopes.csv";
  const std::string ground = " --ground " + kData + "/ground.csv";
  const std::string road = kData + "/straight_road.csv";
  const std::string profile = " --profile " + kData + "/straight_profile.csv";
  struct Case {
    std::string args;
    int status;
    std::vector<std::string> words;  // each in the message
  };
  const Case cases[] = {
      {road + profile + " --template " +
           file("w.csv", "side,code,width,slope\nboth,lane,3.75,-2\nboth,shoulder,abc,-3\n"),
       1,
       {"w.csv", "row 3", "column C", "\"abc\""}},
      {road + profile + " --template " +
           file("s.csv", "side,code,width,slope\nboth,lane,3.75,-2\nup,shoulder,1,-3\n"),
       1,
       {"s.csv", "row 3", "side", "up"}},
      {road + profile + " --template " + file("n.csv", "side,code,width,slope\nboth,lane,-1,-2\n"),
       1,
       {"n.csv", "row 2", "width"}},
      {kRoad + " --superelevation " +
           file("o.csv", "chainage,left,right\nK0+200,-2,-2\nK0+100,2,-2\n"),
       1,
       {"o.csv", "row 3", "chainage"}},
      {kRoad + " --side-slopes " + file("k.csv", "side,kind,ratio\nboth,fill,1.5\nleft,up,1\n") +
           ground,
       1,
       {"k.csv", "row 3", "kind", "up"}},
      {kRoad + slopes + " --ground " +
           file("g.csv", "chainage,offset,elevation\nK3+000,-5,100\nK3+000,5,100\n"),
       1,
       {"g.csv", "row 2", "K3+000", "off the road"}},
      {kRoad + ground, 1, {"ground.csv", "side slopes (--side-slopes)"}},
      {road + " --template " + kData + "/section_template.csv" + slopes + ground,
       1,
       {"ground.csv", "profile (--profile)"}},
      {kRoad + " --slope-stake 1120,507,99", 1, {"--slope-stake", "side slopes"}},
      {kRoad + slopes + " --slope-stake 1120,507", 2, {"--slope-stake", "X,Y,Z"}},
      {kRoad + slopes + " --slope-stake K0+120,1120,507", 2, {"--slope-stake", "X,Y,Z"}},
      {kRoad + slopes + " --slope-stake 1120,507,99 --slope-stake K3+000,1120,507,99",
       1,
       {"--slope-stake", "point 2", "K3+000", "off the road"}},
      {road + " --superelevation " + kData + "/superelevation.csv", 2, {"--template"}},
      {kRoad + " --cross-slope-left -2", 2, {"--template", "--cross-slope-left"}},
      {kRoad + " --rotation-axis middle", 2, {"--rotation-axis", "middle"}},
      {kRoad + " --earthwork-csv " + (scratch / "e.csv"), 2, {"--earthwork-csv", "--ground"}},
      {kRoad + " --layer-depth -0.1", 2, {"--layer-depth"}},
      {kRoad + " --template " + file("h.csv", "side,code,slope\nboth,lane,-2\n"),
       1,
       {"h.csv", "width"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const CliRun run = runAlignment(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_TRUE(run.out.empty());
    EXPECT_GE(lineCount(run.err), 1u);
    EXPECT_LE(lineCount(run.err), 3u) << run.err;
    for (const std::string& word : c.words) {
      EXPECT_NE(run.err.find(word), std::string::npos) << word << " in " << run.err;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(scratch / "e.csv"));
}

// The same tables on the first sheet of .xls workbooks (written by LibreOffice Calc from the CSV
// files, numbers as number cells) give the same answer to the byte.
TEST(SectionCli, TablesOnAWorkbooksFirstSheetReadAsTheirCsvFiles) {
  const std::string common =
      kData + "/straight_road.csv --json --profile " + kData + "/straight_profile.csv";
  const CliRun csv =
      runAlignment(common + " --template " + kData + "/section_template.csv" + " --side-slopes " +
                   kData + "/side_slopes.csv --ground " + kData + "/ground.csv");
  const CliRun xls =
      runAlignment(common + " --template " + kData + "/section_template.xls" + " --side-slopes " +
                   kData + "/side_slopes.xls --ground " + kData + "/ground.xls");
  ASSERT_EQ(csv.status, 0) << csv.err;
  ASSERT_EQ(xls.status, 0) << xls.err;
  EXPECT_EQ(xls.out, csv.out);
}
