// The cross-section and the earthworks through the `alignment` command, on straight_road.csv: a
// straight road due north from (1000, 500), so the point `offset` m right of chainage c lies at
// (1000 + c, 500 + offset), with straight_profile.csv rising at 1 % from 100 m at K0+000.
// section_template.csv: lanes 3.75 m at -2 % that rotate, earth shoulders 0.75 m at -3 % that
// do not; side_slopes.csv: fill 1:1.5, cut 1:1; ground.csv: level ground 1 m below the hinge at
// K0+100 and K0+140. Every number below is a hand computation on these.
#include <gtest/gtest.h>

#include <cmath>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "alignment_files/landxml.h"
#include "alignment_files/profile_landxml.h"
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

// The controller's list gains, after each stake's centre, the template's points (station, code,
// side letter) and at the surveyed stations the catch points (坡脚 PJ of a fill), with heights:
// at K0+100 the hand numbers of the first test, on the line x = 1100.
TEST(SectionCli, ControllerListHoldsTheSectionAndCatchPoints) {
  Scratch scratch;
  const std::string csv = scratch / "stakes.csv";
  const CliRun run = runAlignment(kEarthwork + " --csv " + csv);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string text = readFile(csv);
  EXPECT_NE(text.find("\r\n"
                      "K0+100C,1100.0000,500.0000,101.0000,\r\n"
                      "K0+100LPJ,1100.0000,494.0000,99.9025,坡脚\r\n"
                      "K0+100土路肩L,1100.0000,495.5000,100.9025,土路肩\r\n"
                      "K0+100行车道L,1100.0000,496.2500,100.9250,行车道\r\n"
                      "K0+100行车道R,1100.0000,503.7500,100.9250,行车道\r\n"
                      "K0+100土路肩R,1100.0000,504.5000,100.9025,土路肩\r\n"
                      "K0+100RPJ,1100.0000,506.0000,99.9025,坡脚\r\n"
                      "K0+120C,"),
            std::string::npos)
      << text.substr(0, 2000);
  // Between the surveyed stations a stake has its section's points and no catch points.
  EXPECT_NE(text.find("\r\nK0+120土路肩R,1120.0000,504.5000,101.1025,土路肩\r\nK0+140C,"),
            std::string::npos);
}

// Without a template or ground the list is as it always was, to the byte.
TEST(SectionCli, ControllerListWithoutATemplateIsUnchanged) {
  Scratch scratch;
  const std::string csv = scratch / "stakes.csv";
  const CliRun run =
      runAlignment(kData + "/straight_road.csv --profile " + kData +
                   "/straight_profile.csv --interval 1000 --left-offset 5 --csv " + csv);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(readFile(csv),
            "\xEF\xBB\xBFname,x,y,z,code\r\n"
            "K0+000C,1000.0000,500.0000,100.0000,QD\r\n"
            "K0+000L,1000.0000,495.0000,100.0000,QD\r\n"
            "K1+000C,2000.0000,500.0000,110.0000,\r\n"
            "K1+000L,2000.0000,495.0000,110.0000,\r\n"
            "K2+000C,3000.0000,500.0000,120.0000,ZD\r\n"
            "K2+000L,3000.0000,495.0000,120.0000,ZD\r\n");
}

// LandXML gains the surveyed stations as <CrossSects>: the ground, the design line from catch
// point to catch point with its codes, areas and the volume from the station before; the
// alignment and profile readers still read the file.
TEST(SectionCli, LandXmlHoldsTheCrossSections) {
  Scratch scratch;
  const std::string xml = scratch / "road.xml";
  const CliRun run = runAlignment(kEarthwork + " --landxml " + xml);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string text = readFile(xml);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(text.c_str()));
  const pugi::xml_node sections =
      document.child("LandXML").child("Alignments").child("Alignment").child("CrossSects");
  ASSERT_TRUE(sections);
  std::vector<pugi::xml_node> each;
  for (pugi::xml_node node : sections.children("CrossSect")) each.push_back(node);
  ASSERT_EQ(each.size(), 2u);
  EXPECT_STREQ(each[0].attribute("sta").value(), "100");
  EXPECT_STREQ(each[0].attribute("name").value(), "K0+100");
  EXPECT_NEAR(each[0].attribute("areaFill").as_double(), 10.966875, 1e-9);
  EXPECT_NEAR(each[0].attribute("areaCut").as_double(), 0, 1e-9);
  EXPECT_FALSE(each[0].attribute("volumeFill"));
  EXPECT_NEAR(each[1].attribute("volumeFill").as_double(), 438.675, 1e-9);
  EXPECT_STREQ(each[0].child("CrossSectSurf").attribute("name").value(), "ground");
  EXPECT_STREQ(each[0].child("CrossSectSurf").child_value("PntList2D"), "-20 99.9025 20 99.9025");
  struct Point {
    const char* code;
    double offset, z;
  };
  const Point want[] = {{"坡脚", -6, 99.9025},      {"土路肩", -4.5, 100.9025},
                        {"行车道", -3.75, 100.925}, {"", 0, 101},
                        {"行车道", 3.75, 100.925},  {"土路肩", 4.5, 100.9025},
                        {"坡脚", 6, 99.9025}};
  std::vector<pugi::xml_node> design;
  for (pugi::xml_node node : each[0].child("DesignCrossSectSurf").children("CrossSectPnt"))
    design.push_back(node);
  ASSERT_EQ(design.size(), std::size(want));
  for (std::size_t k = 0; k < design.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_STREQ(design[k].attribute("code").value(), want[k].code);
    std::istringstream point(design[k].text().get());
    double offset = NAN, z = NAN;
    point >> offset >> z;
    EXPECT_NEAR(offset, want[k].offset, 1e-9);
    EXPECT_NEAR(z, want[k].z, 1e-9);
  }

  const auto alignment = curvestake::road::readLandXml(text);
  ASSERT_TRUE(alignment.ok()) << alignment.error().message;
  EXPECT_EQ(alignment.value().table.points.size(), 2u);
  const auto profile = curvestake::road::readProfileLandXml(text);
  ASSERT_TRUE(profile.ok()) << profile.error().message;
  EXPECT_EQ(profile.value().table.points.size(), 2u);
}

