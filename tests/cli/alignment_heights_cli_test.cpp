// Heights and broken chainages through the `alignment` command, on the three-JD road with
// road_profile.csv (start K0+000 at 100 m; PVI1 K0+300 at 106 m, R 5000 m, +2 % to −1 %; PVI2
// K1+000 at 98.8 m, R 4000 m, −1 % to +1.5 %; end K2+400) and road_breaks.csv (a long chain
// K0+600 = K0+580 and a short one K1+400 = K1+450).
#include <gtest/gtest.h>

#include <cmath>
#include <pugixml.hpp>
#include <string>
#include <variant>
#include <vector>

#include "alignment/alignment.h"
#include "alignment/stake_out.h"
#include "alignment_files/chain_breaks_csv.h"
#include "alignment_files/input_files.h"
#include "alignment_files/profile_csv.h"
#include "alignment_files/profile_landxml.h"
#include "cli_run.h"
#include "json_reader.h"
#include "profile/cross_slope.h"
#include "profile/profile_stationing.h"
#include "profile/vertical_profile.h"

using namespace curvestake;
using namespace cli_test;
using json_test::readJson;

namespace {

const std::string kData = CLI_TEST_DATA;
const std::string kRoad = kData + "/road.csv";
const std::string kProfile = kData + "/road_profile.csv";
const std::string kBreaks = kData + "/road_breaks.csv";
const std::string kHeights = kRoad + " --json --profile " + kProfile + " --chain-breaks " +
                             kBreaks + " --left-offset 7.5 --right-offset 12" +
                             " --cross-slope-left -2 --cross-slope-right 3";

struct EngineRoad {
  road::Alignment alignment;
  road::Stationing stationing;
  road::Profile profile;
};

EngineRoad engineRoad() {
  auto alignment = road::Alignment::build(road::readDesignFile(kRoad).value().table);
  const auto breaks = road::readChainBreaksCsv(readFile(kBreaks));
  auto stationing = road::buildStationing(breaks.value(), 0);
  const auto broken = road::readProfileCsv(readFile(kProfile));
  auto table = road::continuousProfileTable(broken.value(), std::get<road::Stationing>(stationing));
  auto profile = road::buildProfile(std::get<road::ProfileTable>(table));
  return {std::get<road::Alignment>(std::move(alignment)),
          std::get<road::Stationing>(std::move(stationing)),
          std::get<road::Profile>(std::move(profile))};
}

// The stake named `name` whose distance from the start is `distance` (m, to 1 mm).
const json_test::JsonValue* stakeAt(const json_test::JsonValue& json, const std::string& name,
                                    double distance) {
  for (const auto& stake : json["stakes"].array()) {
    if (stake["name"].text() == name && std::fabs(stake["distance"].number() - distance) < 1e-3)
      return &stake;
  }
  return nullptr;
}

}  // namespace

// By hand from the table. PVI1: +2 % to −1 %, ω = −0.03, L = 5000 · 0.03 = 150, T = 75,
// E = 75²/(2 · 5000) = 0.5625; the crest where the grade is 0, R · 0.02 = 100 m past its start.
// PVI2: −1 % to +1.5 %, ω = 0.025, L = 100, T = 50, E = 0.3125; the sag 40 m past its start.
// PVI2 lies after the long chain: its chainages are those of the stationing after it.
TEST(AlignmentHeights, ProfileElementsAndBreaksMatchTheHandComputation) {
  const CliRun run = runAlignment(kHeights);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = readJson(run.out);
  struct Spot {
    double chainage, elevation;
  };
  struct Curve {
    double pvi, gradeIn, gradeOut, omega, radius, length, tangent, external;
    Spot start, end, extreme;
  };
  const Curve curves[] = {
      {300, 0.02, -0.01, -0.03, 5000, 150, 75, 0.5625, {225, 104.5}, {375, 105.25}, {325, 105.5}},
      {1000, -0.01, 0.015, 0.025, 4000, 100, 50, 0.3125, {950, 99.3}, {1050, 99.55}, {990, 99.1}},
  };
  const auto& profile = json["profile"].array();
  ASSERT_EQ(profile.size(), std::size(curves));
  for (std::size_t i = 0; i < profile.size(); ++i) {
    SCOPED_TRACE(i);
    const Curve& c = curves[i];
    const auto& p = profile[i];
    EXPECT_NEAR(p["chainage"].number(), c.pvi, 1e-9);
    const double values[] = {c.gradeIn, c.gradeOut, c.omega,   c.radius,
                             c.length,  c.tangent,  c.external};
    const char* keys[] = {"grade_in", "grade_out", "omega",   "radius",
                          "length",   "tangent",   "external"};
    for (std::size_t k = 0; k < std::size(keys); ++k)
      EXPECT_NEAR(p[keys[k]].number(), values[k], 1e-9) << keys[k];
    const std::pair<const char*, Spot> spots[] = {
        {"start", c.start}, {"end", c.end}, {"extreme", c.extreme}};
    for (const auto& [key, spot] : spots) {
      EXPECT_NEAR(p[key]["chainage"].number(), spot.chainage, 1e-9) << key;
      EXPECT_NEAR(p[key]["elevation"].number(), spot.elevation, 1e-9) << key;
    }
  }
  const auto& breaks = json["chain_breaks"].array();
  ASSERT_EQ(breaks.size(), 2u);
  EXPECT_EQ(breaks[0]["back"].number(), 600);
  EXPECT_EQ(breaks[0]["ahead"].number(), 580);
  EXPECT_EQ(breaks[0]["distance"].number(), 600);
  EXPECT_EQ(breaks[1]["distance"].number(), 1420);  // 1400 + the 20 m the long chain repeats
}

