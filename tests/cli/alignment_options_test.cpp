// The command line reads option values and input files as every reader of the road does.
#include "cli/alignment_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli_run.h"
#include "tests/road_text/number_cases.h"

namespace curvestake::cli {
namespace {

AlignmentParseResult parse(const std::string& option, std::string_view value) {
  return parseAlignmentOptions({"road.csv", option, std::string(value)});
}

TEST(AlignmentOptions, NumbersPassTheSharedTable) {
  for (const road::test::NumberCase& c : road::test::kNumberCases) {
    SCOPED_TRACE(std::string(c.text));
    const AlignmentParseResult slope = parse("--cross-slope-left", c.text);
    EXPECT_EQ(slope.error.empty(), c.value.has_value()) << slope.error;
    if (c.value && slope.error.empty()) {
      EXPECT_EQ(slope.options.crossSlopeLeft, *c.value);
    }

    const AlignmentParseResult start = parse("--start-chainage", c.text);
    EXPECT_EQ(start.error.empty(), c.value.has_value()) << start.error;
    if (c.value && start.error.empty()) {
      EXPECT_EQ(*start.options.startChainage, *c.value);
    }

    if (c.text.find(',') != std::string_view::npos) continue;  // the separator of X,Y
    const AlignmentParseResult point = parse("--inverse", std::string(c.text) + ",5000");
    EXPECT_EQ(point.error.empty(), c.value.has_value()) << point.error;
    if (c.value && point.error.empty()) {
      EXPECT_EQ(point.options.inversePoints.at(0).x, *c.value);
    }
  }
}

TEST(AlignmentOptions, ChainagesPassTheSharedTable) {
  auto check = [](const road::test::NumberCase& c) {
    SCOPED_TRACE(std::string(c.text));
    const AlignmentParseResult at = parse("--at", c.text);
    EXPECT_EQ(at.error.empty(), c.value.has_value()) << at.error;
    if (c.value && at.error.empty()) {
      EXPECT_NEAR(at.options.atChainages.at(0).chainage, *c.value, 1e-9);
    }
  };
  for (const road::test::NumberCase& c : road::test::kNumberCases) check(c);
  for (const road::test::NumberCase& c : road::test::kChainageCases) check(c);
}

// "+-5" read as -5 once; a refusal names the option and quotes the value, cut short.
TEST(AlignmentOptions, RefusalsQuoteTheValueOnOneLine) {
  EXPECT_EQ(parse("--left-offset", "+-5").error, "option '--left-offset': '+-5' is not a number");
  const std::string longValue(100'000, '7');
  const AlignmentParseResult refused = parse("--at", longValue + "\nx");
  EXPECT_EQ(refused.error, "option '--at': '" + std::string(50, '7') + "…' is not a chainage");
}

// A profile and a chain-break table whose names say another kind of file: the command line
// reads each as what it holds, as it always read the design file.
TEST(AlignmentFiles, AreReadByWhatTheyHoldWhateverTheirNames) {
  const std::string data = CLI_TEST_DATA;
  const std::string road = data + "/road.csv";
  cli_test::Scratch scratch;
  const std::string profile = scratch / "profile.xml";
  const std::string breaks = scratch / "breaks.xls";
  std::filesystem::copy_file(data + "/road_profile.csv", profile);
  std::filesystem::copy_file(data + "/road_breaks.csv", breaks);
  const cli_test::CliRun named =
      cli_test::runAlignment(road + " --json --profile " + data +
                             "/road_profile.csv --chain-breaks " + data + "/road_breaks.csv");
  const cli_test::CliRun misnamed =
      cli_test::runAlignment(road + " --json --profile " + profile + " --chain-breaks " + breaks);
  ASSERT_EQ(named.status, 0) << named.err;
  EXPECT_EQ(misnamed.status, 0) << misnamed.err;
  EXPECT_EQ(misnamed.out, named.out);
}

}  // namespace
}  // namespace curvestake::cli
