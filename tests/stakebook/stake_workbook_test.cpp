#include <sys/stat.h>

#include "tests/stakebook/stake_fixture.h"
#include "xls/workbook.h"

using namespace curvestake;

TEST_F(StakeWorkbookTest, StartUpCreatesTheThreeNamedSheetsAndNothingElse) {
  ASSERT_EQ(prepareStakeWorkbook(workbook), PreparationOutcome::Created);
  EXPECT_EQ(workbook.filename().u16string(), u"里程坐标数据.xls");

  const auto lines = xlrdLines(workbook);
  ASSERT_FALSE(lines.empty()) << "xlrd refused the new workbook";
  EXPECT_EQ(
      lines[0],
      "sheets\t缓合曲线里程坐标数据\t直线里程坐标数据\t圆曲线里程坐标数据\tSheet1\tSheet2\tSheet3");
  std::set<std::string> everything;
  for (const std::string& line : lines) {
    if (line.rfind("sheets", 0) != 0) everything.insert(line);
  }
  EXPECT_EQ(everything, (std::set<std::string>{numberLine("缓合曲线里程坐标数据", 100, 27, 0),
                                               numberLine("直线里程坐标数据", 100, 27, 0),
                                               numberLine("圆曲线里程坐标数据", 100, 27, 0)}));
  EXPECT_EQ(componentLines(workbook), lines);
  // Only the workbook is left in the folder: no temporary or lock file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(StakeWorkbookTest, StartUpLeavesAPresentFileAloneWhateverItHolds) {
  {
    std::ofstream out(workbook, std::ios::binary);
    out << "not a workbook at all";
  }
  const auto before = std::filesystem::last_write_time(workbook) - std::chrono::hours(1);
  std::filesystem::last_write_time(workbook, before);
  EXPECT_EQ(prepareStakeWorkbook(workbook), PreparationOutcome::AlreadyPresent);
  EXPECT_EQ(bytesOf(workbook), "not a workbook at all");
  EXPECT_EQ(std::filesystem::last_write_time(workbook), before);
}

TEST_F(StakeWorkbookTest, StartUpWithADirectoryAtThePathChangesNothing) {
  std::filesystem::create_directory(workbook);
  EXPECT_EQ(prepareStakeWorkbook(workbook), PreparationOutcome::NotCreated);
  EXPECT_TRUE(std::filesystem::is_directory(workbook));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(StakeWorkbookTest, TheBareNameResolvesToTheFileStartUpCreates) {
  std::ofstream(folder / "里程坐标数据") << "a file of the bare name";
  EXPECT_EQ(resolveWorkbookName(folder / "里程坐标数据"), workbook);
}