// By hand from the table: PVI1's curve runs K0+225 to K0+375 (T = 5000 · 0.03 / 2 = 75 m) and
// PVI2's K0+950 to K1+050 in the stationing after the long chain (T = 4000 · 0.025 / 2 = 50 m).
TEST(AlignmentHeights, ProfileAndSideStakesMatchTheHandComputation) {
  const CliRun run = runAlignment(kHeights + " --interval 10");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = readJson(run.out);
  struct Case {
    std::string name;
    double distance;  // m from the start
    double z;         // m
  };
  const Case cases[] = {
      {"K0+220", 220, 104.4},                // on the +2 % grade line, before the curve
      {"K0+260", 260, 105.0775},             // 105.2 − 35²/(2·5000)
      {"K0+300", 300, 105.4375},             // the PVI: 106 − E, E = 75²/(2·5000) = 0.5625
      {"K0+990", 1010, 99.1},                // 98.9 + 40²/(2·4000): the sag's lowest point
      {"K1+100", 1120, 99.55 + 0.015 * 50},  // on the +1.5 % grade past the curve
  };
  for (const Case& c : cases) {
    const auto* stake = stakeAt(json, c.name, c.distance);
    ASSERT_NE(stake, nullptr) << c.name;
    EXPECT_NEAR((*stake)["z"].number(), c.z, 1e-9) << c.name;
    EXPECT_NEAR((*stake)["left_z"].number(), c.z - 0.02 * 7.5, 1e-9) << c.name;
    EXPECT_NEAR((*stake)["right_z"].number(), c.z + 0.03 * 12, 1e-9) << c.name;
  }
  EXPECT_EQ(json["profile"][0]["shape"].text(), "convex");
  EXPECT_EQ(json["profile"][1]["shape"].text(), "concave");
  EXPECT_NEAR(json["profile"][1]["extreme"]["chainage"].number(), 990, 1e-9);
}

TEST(AlignmentHeights, EachBreakIsStakedOnBothSidesUnderBothChainages) {
  const CliRun run = runAlignment(kHeights);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = readJson(run.out);
  struct Case {
    std::string back, ahead;
    double distance;
  };
  for (const Case& c : {Case{"K0+600", "K0+580", 600}, Case{"K1+400", "K1+450", 1420}}) {
    const auto* back = stakeAt(json, c.back, c.distance);
    const auto* ahead = stakeAt(json, c.ahead, c.distance);
    ASSERT_NE(back, nullptr) << c.back;
    ASSERT_NE(ahead, nullptr) << c.ahead;
    EXPECT_EQ(&*back + 1, &*ahead);  // back first, then ahead
    EXPECT_EQ((*back)["x"].number(), (*ahead)["x"].number());
    EXPECT_EQ((*back)["z"].number(), (*ahead)["z"].number());
  }
  // The long chain's stretch is staked twice, once in each stationing.
  EXPECT_NE(stakeAt(json, "K0+580", 580), nullptr);
  EXPECT_NE(stakeAt(json, "K0+600", 620), nullptr);
  // The short chain's chainages name no stake.
  EXPECT_EQ(stakeAt(json, "K1+420", 1420), nullptr);
  EXPECT_NE(stakeAt(json, "K1+460", 1430), nullptr);
}

