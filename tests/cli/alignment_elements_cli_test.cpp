// The `alignment` command on roads given element by element: an element table is taken as a JD
// table is, every option the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "cli_run.h"
#include "json_reader.h"

using namespace cli_test;
using curvestake::json_test::readJson;

namespace {

const std::string kData = CLI_TEST_DATA;
// 100 m east from (1000, 2000), a quarter circle of R 50 to the right, 100 m south.
const std::string kHook = kData + "/hook_elements.csv";

bool isNull(const curvestake::json_test::JsonValue& value) {
  return std::holds_alternative<std::nullptr_t>(value.value);
}

}  // namespace

TEST(ElementRoadCommandLine, StakesAnElementTableFromItsOwnChainageOrTheOption) {
  for (const double start : {0.0, 500.0}) {
    const std::string option = start == 0 ? "" : " --start-chainage 500";
    const CliRun run = runAlignment(kHook + " --interval 50 --right-offset 5 --json" + option);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = readJson(run.out);
    EXPECT_EQ(json["start_chainage"].number(), start);
    EXPECT_NEAR(json["end_chainage"].number(), start + 278.5398163, 1e-9);
    const auto& stakes = json["stakes"].array();
    const auto& end = stakes.back();
    EXPECT_NEAR(end["x"].number(), 850, 1e-6);
    EXPECT_NEAR(end["y"].number(), 2150, 1e-6);
    // Facing south, the right stake lies to the west.
    EXPECT_NEAR(end["right_y"].number(), 2145, 1e-6);
    // The stake 150 m from the start: 50 m along the circle of R 50 about (950, 2100).
    bool found = false;
    for (const auto& stake : stakes) {
      if (std::fabs(stake["chainage"].number() - (start + 150)) > 1e-9) continue;
      found = true;
      EXPECT_NEAR(stake["x"].number(), 950 + 50 * std::cos(1.0), 1e-6);
      EXPECT_NEAR(stake["y"].number(), 2100 + 50 * std::sin(1.0), 1e-6);
    }
    EXPECT_TRUE(found);
  }
}

TEST(ElementRoadCommandLine, RefusalsNameTheFileRowAndColumn) {
  Scratch scratch;
  const std::string bad = scratch / "ramp.csv";
  std::ofstream(bad) << "name,chainage,x,y,azimuth,length,radius_start,radius_end,turn\n"
                        "L1,0,1000,2000,90,100,,,\n"
                        "L2,100,1000,2100.009,,50,,,\n";
  const CliRun run = runAlignment(bad);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(bad + ": row 3, point \"L2\", column D (\"y\"): the given start Y "
                               "2100.009 is 9.0 mm"),
            std::string::npos)
      << run.err;

  // The limits every road job keeps, named by the element.
  const std::string far = scratch / "far.csv";
  std::ofstream(far) << "name,chainage,x,y,azimuth,length,radius_start,radius_end,turn\n"
                        "L1,0,1000,2000,90,100,,,\n"
                        "C1,,,,,50,0.0005,0.0005,R\n";
  const CliRun limited = runAlignment(far);
  EXPECT_EQ(limited.status, 1);
  EXPECT_NE(limited.err.find(far + ": element 2 (C1): the start radius 5e-04 m is below 0.001 m"),
            std::string::npos)
      << limited.err;
}