// The cross-section book, in the pole-and-tape form (each 高差/平距 from the point before, the
// left side read leftward from the chainage) and in the level form (from the centre stake, 平距
// and 高差 in cells of their own), gives the ground that ground_sloping.csv lists as points:
// K0+100 left −6 m 99.6025, −14 m 99.1025 (−0.3 over 6 m, then −0.5 over 8 m), right 5 m
// 99.7025, 15 m 99.3025; K0+140 left −10 m 100.9025, −14 m 100.7025, right 3 m 100.6025, 15 m
// 101.8025. So the catch points, areas and volumes agree.
TEST(SectionCli, CrossSectionBooksReadAsTheirPoints) {
  const std::string slopes = " --json --side-slopes " + kData + "/side_slopes.csv --ground ";
  const CliRun points = runAlignment(kRoad + slopes + kData + "/ground_sloping.csv");
  ASSERT_EQ(points.status, 0) << points.err;
  const JsonValue want = readJson(points.out);
  for (const char* book : {"/ground_book.csv", "/ground_book_level.csv"}) {
    SCOPED_TRACE(book);
    const CliRun run = runAlignment(kRoad + slopes + kData + book);
    ASSERT_EQ(run.status, 0) << run.err;
    const JsonValue got = readJson(run.out);
    for (const char* name : {"K0+100", "K0+140"}) {
      SCOPED_TRACE(name);
      const auto& a = stakeNamed(got, name);
      const auto& b = stakeNamed(want, name);
      for (const char* side : {"left", "right"}) {
        EXPECT_EQ(a["catch"][side]["kind"].text(), b["catch"][side]["kind"].text());
        EXPECT_NEAR(a["catch"][side]["offset"].number(), b["catch"][side]["offset"].number(), 1e-9);
        EXPECT_NEAR(a["catch"][side]["z"].number(), b["catch"][side]["z"].number(), 1e-9);
      }
      EXPECT_NEAR(a["areas"]["fill"].number(), b["areas"]["fill"].number(), 1e-9);
      EXPECT_NEAR(a["areas"]["cut"].number(), b["areas"]["cut"].number(), 1e-9);
    }
    EXPECT_NEAR(got["earthwork"][std::size_t{0}]["fill_volume"].number(),
                want["earthwork"][std::size_t{0}]["fill_volume"].number(), 1e-8);
  }
}

// A book's refusals name the file, the row and the column or field.
TEST(SectionCli, CrossSectionBookRefusalsNameRowAndField) {
  Scratch scratch;
  const auto file = [&](const std::string& name, const std::string& text) {
    const std::string path = scratch / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  };
  const std::string head = "左侧,,桩号,中桩高程,右侧,\n";
  struct Case {
    std::string name, text;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"pair.csv",
       head + ",-0.3/6,K0+100,99.9,-0.2/5,\n,-0.3/x,K0+140,100.3,-0.2/5,\n",
       {"pair.csv", "row 3", "column B", "\"-0.3/x\""}},
      {"centre.csv", head + ",-0.3/6,K0+100,,-0.2/5,\n", {"centre.csv", "row 2", "centre"}},
      {"zero.csv",
       head + ",-0.3/6,K0+100,99.9,-0.2/5,0/0\n",
       {"zero.csv", "row 2", "distance", "pair 2 on the right"}},
      {"half.csv",
       "平距,高差,桩号,中桩高程,平距,高差\n6,-0.3,K0+100,99.9,5,\n",
       {"half.csv", "row 2", "column E", "no rise"}},
      {"order.csv",
       head + ",-0.3/6,K0+140,99.9,-0.2/5,\n,-0.3/6,K0+100,99.9,-0.2/5,\n",
       {"order.csv", "row 3", "chainage"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun run = runAlignment(kRoad + " --side-slopes " + kData + "/side_slopes.csv" +
                                    " --ground " + file(c.name, c.text));
    EXPECT_EQ(run.status, 1);
    EXPECT_LE(lineCount(run.err), 3u) << run.err;
    for (const std::string& word : c.words)
      EXPECT_NE(run.err.find(word), std::string::npos) << word << " in " << run.err;
  }
}