TEST(AlignmentHeights, AtAddsAStakeOnTheSideItNames) {
  struct Case {
    std::string at;
    std::string name;
    double distance;
  };
  const Case cases[] = {
      {"590:back", "K0+590", 590},      {"590:ahead", "K0+590", 610},
      {"590", "K0+590", 610},                                        // ahead by default
      {"K1+234.5", "K1+234.5", 1254.5}, {"K1+500", "K1+500", 1470},  // past the short chain
  };
  for (const Case& c : cases) {
    const CliRun run = runAlignment(kHeights + " --interval 1000 --at " + c.at);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(stakeAt(readJson(run.out), c.name, c.distance), nullptr) << c.at;
  }
}

// Positive cut_fill is cut: the ground stands above the design.
TEST(AlignmentHeights, InverseWithAHeightGivesCutOrFill) {
  const CliRun stakes = runAlignment(kHeights + " --interval 100");
  ASSERT_EQ(stakes.status, 0) << stakes.err;
  const auto staked = readJson(stakes.out);
  const auto* stake = stakeAt(staked, "K0+300", 300);
  ASSERT_NE(stake, nullptr);
  const auto point = [&](const char* x, const char* y, double z) {
    return std::to_string((*stake)[x].number()) + "," + std::to_string((*stake)[y].number()) + "," +
           std::to_string(z);
  };
  const double design = (*stake)["z"].number();
  const double right = (*stake)["right_z"].number();
  Scratch scratch;
  const std::string file = scratch / "points.csv";
  std::ofstream(file) << "name,x,y,z\nP1," << point("x", "y", design - 0.1) << "\n";
  const CliRun run = runAlignment(kHeights + " --inverse " + point("x", "y", design + 0.25) +
                                  " --inverse " + point("right_x", "right_y", right - 0.4) +
                                  " --inverse 3260.5,5120.25 --inverse-file " + file);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto inverse = readJson(run.out)["inverse"];
  EXPECT_NEAR(inverse[0]["chainage"].number(), 300, 1e-5);
  EXPECT_NEAR(inverse[0]["cut_fill"].number(), 0.25, 1e-5);
  EXPECT_NEAR(inverse[1]["z_design"].number(), right, 1e-5);  // the right cross slope
  EXPECT_NEAR(inverse[1]["cut_fill"].number(), -0.4, 1e-5);
  EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(inverse[2]["cut_fill"].value));  // no Z
  EXPECT_NEAR(inverse[3]["cut_fill"].number(), -0.1, 1e-5);  // the file's third column
}

TEST(AlignmentHeights, WithoutAProfileTheHeightsAreNull) {
  const CliRun run = runAlignment(kRoad + " --json --inverse 3260.5,5120.25,100");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = readJson(run.out);
  EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(json["profile"].value));
  EXPECT_TRUE(json["chain_breaks"].array().empty());
  for (const char* key : {"z", "left_z", "right_z"}) {
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(json["stakes"][3][key].value)) << key;
  }
  EXPECT_EQ(json["stakes"][3]["distance"].number(), json["stakes"][3]["chainage"].number());
  EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(json["inverse"][0]["z_design"].value));
}