// The project's sample road of three JDs written as its element table and read back: the same
// stakes within 1e-6 m. Only the JD road's QZ points, which are no element boundary, are not
// main points of the element road.
TEST(ElementRoadCommandLine, AJdRoadsElementTableGivesTheSameStakes) {
  Scratch scratch;
  const std::string table = scratch / "elements.csv";
  const std::string layout = " --interval 20 --left-offset 7.5 --right-offset 7.5 --json";
  const CliRun jd = runAlignment(kData + "/road.csv --start-chainage 1250.37" + layout +
                                 " --elements-csv " + table);
  ASSERT_EQ(jd.status, 0) << jd.err;
  ASSERT_TRUE(readFile(table).starts_with(
      "\xEF\xBB\xBFname,chainage,x,y,azimuth,length,radius_start,radius_end,turn,a\r\n"));
  const CliRun elements = runAlignment(table + layout);
  ASSERT_EQ(elements.status, 0) << elements.err;

  const auto jdStakes = readJson(jd.out)["stakes"].array();
  const auto elementStakes = readJson(elements.out)["stakes"].array();
  std::size_t k = 0;
  for (const auto& stake : jdStakes) {
    const double chainage = stake["chainage"].number();
    if (k < elementStakes.size() &&
        std::fabs(elementStakes[k]["chainage"].number() - chainage) < 1e-6) {
      for (const char* key : {"x", "y", "left_x", "left_y", "right_x", "right_y"})
        EXPECT_NEAR(elementStakes[k][key].number(), stake[key].number(), 1e-6)
            << stake["name"].text() << " " << key;
      ++k;
    } else {
      EXPECT_TRUE(stake["name"].text().starts_with("QZ")) << stake["name"].text();
    }
  }
  EXPECT_EQ(k, elementStakes.size());
}

TEST(ElementRoadCommandLine, TheElementTableIsAnOutputLikeTheOthers) {
  Scratch scratch;
  const std::string input = scratch / "road.csv";
  std::ofstream(input) << readFile(kData + "/road.csv");
  const CliRun run = runAlignment(input + " --elements-csv " + input);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("--elements-csv"), std::string::npos) << run.err;
  EXPECT_EQ(readFile(input), readFile(kData + "/road.csv"));
}

// Every road lists its segments; an element road has no JD elements and its report shows the
// element table.
TEST(ElementRoadCommandLine, SegmentsInJsonAndTheElementTableInTheReport) {
  const CliRun jd = runAlignment(kData + "/road.csv --json");
  ASSERT_EQ(jd.status, 0) << jd.err;
  const auto jdJson = readJson(jd.out);
  const auto& jdSegments = jdJson["segments"].array();
  // Each JD with transitions gives spiral, arc, spiral; JD2 an arc; four straights around them.
  ASSERT_EQ(jdSegments.size(), 4u + 3 + 1 + 3);
  using Keys = std::vector<std::string>;
  EXPECT_EQ(jdSegments[1].keys(), (Keys{"kind", "name", "start_chainage", "length", "radius_start",
                                        "radius_end", "turn", "start", "end"}));
  EXPECT_EQ(jdSegments[1]["start"].keys(), (Keys{"x", "y", "azimuth"}));
  EXPECT_EQ(jdSegments[0]["kind"].text(), "line");
  EXPECT_TRUE(isNull(jdSegments[0]["turn"]));
  EXPECT_TRUE(isNull(jdSegments[0]["radius_start"]));
  EXPECT_EQ(jdSegments[1]["kind"].text(), "spiral");
  EXPECT_EQ(jdSegments[1]["name"].text(), "JD1");
  EXPECT_EQ(jdSegments[1]["turn"].text(), "left");
  EXPECT_TRUE(isNull(jdSegments[1]["radius_start"]));
  EXPECT_EQ(jdSegments[1]["radius_end"].number(), 450);
  EXPECT_EQ(jdSegments[1]["length"].number(), 90);
  EXPECT_EQ(jdSegments[2]["kind"].text(), "arc");
  // Each segment starts where the one before ends.
  for (std::size_t i = 1; i < jdSegments.size(); ++i) {
    EXPECT_NEAR(jdSegments[i]["start"]["x"].number(), jdSegments[i - 1]["end"]["x"].number(), 1e-9);
    EXPECT_NEAR(jdSegments[i]["start_chainage"].number(),
                jdSegments[i - 1]["start_chainage"].number() + jdSegments[i - 1]["length"].number(),
                1e-9);
  }

  const CliRun hook = runAlignment(kHook + " --json");
  ASSERT_EQ(hook.status, 0) << hook.err;
  const auto hookJson = readJson(hook.out);
  EXPECT_TRUE(hookJson["elements"].array().empty());
  ASSERT_EQ(hookJson["segments"].array().size(), 3u);
  EXPECT_EQ(hookJson["segments"][1]["name"].text(), "C1");
  EXPECT_EQ(hookJson["segments"][1]["radius_end"].number(), 50);

  const CliRun report = runAlignment(kHook);
  ASSERT_EQ(report.status, 0) << report.err;
  EXPECT_NE(report.out.find("Elements (线元)\nname"), std::string::npos) << report.out;
  EXPECT_NE(report.out.find("C1    arc   K0+100.0000  1000.0000  2100.0000   90°00′00.0″   78.540  "
                            "50.000  50.000  right"),
            std::string::npos)
      << report.out;
  EXPECT_EQ(report.out.find("Ls1"), std::string::npos);
}

