#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/ui/form1_fixture.h"
#include "ui/stake_workbook_link.h"
#include "stakebook/stake_workbook.h"
#include "xls/workbook.h"

using namespace curvestake;

namespace {

class WorkbookExportTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    char name[] = "/tmp/window-export-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    folder = name;
    file = stakeWorkbookPath(folder);
    ui::linkStakeWorkbook(form, file, [this](const ExportFailure& failure) {
      warnings.push_back(failure);
      resultsWhenWarned = control<QPlainTextEdit>("Text1")->toPlainText();
    });
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string bytes() const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::filesystem::path folder, file;
  std::vector<ExportFailure> warnings;
  QString resultsWhenWarned;
};

}  // namespace

TEST_F(WorkbookExportTest, ComputingWithTheExportBoxTickedAppendsTheBlockWithTheWindowsCaptions) {
  ASSERT_EQ(prepareStakeWorkbook(file), PreparationOutcome::Created);
  field("Text2")->setText(QStringLiteral("12.3"));
  click("Command1");
  ASSERT_TRUE(warnings.empty());
  xls::Workbook book = xls::Workbook::open(file);
  xls::Sheet sheet = book.sheet(kCircularCurveSheet);
  EXPECT_EQ(sheet.value(3, 1), xls::CellValue(std::u16string(u"圆曲线起点桩号:  12.3")));
  EXPECT_EQ(sheet.value(4, 1), xls::CellValue(std::u16string(u"圆曲线终点桩号:  169.38")));
  EXPECT_EQ(sheet.value(5, 4), xls::CellValue(std::u16string(u"切线方位   0°00′0″")));
  EXPECT_EQ(sheet.value(6, 1), xls::CellValue(std::u16string(u"桩  距:  10")));
  EXPECT_EQ(sheet.value(7, 4), xls::CellValue(std::u16string(u"中至右边距:  10")));
  EXPECT_EQ(sheet.value(9, 1), xls::CellValue(std::u16string(u" 22         ")));
  EXPECT_EQ(sheet.value(kNextRowCellRow, kNextRowCellColumn), xls::CellValue(26.0));
}

TEST_F(WorkbookExportTest, ComputingWithTheExportBoxClearLeavesTheWorkbookUntouched) {
  ASSERT_EQ(prepareStakeWorkbook(file), PreparationOutcome::Created);
  const auto before = std::filesystem::last_write_time(file) - std::chrono::hours(1);
  std::filesystem::last_write_time(file, before);
  const std::string content = bytes();
  click("Check2");
  ASSERT_FALSE(check("Check2")->isChecked());
  click("Command1");
  EXPECT_EQ(std::filesystem::last_write_time(file), before);
  EXPECT_EQ(bytes(), content);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(WorkbookExportTest, AFailedExportWarnsOnceNamingTheFileAfterTheResultsAreShown) {
  click("Command1");  // no workbook at the path
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].file, file);
  EXPECT_FALSE(warnings[0].reason.empty());
  EXPECT_TRUE(resultsWhenWarned.startsWith(QStringLiteral("切线长T=100.0000")));
  EXPECT_TRUE(
      ui::exportWarningText(warnings[0]).contains(QString::fromStdU16String(file.u16string())));
  EXPECT_FALSE(std::filesystem::exists(file));
}
