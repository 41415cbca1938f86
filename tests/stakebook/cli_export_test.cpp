#include <sys/wait.h>

#include "tests/stakebook/stake_fixture.h"

using namespace curvestake;

namespace {
struct Outcome {
  int status;
  std::string out, err;
};
Outcome runCli(const std::string& args, const std::filesystem::path& errFile) {
  const std::string command =
      std::string(CURVESTAKE_CLI_PATH) + " " + args + " 2>'" + errFile.string() + "'";
  Outcome outcome{-1, {}, {}};
  FILE* pipe = ::popen(command.c_str(), "r");
  std::array<char, 4096> buf{};
  for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0;)
    outcome.out.append(buf.data(), n);
  const int raw = ::pclose(pipe);
  outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(errFile);
  outcome.err.assign(std::istreambuf_iterator<char>(in), {});
  return outcome;
}
}  // namespace

TEST_F(StakeWorkbookTest, CommandLineExportCreatesTheWorkbookAndAppendsTheBlock) {
  const Outcome run = runCli("--export '" + workbook.string() + "' --interval 200", folder / "err");
  EXPECT_EQ(run.status, 0) << run.err;
  const auto lines = xlrdLines(workbook);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(
      lines[0],
      "sheets\t缓合曲线里程坐标数据\t直线里程坐标数据\t圆曲线里程坐标数据\tSheet1\tSheet2\tSheet3");
  const auto cells = cellsOf(lines, circular);
  EXPECT_TRUE(cells.count(cellLine(circular, 6, 1, u"桩  距:  200")));
  EXPECT_TRUE(cells.count(cellLine(circular, 9, 1, u" 157.08     ")));
  EXPECT_TRUE(cells.count(numberLine(circular, 100, 27, 11)));  // b + 8 + d with d = 2
  EXPECT_EQ(componentLines(workbook), withoutWidths(lines));
}

TEST_F(StakeWorkbookTest, CommandLineExportFailureExitsOneAndSaysWhy) {
  std::filesystem::create_directory(workbook);  // nothing can be created there
  const Outcome run = runCli("--export '" + workbook.string() + "'", folder / "err");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(workbook.string()), std::string::npos) << run.err;
  EXPECT_NE(run.out.find(" 157.08"), std::string::npos) << "the results come first";
}
