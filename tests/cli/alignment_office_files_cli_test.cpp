// The files for the office that `alignment` writes: the stakes as CASS points (--cass) and the
// plan as DXF (--dxf), checked against the stake list the command already writes and against a
// strict DXF reader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"

using namespace cli_test;

namespace {

const std::string kData = CLI_TEST_DATA;
const std::string kRoad = kData + "/road.csv";

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(text);
  while (std::getline(in, field, separator)) fields.push_back(field);
  if (!text.empty() && text.back() == separator) fields.emplace_back();
  return fields;
}

// The lines of a file whose lines end in CRLF, without their ends; empty when a line lacks the CR.
std::vector<std::string> crlfLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::string line : split(text, '\n')) {
    if (line.empty()) continue;
    if (line.back() != '\r') return {};
    line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Every CASS point is the stake list's point of that name: the east before the north, to the
// millimetre, the same code, and the design elevation (or 0.000 without a profile).
TEST(AlignmentOfficeFiles, CassPointsAreTheStakeListsPointsEastBeforeNorth) {
  struct Case {
    const char* what;
    std::string args;
    bool heights;
  };
  const Case cases[] = {
      {"with a profile",
       "--profile " + kData +
           "/road_profile.csv --left-offset 7.5 "
           "--right-offset 12 --cross-slope-left -2 --cross-slope-right -3",
       true},
      {"without a profile, left stakes only", "--left-offset 5", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scratch scratch;
    const CliRun run = runAlignment(kRoad + " --interval 50 " + c.args + " --cass " +
                                    scratch / "stakes.dat" + " --csv " + scratch / "stakes.csv");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string dat = readFile(scratch / "stakes.dat");
    ASSERT_FALSE(dat.starts_with("\xEF\xBB\xBF")) << "no BOM";
    const std::vector<std::string> points = crlfLines(dat);
    std::vector<std::string> controller = crlfLines(readFile(scratch / "stakes.csv"));
    ASSERT_FALSE(controller.empty());
    controller.erase(controller.begin());  // its header
    ASSERT_EQ(points.size(), controller.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      const std::vector<std::string> cass = split(points[i], ',');
      const std::vector<std::string> csv = split(controller[i], ',');
      ASSERT_EQ(cass.size(), 5u) << points[i];
      EXPECT_EQ(cass[0], csv[0]);
      EXPECT_EQ(cass[1], csv.back()) << "the main point's code";
      EXPECT_NEAR(std::stod(cass[2]), std::stod(csv[2]), 0.00051) << "east is the stake list's y";
      EXPECT_NEAR(std::stod(cass[3]), std::stod(csv[1]), 0.00051) << "north is its x";
      EXPECT_EQ(cass[2].size() - cass[2].find('.'), 4u) << "3 decimals: " << cass[2];
      if (c.heights) {
        EXPECT_NEAR(std::stod(cass[4]), std::stod(csv[3]), 0.00051);
      } else {
        EXPECT_EQ(cass[4], "0.000");
      }
    }
  }
}

// Chinese JD names reach CASS in GBK, the code page of the Chinese Windows it runs on.
TEST(AlignmentOfficeFiles, ChineseNamesGoToCassInGbk) {
  Scratch scratch;
  std::ofstream(scratch / "road.csv") << "点名,X,Y,R,Ls1,Ls2\n"
                                         "起点,3000,5000,,,\n"
                                         "交点1,3520,5310,450,90,70\n"
                                         "终点,4900,5600,,,\n";
  const CliRun run = runAlignment(scratch / "road.csv --cass " + scratch / "stakes.dat");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string dat = readFile(scratch / "stakes.dat");
  EXPECT_NE(dat.find(",ZH \xBD\xBB\xB5\xE3"
                     "1,"),
            std::string::npos)
      << "ZH 交点1 in GBK";
  EXPECT_EQ(dat.find("\xE4\xBA\xA4"), std::string::npos) << "no UTF-8 交";
}

// The plan passes a strict reader's audit with nothing to mend, every stake a named point on it,
// with the file's JD names and the measured points.
TEST(AlignmentOfficeFiles, TheDxfPlanPassesAStrictReadersAudit) {
  if (std::system("/usr/bin/python3 -c 'import ezdxf' 2>/dev/null") != 0) {
    GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh installs it)";
  }
  Scratch scratch;
  const CliRun run =
      runAlignment(kRoad + " --interval 50 --left-offset 7.5 --right-offset 7.5 --inverse-file " +
                   kData + "/measured.csv --dxf " + scratch / "plan.dxf --dxf-scale 2000 --csv " +
                   scratch / "stakes.csv");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string listing = scratch / "listing.txt";
  ASSERT_EQ(std::system(("PYTHONIOENCODING=utf-8 /usr/bin/python3 " READ_DRAWING_SCRIPT " dxf " +
                         scratch / "plan.dxf" + " >" + listing)
                            .c_str()),
            0);
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : split(readFile(listing), '\n')) {
    if (!line.empty()) rows.push_back(split(line, '\t'));
  }
  std::size_t centrePoints = 0, sidePoints = 0, stakeNames = 0;
  bool jdName = false, measuredName = false, r12 = false;
  for (const auto& row : rows) {
    EXPECT_NE(row[0], "error") << row.at(1);
    EXPECT_NE(row[0], "fix") << row.at(1);
    r12 = r12 || (row[0] == "version" && row[1] == "AC1009");
    if (row[0] == "POINT" && (row[1] == "STAKE" || row[1] == "MAIN-POINT")) ++centrePoints;
    if (row[0] == "POINT" && row[1] == "SIDE-STAKE") ++sidePoints;
    if (row[0] == "TEXT" && row[1] == "STAKE-NAME") ++stakeNames;
    jdName = jdName || (row[0] == "TEXT" && row[1] == "JD" && row.back() == "JD2");
    measuredName = measuredName || (row[0] == "TEXT" && row[1] == "MEASURED" && row.back() == "P1");
  }
  EXPECT_TRUE(r12);
  EXPECT_TRUE(jdName);
  EXPECT_TRUE(measuredName);
  const std::size_t stakePoints = crlfLines(readFile(scratch / "stakes.csv")).size() - 1;
  EXPECT_EQ(centrePoints, stakePoints / 3);
  EXPECT_EQ(sidePoints, 2 * stakePoints / 3);
  EXPECT_EQ(stakeNames, stakePoints / 3);
}

}  // namespace
