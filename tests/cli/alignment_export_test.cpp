// `alignment --export`: the road's stakes into the stake workbook, run as a process.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <variant>

#include "alignment/alignment.h"
#include "alignment/stake_out.h"
#include "alignment_files/input_files.h"
#include "core/utf.h"
#include "stakebook/stake_workbook.h"
#include "xls/workbook.h"

using namespace curvestake;

namespace {

namespace fs = std::filesystem;

const std::string kRoad = std::string(CLI_TEST_DATA) + "/road.csv";
// The sheet holds coordinates to 4 decimals: within half the last of them, and a hair.
constexpr double kFourthDecimalHalf = 0.5e-4 + 1e-9;

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

class AlignmentExport : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/alignment-export-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    folder = name;
    workbook = stakeWorkbookPath(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  CliRun run(const std::string& args) const {
    const fs::path errFile = folder / "stderr";
    const std::string command =
        std::string(CURVESTAKE_CLI_PATH) + " alignment " + args + " 2>'" + errFile.string() + "'";
    CliRun result;
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 65536> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
      result.out.append(buffer.data(), n);
    }
    const int raw = ::pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errFile);
    result.err.assign(std::istreambuf_iterator<char>(in), {});
    fs::remove(errFile);
    return result;
  }

  fs::path folder;
  fs::path workbook;
};

// The road's stakes by the sheet their element belongs to, as the engine sets them out.
std::map<std::u16string_view, std::vector<road::Stake>> engineStakesBySheet() {
  const auto input = road::readDesignFile(kRoad);
  const auto alignment = std::get<road::Alignment>(road::Alignment::build(input.value().table));
  std::map<std::u16string_view, std::vector<road::Stake>> bySheet;
  for (const road::Stake& stake : road::stakeOut(alignment, {20, 5, 5}).stakes) {
    const std::u16string_view sheet = stake.element == road::ElementKind::Line ? kStraightLineSheet
                                      : stake.element == road::ElementKind::Spiral
                                          ? kTransitionCurveSheet
                                          : kCircularCurveSheet;
    bySheet[sheet].push_back(stake);
  }
  return bySheet;
}

double number(xls::Sheet& sheet, int row, int column) {
  const xls::CellValue value = sheet.value(row, column);
  return std::holds_alternative<double>(value) ? std::get<double>(value) : -1;
}

std::u16string text(xls::Sheet& sheet, int row, int column) {
  const xls::CellValue value = sheet.value(row, column);
  return std::holds_alternative<std::u16string>(value) ? std::get<std::u16string>(value) : u"";
}

}  // namespace

TEST_F(AlignmentExport, CreatesTheWorkbookThenAppendsEachRoadBelowTheLast) {
  const std::string args =
      kRoad + " --left-offset 5 --right-offset 5 --export '" + workbook.string() + "'";
  const CliRun first = run(args);
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_NE(first.out.find("ZH JD1"), std::string::npos) << "the report is written as well";
  const CliRun second = run(args);
  ASSERT_EQ(second.status, 0) << second.err;

  const auto bySheet = engineStakesBySheet();
  ASSERT_EQ(bySheet.size(), 3u) << "the road has straights, transitions and arcs";
  xls::Workbook book = xls::Workbook::open(workbook);
  for (const auto& [name, stakes] : bySheet) {
    xls::Sheet sheet = book.sheet(name);
    const int rows = static_cast<int>(stakes.size());
    // Title at 2, headings at 7, the stakes, one empty row; the second block below.
    const int secondBase = 7 + rows + 1;
    EXPECT_EQ(number(sheet, kNextRowCellRow, kNextRowCellColumn), secondBase + 6 + rows + 1)
        << toUtf8(name);
    for (const int base : {1, secondBase}) {
      EXPECT_EQ(text(sheet, base + 1, 2).rfind(std::u16string(name) + u"记录   ", 0), 0u)
          << toUtf8(name) << " at " << base;
      EXPECT_EQ(text(sheet, base + 2, 1), u"设计文件:  road.csv");
      EXPECT_EQ(text(sheet, base + 5, 4), u"中至右边距:  5");
      for (const std::size_t i : {std::size_t{0}, stakes.size() - 1}) {  // first and last
        const road::Stake& stake = stakes[i];
        const int row = base + 7 + static_cast<int>(i);
        EXPECT_EQ(text(sheet, row, 8), fromUtf8(stake.name)) << toUtf8(name) << " row " << row;
        EXPECT_NEAR(number(sheet, row, 1), stake.chainage, kFourthDecimalHalf);
        EXPECT_NEAR(number(sheet, row, 2), stake.leftX, kFourthDecimalHalf);
        EXPECT_NEAR(number(sheet, row, 7), stake.rightY, kFourthDecimalHalf);
      }
    }
  }
}

// With --profile each sheet's block has 设计高程 after the coordinates, the centre stakes'
// elevations by hand from road_profile.csv (see alignment_heights_cli_test.cpp).
TEST_F(AlignmentExport, WithAProfileTheBlocksCarryTheDesignElevations) {
  const CliRun exported = run(kRoad + " --interval 10 --profile " + std::string(CLI_TEST_DATA) +
                              "/road_profile.csv --chain-breaks " + std::string(CLI_TEST_DATA) +
                              "/road_breaks.csv --export '" + workbook.string() + "'");
  ASSERT_EQ(exported.status, 0) << exported.err;
  xls::Workbook book = xls::Workbook::open(workbook);
  std::map<std::u16string, double> elevationOf;  // the first stake of each name
  for (const std::u16string_view name :
       {kStraightLineSheet, kTransitionCurveSheet, kCircularCurveSheet}) {
    xls::Sheet sheet = book.sheet(name);
    EXPECT_EQ(text(sheet, 7, 7), u"右桩Y坐标") << toUtf8(name);
    EXPECT_EQ(text(sheet, 7, 8), u"设计高程") << toUtf8(name);
    EXPECT_EQ(text(sheet, 7, 9), u"桩名") << toUtf8(name);
    EXPECT_EQ(text(sheet, 7, 10), u"方位角(度分秒)") << toUtf8(name);
    const int lastRow = static_cast<int>(number(sheet, kNextRowCellRow, kNextRowCellColumn)) - 2;
    for (int row = 8; row <= lastRow; ++row)
      elevationOf.emplace(text(sheet, row, 9), number(sheet, row, 8));
  }
  const std::pair<std::u16string, double> cases[] = {
      {u"QD", 100},          {u"K0+220", 104.4}, {u"K0+260", 105.0775},
      {u"K0+300", 105.4375}, {u"K1+100", 100.3},
  };
  for (const auto& [name, z] : cases) {
    ASSERT_TRUE(elevationOf.count(name)) << toUtf8(name);
    EXPECT_NEAR(elevationOf[name], z, kFourthDecimalHalf) << toUtf8(name);
  }
}

// What only opening the workbook can tell (here: it is no workbook) fails after the results are
// written, as the calculator's export does; what its path tells is refused before anything.
TEST_F(AlignmentExport, AFailedExportExitsOneNamingTheWorkbookAfterTheReport) {
  std::ofstream(workbook) << "name,x,y\n";
  const CliRun failed = run(kRoad + " --json --export '" + workbook.string() + "'");
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.err.find(workbook.string()), std::string::npos) << failed.err;
  EXPECT_NE(failed.out.find("\"stakes\""), std::string::npos) << "the results come first";
  std::ifstream in(workbook);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "name,x,y\n");
}