TEST(AlignmentHeights, TheStakeListLandXmlAndReportCarryTheHeights) {
  Scratch scratch;
  const std::string csv = scratch / "stakes.csv";
  const std::string xml = scratch / "road.xml";
  const std::string args = kHeights + " --interval 100 --csv " + csv + " --landxml " + xml;
  ASSERT_EQ(runAlignment(args).status, 0);
  const EngineRoad engine = engineRoad();

  const std::string stakeList = readFile(csv);
  EXPECT_NE(stakeList.find("name,x,y,z,code\r\n"), std::string::npos);
  EXPECT_NE(stakeList.find("K0+300C,3257.6841,5153.6194,105.4375,\r\n"), std::string::npos);
  EXPECT_NE(stakeList.find("K0+300R,3251.5393,5163.9267,105.7975,\r\n"), std::string::npos);

  const std::string landXml = readFile(xml);
  const auto profile = road::readProfileLandXml(landXml);
  ASSERT_TRUE(profile.ok()) << profile.error().message;
  const auto& points = profile.value().table.points;
  ASSERT_EQ(points.size(), engine.profile.points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(points[i].chainage, engine.profile.points[i].chainage);
    EXPECT_EQ(points[i].elevation, engine.profile.points[i].elevation);
  }
  EXPECT_EQ(points[1].length, engine.profile.curves[0].length);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(landXml.c_str()));
  const pugi::xml_node point = document.select_node("//CgPoint[@name='K0+300L']").node();
  const std::string pointText = point.text().get();
  EXPECT_EQ(pointText.substr(pointText.rfind(' ') + 1), "105.2875");  // 105.4375 − 2 % of 7.5 m

  // Read back without the breaks, its continuous stations give the same heights.
  const CliRun again = runAlignment(kRoad + " --json --interval 10 --profile " + xml);
  ASSERT_EQ(again.status, 0) << again.err;
  const auto heights = readJson(again.out);
  const auto* crest = stakeAt(heights, "K0+300", 300);
  const auto* sag = stakeAt(heights, "K1+010", 1010);
  ASSERT_TRUE(crest && sag);
  EXPECT_NEAR((*crest)["z"].number(), 105.4375, 1e-9);
  EXPECT_NEAR((*sag)["z"].number(), 99.1, 1e-9);

  const CliRun report = runAlignment(kRoad + " --profile " + kProfile + " --chain-breaks " +
                                     kBreaks + " --inverse 3257.6841,5153.6194,105");
  ASSERT_EQ(report.status, 0) << report.err;
  for (const char* text : {"End K2+165.694", "Chain breaks", "K0+600.000  K0+580.000  long",
                           "PVI1  K0+300.000", "convex", "cut +, fill -", "-0.438"}) {
    EXPECT_NE(report.out.find(text), std::string::npos) << text << "\n" << report.out;
  }
}

TEST(AlignmentHeights, RefusalsExitOneNamingTheFileAndThePoint) {
  Scratch scratch;
  const auto file = [&](const std::string& name, const std::string& text) {
    std::ofstream(scratch / name) << text;
    return scratch / name;
  };
  // PVI 500's curve reaches K0+650, PVI 600's starts at K0+481.
  const std::string overlapping =
      file("overlapping.csv",
           "chainage,elevation,radius\n0,100,\n500,110,5000\n600,106,5000\n"
           "2400,120,\n");
  const std::string shortProfile =
      file("short.csv", "chainage,elevation,radius\n0,100,\n300,106,5000\nK1+800,100,\n");
  const std::string unordered = file("unordered.csv", "back,ahead\n1400,1450\n600,580\n");
  const std::string gapSlopes = file("slopes.csv", "chainage,left,right\n0,-2,-2\n1420,-2,4\n");
  struct Case {
    std::string args;
    std::vector<std::string> named;
  };
  const std::string road = kRoad + " --chain-breaks " + kBreaks;
  const Case cases[] = {
      {road + " --profile " + overlapping, {"overlapping.csv", "PVI K0+600", "PVI K0+500"}},
      {road + " --profile " + shortProfile, {"short.csv", "profile ends", "end point"}},
      {kRoad + " --chain-breaks " + unordered, {"unordered.csv", "break 2"}},
      {road + " --cross-slopes " + gapSlopes, {"slopes.csv", "row 2", "short chain"}},
      {road + " --at K1+420", {"K1+420", "short chain"}},
      {road + " --at 2500", {"2500", "off the road"}},
      {road + " --profile " + kData + "/missing.csv", {"missing.csv"}},
  };
  for (const Case& c : cases) {
    const CliRun run = runAlignment(c.args + " --json");
    EXPECT_EQ(run.status, 1) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    for (const std::string& name : c.named) {
      EXPECT_NE(run.err.find(name), std::string::npos) << c.args << "\n" << run.err;
    }
  }
  const CliRun badSide = runAlignment(road + " --at 590:left");
  EXPECT_EQ(badSide.status, 2);
  EXPECT_NE(badSide.err.find("'590:left'"), std::string::npos) << badSide.err;
}