// The README's ramp: every stake against a quadrature of its own, Simpson's rule over the
// heading, which runs quadratically along each element as the curvature runs linearly.
TEST(ElementRoadCommandLine, TheEggCurveRampAgainstAQuadrature) {
  struct Piece {
    double length, curvatureStart, curvatureEnd;  // curvature 1/m, negative turning left
  };
  const Piece pieces[] = {{50, 0, 0},
                          {60, 0, -1 / 214.1},
                          {80, -1 / 214.1, -1 / 214.1},
                          {20.332, -1 / 214.1, -1 / 304.1},
                          {120, -1 / 304.1, -1 / 304.1},
                          {70, -1 / 304.1, 0},
                          {40, 0, 0}};
  constexpr double kPi = 3.14159265358979323846;
  // The centre line at distance s from the start, by quadrature.
  const auto pointAt = [&](double s) {
    double x = 3200, y = 5400, heading = (35 + 20.0 / 60 + 15.0 / 3600) * kPi / 180;
    for (const Piece& p : pieces) {
      const double along = std::min(s, p.length);
      const double rate = (p.curvatureEnd - p.curvatureStart) / p.length;
      const auto headingAt = [&](double t) {
        return heading + p.curvatureStart * t + rate * t * t / 2;
      };
      constexpr int kSteps = 2000;
      const double h = along / kSteps;
      double sx = 0, sy = 0;
      for (int i = 0; i <= kSteps; ++i) {
        const double weight = i == 0 || i == kSteps ? 1 : i % 2 == 1 ? 4 : 2;
        sx += weight * std::cos(headingAt(i * h));
        sy += weight * std::sin(headingAt(i * h));
      }
      x += sx * h / 3;
      y += sy * h / 3;
      heading = headingAt(along);
      s -= along;
      if (s <= 0) break;
    }
    return std::pair{x, y};
  };

  const CliRun run = runAlignment(kData + "/egg_ramp.csv --interval 20 --json");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = readJson(run.out);
  EXPECT_NEAR(json["end_chainage"].number(), 440.332, 1e-9);
  const auto& stakes = json["stakes"].array();
  ASSERT_GT(stakes.size(), 20u);
  for (const auto& stake : stakes) {
    const auto [x, y] = pointAt(stake["chainage"].number());
    EXPECT_NEAR(stake["x"].number(), x, 1e-6) << stake["name"].text();
    EXPECT_NEAR(stake["y"].number(), y, 1e-6) << stake["name"].text();
  }
  // The egg curve's joints are YY points.
  int joints = 0;
  for (const auto& stake : stakes) {
    const double chainage = stake["chainage"].number();
    if (std::fabs(chainage - 190) < 1e-9 || std::fabs(chainage - 210.332) < 1e-9) {
      EXPECT_TRUE(stake["name"].text().starts_with("YY")) << stake["name"].text();
      ++joints;
    }
  }
  EXPECT_EQ(joints, 2);
}
