// The `alignment` command run as a process, on a design table of three JDs: JD1 turns left
// with unequal transitions, JD2 right without transitions, JD3 left with unequal ones.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "alignment/alignment.h"
#include "alignment/stake_out.h"
#include "alignment_files/input_files.h"
#include "alignment_files/landxml.h"
#include "cli_run.h"
#include "json_reader.h"

using namespace curvestake;
using json_test::readJson;
using namespace cli_test;

namespace {

const std::string kData = CLI_TEST_DATA;
const std::string kRoad = kData + "/road.csv";

road::Alignment engineAlignment(double startChainage = 0) {
  const auto input = road::readDesignFile(kRoad);
  auto built = road::Alignment::build(input.value().table, startChainage);
  return std::get<road::Alignment>(std::move(built));
}

}  // namespace

TEST(AlignmentCommandLine, BadOptionsAndValuesExitTwoWithOneLineNamingThem) {
  struct Case {
    std::string args;
    std::string named;  // the message names this
  };
  const Case cases[] = {
      {kRoad + " --interval abc", "'--interval': 'abc'"},
      {kRoad + " --interval 0", "'--interval': '0'"},
      {kRoad + " --interval 1e999", "'--interval'"},
      {kRoad + " --left-offset -2", "'--left-offset': '-2'"},
      {kRoad + " --right-offset 5,0", "'--right-offset'"},
      {kRoad + " --start-chainage K1+200", "'K1+200'"},
      {kRoad + " --inverse '3000;5000'", "'3000;5000'"},
      {kRoad + " --inverse 3000,", "'--inverse'"},
      {kRoad + " --interval", "'--interval' needs a value"},
      {kRoad + " --frobnicate", "'--frobnicate'"},
      {kRoad + " other.csv", "'other.csv'"},
      {"--json", "no design file"},
      {kRoad + " --export", "'--export' needs a value"},
  };
  for (const Case& c : cases) {
    const CliRun run = runAlignment(c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_EQ(lineCount(run.err), 1u) << run.err;
    EXPECT_NE(run.err.find(c.named), std::string::npos) << c.args << "\n" << run.err;
  }
}

TEST(AlignmentCommandLine, RefusedFilesExitOneNamingTheFileAndThePoint) {
  struct Case {
    std::string args;
    std::vector<std::string> named;
  };
  const Case cases[] = {
      {kData + "/missing.csv", {"missing.csv"}},
      {kData + "/bad_number.csv", {"bad_number.csv", "JD2"}},
      {kData + "/overlapping_tangents.csv", {"overlapping_tangents.csv", "JD2"}},
      {kRoad + " --inverse-file " + kData + "/no_points.csv", {"no_points.csv"}},
      {kRoad + " --inverse-file " + kData + "/bad_number.csv", {"bad_number.csv"}},
  };
  for (const Case& c : cases) {
    for (const char* format : {"", " --json"}) {
      const CliRun run = runAlignment(c.args + format);
      EXPECT_EQ(run.status, 1) << c.args;
      EXPECT_EQ(run.out, "") << c.args;
      EXPECT_GE(lineCount(run.err), 1u) << c.args;
      EXPECT_LE(lineCount(run.err), 3u) << run.err;
      for (const std::string& name : c.named) {
        EXPECT_NE(run.err.find(name), std::string::npos) << c.args << "\n" << run.err;
      }
    }
  }
}

TEST(AlignmentJson, HasExactlyTheAgreedKeys) {
  const CliRun run = runAlignment(kRoad + " --json --inverse 3260.5,5120.25");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = readJson(run.out);
  using Keys = std::vector<std::string>;
  EXPECT_EQ(json.keys(), (Keys{"start_chainage", "end_chainage", "elements", "segments", "stakes",
                               "inverse", "profile", "chain_breaks"}));
  ASSERT_EQ(json["elements"].array().size(), 3u);
  const Keys elementKeys = {"name", "turn",  "deflection",   "radius",   "ls_in",      "ls_out",
                            "t_in", "t_out", "curve_length", "external", "difference", "points"};
  for (const auto& element : json["elements"].array()) EXPECT_EQ(element.keys(), elementKeys);
  EXPECT_EQ(json["elements"][0]["points"].keys(), (Keys{"ZH", "HY", "QZ", "YH", "HZ"}));
  EXPECT_EQ(json["elements"][1]["points"].keys(), (Keys{"ZY", "QZ", "YZ"}));
  EXPECT_EQ(json["elements"][0]["points"]["QZ"].keys(), (Keys{"chainage", "x", "y"}));
  EXPECT_EQ(json["elements"][0]["turn"].text(), "left");
  EXPECT_EQ(json["elements"][1]["turn"].text(), "right");
  const Keys stakeKeys = {"name",    "chainage", "x",       "y", "azimuth", "left_x",  "left_y",
                          "right_x", "right_y",  "element", "z", "left_z",  "right_z", "distance"};
  for (const auto& stake : json["stakes"].array()) EXPECT_EQ(stake.keys(), stakeKeys);
  EXPECT_EQ(json["inverse"][0].keys(),
            (Keys{"x", "y", "chainage", "offset", "status", "z_design", "cut_fill"}));
}

// The first straight runs from BP (3000, 5000) on the azimuth of JD1 (3520, 5310) to ZH JD1
// near K0+321; every stake on it lies where the closed form of a line puts it, its side stakes
// square off it. Numbers are the shortest texts that read back as the same doubles.
TEST(AlignmentJson, StakesOnTheFirstStraightMatchTheClosedForm) {
  const CliRun run = runAlignment(kRoad +
                                  " --json --start-chainage 1200.5 --interval 25 "
                                  "--left-offset 7.5 --right-offset 12");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = readJson(run.out);
  const double azimuth = std::atan2(310.0, 520.0);
  const double c = std::cos(azimuth), s = std::sin(azimuth);
  std::size_t onStraight = 0;
  for (const auto& stake : json["stakes"].array()) {
    const double along = stake["chainage"].number() - 1200.5;
    if (along > 320) break;
    ++onStraight;
    SCOPED_TRACE(stake["name"].text());
    EXPECT_NEAR(stake["x"].number(), 3000 + along * c, 1e-9);
    EXPECT_NEAR(stake["y"].number(), 5000 + along * s, 1e-9);
    EXPECT_NEAR(stake["azimuth"].number(), azimuth, 1e-14);
    EXPECT_NEAR(stake["left_x"].number(), 3000 + along * c + 7.5 * s, 1e-9);
    EXPECT_NEAR(stake["left_y"].number(), 5000 + along * s - 7.5 * c, 1e-9);
    EXPECT_NEAR(stake["right_x"].number(), 3000 + along * c - 12 * s, 1e-9);
    EXPECT_NEAR(stake["right_y"].number(), 5000 + along * s + 12 * c, 1e-9);
    EXPECT_EQ(stake["element"].text(), "line");
  }
  EXPECT_EQ(onStraight, 13u);  // QD, then K1+225 to K1+500 every 25 m
  const auto& stakes = json["stakes"].array();
  EXPECT_EQ(stakes[0]["name"].text(), "QD");
  EXPECT_EQ(stakes[1]["name"].text(), "K1+225");
  // Shortest form: the whole station 1225 is written "1225".
  EXPECT_EQ(stakes[1]["chainage"].numberText, "1225");
}

// JD2 has no transitions, so its elements have closed forms in the table's own coordinates.
TEST(AlignmentJson, CircularCurveWithoutTransitionsMatchesTheClosedForms) {
  const CliRun run = runAlignment(kRoad + " --json");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto jd2 = readJson(run.out)["elements"][1];
  const double in = std::atan2(5080.0 - 5310.0, 4010.0 - 3520.0);
  const double out = std::atan2(5530.0 - 5080.0, 4420.0 - 4010.0);
  const double alpha = out - in;  // right turn: the azimuth grows
  const double r = 250;
  EXPECT_NEAR(jd2["deflection"].number(), alpha, 1e-14);
  EXPECT_NEAR(jd2["t_in"].number(), r * std::tan(alpha / 2), 1e-9);
  EXPECT_NEAR(jd2["t_out"].number(), r * std::tan(alpha / 2), 1e-9);
  EXPECT_NEAR(jd2["curve_length"].number(), r * alpha, 1e-9);
  EXPECT_NEAR(jd2["external"].number(), r * (1 / std::cos(alpha / 2) - 1), 1e-9);
  const auto& zy = jd2["points"]["ZY"];
  const double tangent = r * std::tan(alpha / 2);
  EXPECT_NEAR(zy["x"].number(), 4010.0 - tangent * std::cos(in), 1e-9);
  EXPECT_NEAR(zy["y"].number(), 5080.0 - tangent * std::sin(in), 1e-9);
}

// Stakes on JD2's arc (a right turn, so its centre lies R to the right of ZY) lie on the circle,
// their side stakes on the circles R + 7.5 and R − 12 about the same centre, and their azimuth
// turns by the arc length over R.
TEST(AlignmentJson, StakesOnACircularArcLieOnItsCircle) {
  const CliRun run = runAlignment(kRoad + " --json --left-offset 7.5 --right-offset 12");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = readJson(run.out);
  const double in = std::atan2(5080.0 - 5310.0, 4010.0 - 3520.0);
  const double r = 250;
  const auto& zy = json["elements"][1]["points"]["ZY"];
  const auto& yz = json["elements"][1]["points"]["YZ"];
  const double centreX = zy["x"].number() - r * std::sin(in);
  const double centreY = zy["y"].number() + r * std::cos(in);
  std::size_t onArc = 0;
  for (const auto& stake : json["stakes"].array()) {
    const double fromZy = stake["chainage"].number() - zy["chainage"].number();
    if (fromZy < 0 || stake["chainage"].number() >= yz["chainage"].number()) continue;
    ++onArc;
    SCOPED_TRACE(stake["name"].text());
    const auto fromCentre = [&](const char* x, const char* y) {
      return std::hypot(stake[x].number() - centreX, stake[y].number() - centreY);
    };
    EXPECT_NEAR(fromCentre("x", "y"), r, 1e-9);
    EXPECT_NEAR(fromCentre("left_x", "left_y"), r + 7.5, 1e-9);
    EXPECT_NEAR(fromCentre("right_x", "right_y"), r - 12, 1e-9);
    EXPECT_NEAR(std::remainder(stake["azimuth"].number() - (in + fromZy / r), 2 * std::numbers::pi),
                0, 1e-12);
    EXPECT_EQ(stake["element"].text(), "arc");
  }
  EXPECT_GE(onArc, 10u);  // ZY, QZ and the whole stations of a 242 m arc
}

// Points set by closed forms: on the first straight at a distance along it and an offset square
// off it, one behind the start on its extension, one past the end on the last tangent.
TEST(AlignmentInverse, AnswersTheCommandLinePointsFirstThenTheFilesRows) {
  const double first = std::atan2(310.0, 520.0), last = std::atan2(70.0, 480.0);
  const auto onStraight = [&](double along, double offset) {
    return std::pair{3000 + along * std::cos(first) - offset * std::sin(first),
                     5000 + along * std::sin(first) + offset * std::cos(first)};
  };
  const auto pastEnd = std::pair{4900 + 10 * std::cos(last), 5600 + 10 * std::sin(last)};
  struct Asked {
    std::pair<double, double> point;
    double chainage;  // m; NaN: the end's, plus `offset`
    double offset;
    const char* status;
  };
  const Asked asked[] = {
      {onStraight(100, 5), 100, 5, "on"},       {onStraight(250, -12.5), 250, -12.5, "on"},
      {onStraight(-10, 3), -10, 3, "before"},   {pastEnd, std::nan(""), 10, "after"},
      {onStraight(300.25, 0), 300.25, 0, "on"},
  };
  const auto text = [](std::pair<double, double> p) {
    std::ostringstream out;
    out.precision(17);
    out << p.first << "," << p.second;
    return out.str();
  };
  Scratch scratch;
  const std::string points = scratch / "points.csv";
  std::ofstream(points) << "name,x,y\nP3," << text(asked[2].point) << "\nP4,"
                        << text(asked[3].point) << "\nP5," << text(asked[4].point) << "\n";
  const CliRun good =
      runAlignment(kRoad + " --json --inverse-file " + points + " --inverse " +
                   text(asked[0].point) + " --inverse '" + text(asked[1].point) + "'");
  ASSERT_EQ(good.status, 0) << good.err;
  const auto json = readJson(good.out);
  const auto& inverse = json["inverse"].array();
  ASSERT_EQ(inverse.size(), std::size(asked));
  for (std::size_t i = 0; i < std::size(asked); ++i) {
    SCOPED_TRACE(i);
    const double chainage = std::isnan(asked[i].chainage)
                                ? json["end_chainage"].number() + asked[i].offset
                                : asked[i].chainage;
    const double offset = std::isnan(asked[i].chainage) ? 0 : asked[i].offset;
    EXPECT_EQ(inverse[i]["x"].number(), asked[i].point.first);
    EXPECT_NEAR(inverse[i]["chainage"].number(), chainage, 1e-9);
    EXPECT_NEAR(inverse[i]["offset"].number(), offset, 1e-9);
    EXPECT_EQ(inverse[i]["status"].text(), asked[i].status);
  }
}

// A day's points are answered in blocks of a few thousand, two at a time on two threads: every
// answer in its point's place across the blocks' seams and the short last block, set by the
// same closed form on the first straight.
TEST(AlignmentInverse, ManyPointsAnsweredInTheirOrder) {
  const double first = std::atan2(310.0, 520.0);
  const auto along = [](std::size_t i) { return 100.0 + static_cast<double>(i % 50); };
  const auto across = [](std::size_t i) { return -20 + 0.004 * static_cast<double>(i); };
  constexpr std::size_t kPoints = 9001;
  Scratch scratch;
  const std::string points = scratch / "points.csv";
  {
    std::ofstream out(points);
    out.precision(17);
    out << "x,y\n";
    for (std::size_t i = 0; i < kPoints; ++i) {
      out << 3000 + along(i) * std::cos(first) - across(i) * std::sin(first) << ","
          << 5000 + along(i) * std::sin(first) + across(i) * std::cos(first) << "\n";
    }
  }
  const CliRun run = runAlignment(kRoad + " --json --inverse-file " + points);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto inverse = readJson(run.out)["inverse"];
  ASSERT_EQ(inverse.array().size(), kPoints);
  for (std::size_t i = 0; i < kPoints; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(inverse.array()[i]["chainage"].number(), along(i), 1e-9);
    EXPECT_NEAR(inverse.array()[i]["offset"].number(), across(i), 1e-9);
  }
}

TEST(AlignmentReport, TablesHaveAlignedColumns) {
  const CliRun run = runAlignment(kRoad +
                                  " --start-chainage 1000 --left-offset 10 --right-offset 10 "
                                  "--inverse 3260.5,5120.25");
  ASSERT_EQ(run.status, 0) << run.err;
  const road::Alignment alignment = engineAlignment(1000);
  EXPECT_NE(run.out.find("Start K1+000.000"), std::string::npos) << run.out;
  // Every line of a table is as wide as its heading line up to its last right-aligned column:
  // find the X column's right edge in the stake heading and check each row ends a number there.
  std::istringstream lines(run.out);
  std::string line;
  while (std::getline(lines, line) && line.rfind("Stakes (", 0) != 0) {
  }
  std::string heading;
  std::getline(lines, heading);
  const std::size_t xEnd = heading.find(" X ") + 2;  // the heading is ASCII
  std::size_t rows = 0;
  while (std::getline(lines, line) && !line.empty()) {
    ++rows;
    // Names are ASCII here ("K1+020", "ZH JD1"), so bytes are columns up to X.
    ASSERT_GT(line.size(), xEnd) << line;
    EXPECT_NE(line[xEnd - 1], ' ') << line;
    EXPECT_EQ(line[xEnd], ' ') << line;
  }
  EXPECT_EQ(rows, road::stakeOut(alignment, {20, 10, 10}).stakes.size());
  EXPECT_NE(run.out.find("ZH JD1"), std::string::npos);
  EXPECT_NE(run.out.find("on the road"), std::string::npos);
}

TEST(AlignmentFiles, WritesTheStakeListTheLandXmlAndThePlan) {
  Scratch scratch;
  const std::string csv = scratch / "stakes.csv";
  const std::string xml = scratch / "road.xml";
  const std::string svg = scratch / "plan.svg";
  const CliRun run = runAlignment(kRoad + " --left-offset 8 --right-offset 8 --csv " + csv +
                                  " --landxml " + xml + " --svg " + svg);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(scratch.fileCount(), 3u);  // no temporary files left beside them

  const std::string stakeList = readFile(csv);
  EXPECT_EQ(stakeList.rfind("\xEF\xBB\xBF", 0), 0u);  // the BOM
  EXPECT_NE(stakeList.find("K0+020L"), std::string::npos);

  const auto landXml = road::readLandXml(readFile(xml));
  ASSERT_TRUE(landXml.ok()) << landXml.error().message;
  EXPECT_EQ(landXml.value().table.points.size(), 5u);

  pugi::xml_document plan;
  const std::string svgText = readFile(svg);
  ASSERT_TRUE(plan.load_string(svgText.c_str())) << "the plan is not well-formed XML";
  EXPECT_STREQ(plan.document_element().name(), "svg");
  EXPECT_NE(svgText.find(">JD2<"), std::string::npos);
  // North up, east to the right: the end point (4900 N, 5600 E) lies up and to the right of
  // the start point (3000 N, 5000 E) on the tangent polygon, the one dashed line.
  const pugi::xml_node tangents = plan.select_node("//polyline[@stroke-dasharray]").node();
  std::istringstream points(tangents.attribute("points").value());
  std::vector<std::pair<double, double>> corners;
  for (std::string pair; points >> pair;) {
    const std::size_t comma = pair.find(',');
    corners.emplace_back(std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1)));
  }
  ASSERT_EQ(corners.size(), 5u);  // start, three JDs, end
  EXPECT_GT(corners.back().first, corners.front().first);
  EXPECT_LT(corners.back().second, corners.front().second);
  EXPECT_GT(corners[1].first, corners[2].first);  // JD1 (5310 E) is east of JD2 (5080 E)
}

TEST(AlignmentFiles, AFailedWriteLeavesNoFileAndNothingOnStandardOutput) {
  Scratch scratch;
  fs::create_directory(scratch / "folder");
  struct Case {
    std::string option;
    std::string target;
  };
  const Case cases[] = {
      {"--svg", scratch / "missing-folder/plan.svg"},
      {"--csv", scratch / "folder"},  // a folder is no file to replace
      {"--landxml", scratch / "missing-folder/road.xml"},
  };
  for (const Case& c : cases) {
    const CliRun run = runAlignment(kRoad + " --json " + c.option + " " + c.target);
    EXPECT_EQ(run.status, 1) << c.option;
    EXPECT_EQ(run.out, "") << c.option;
    EXPECT_NE(run.err.find(c.target), std::string::npos) << run.err;
    EXPECT_EQ(scratch.fileCount(), 1u) << c.option;  // only the folder
    EXPECT_TRUE(fs::is_directory(scratch / "folder"));
  }
}

TEST(AlignmentFiles, LandXmlGivesTheStartChainageUnlessTheCommandLineDoes) {
  Scratch scratch;
  const std::string xml = scratch / "road.xml";
  ASSERT_EQ(runAlignment(kRoad + " --start-chainage 1000 --landxml " + xml).status, 0);
  const double length = engineAlignment().endChainage();
  struct Case {
    std::string option;
    double start;
  };
  for (const Case& c :
       {Case{"", 1000}, Case{"--start-chainage 250.5", 250.5}, Case{"--start-chainage 0", 0}}) {
    const CliRun run = runAlignment(xml + " --json " + c.option);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = readJson(run.out);
    EXPECT_EQ(json["start_chainage"].number(), c.start) << c.option;
    EXPECT_NEAR(json["end_chainage"].number(), c.start + length, 1e-6) << c.option;
  }
}
