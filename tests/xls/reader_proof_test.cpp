// Proof against other readers: what this component writes must read the same in headless
// LibreOffice Calc and in xlrd (strict: it refuses damaged files LibreOffice shows as garbage).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "xls/workbook.h"

namespace curvestake::xls {
namespace {

namespace fs = std::filesystem;

std::string run(const std::string& command) {
  std::string output;
  if (FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    ::pclose(pipe);
  }
  return output;
}

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// LibreOffice pads every CSV line to the sheet's used width: the padding is dropped here.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && line.back() == ',') line.pop_back();
    out.push_back(line);
  }
  return out;
}

class ExternalReaders : public ::testing::Test {
 protected:
  void SetUp() override {
    if (run("command -v soffice").empty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    dir_ = fs::temp_directory_path() /
           ("curvestake-proof-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // xlrd's view of a file; empty when xlrd refused it.
  static std::string xlrd(const fs::path& file) {
    return run("/usr/bin/python3 " WORKBOOK_TEST_DATA "/../xls_dump.py '" + file.string() + "'");
  }

  // Converts the files with LibreOffice (loading them strictly as Excel 97 workbooks) into
  // `format` in a folder of their own, with a fresh profile each run.
  fs::path convert(const std::vector<fs::path>& files, const std::string& format,
                   const std::string& outName) {
    const fs::path out = dir_ / outName;
    const fs::path profile = dir_ / ("profile-" + outName);
    std::string command = "soffice -env:UserInstallation=file://" + profile.string() +
                          " --headless --infilter=\"MS Excel 97\" --convert-to '" + format +
                          "' --outdir '" + out.string() + "'";
    for (const auto& f : files) command += " '" + f.string() + "'";
    run(command);
    return out;
  }

  // Every sheet as CSV, texts quoted so that a text "12" differs from the number 12.
  fs::path csv(const std::vector<fs::path>& files, const std::string& outName) {
    return convert(files, "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true,false,true,false,false,-1",
                   outName);
  }

  fs::path dir_;
};

TEST_F(ExternalReaders, ACreatedWorkbookReadsExactlyInLibreOfficeAndXlrd) {
  const fs::path file = dir_ / "created.xls";
  Workbook book = Workbook::create();
  for (const char16_t* name : {u"圆曲线里程坐标数据", u"直线里程坐标数据", u"缓合曲线里程坐标数据"}) {
    book.addWorksheet().setName(name);
  }
  Sheet circle = book.sheet(u"圆曲线里程坐标数据");
  circle.setNumber(100, 27, 0);
  circle.setText(2, 2, u"2024-05-01 10:00 ");
  circle.setText(3, 1, u"曲线半径  ");
  circle.setText(3, 4, u"0300.000");
  circle.setNumber(4, 1, -157.08);
  circle.setColumnWidth(1, 9);
  circle.setColumnWidth(2, 11);
  circle.setColumnWidth(3, 13);
  book.sheet(u"直线里程坐标数据").setNumber(100, 27, 0);
  book.sheet(u"缓合曲线里程坐标数据").setText(1, 1, u"K0+000.000");
  book.saveAs(file);

  const std::string expected =
      "sheets ['缓合曲线里程坐标数据', '直线里程坐标数据', '圆曲线里程坐标数据', 'Sheet1', "
      "'Sheet2', 'Sheet3']\n"
      "cell 缓合曲线里程坐标数据 1 1 text 'K0+000.000' weight400 colour32767 fill64\n"
      "cell 直线里程坐标数据 100 27 number 0.0 weight400 colour32767 fill64\n"
      "cell 圆曲线里程坐标数据 2 2 text '2024-05-01 10:00 ' weight400 colour32767 fill64\n"
      "cell 圆曲线里程坐标数据 3 1 text '曲线半径  ' weight400 colour32767 fill64\n"
      "cell 圆曲线里程坐标数据 3 4 text '0300.000' weight400 colour32767 fill64\n"
      "cell 圆曲线里程坐标数据 4 1 number -157.08 weight400 colour32767 fill64\n"
      "cell 圆曲线里程坐标数据 100 27 number 0.0 weight400 colour32767 fill64\n"
      "width 圆曲线里程坐标数据 1 2486\n"
      "width 圆曲线里程坐标数据 2 2998\n"
      "width 圆曲线里程坐标数据 3 3510\n";
  EXPECT_EQ(xlrd(file), expected);

  const fs::path out = csv({file}, "csv");
  EXPECT_EQ(lines(slurp(out / "created-缓合曲线里程坐标数据.csv")),
            std::vector<std::string>{"\"K0+000.000\""});
  const auto circleLines = lines(slurp(out / "created-圆曲线里程坐标数据.csv"));
  ASSERT_EQ(circleLines.size(), 100u);
  EXPECT_EQ(circleLines[1], ",\"2024-05-01 10:00 \"");
  EXPECT_EQ(circleLines[2], "\"曲线半径  \",,,\"0300.000\"");
  EXPECT_EQ(circleLines[3], "-157.08");
  EXPECT_EQ(circleLines[99], std::string(26, ',') + "0");
  EXPECT_TRUE(fs::exists(out / "created-Sheet3.csv"));

  // LibreOffice's own rendering of the widths: 9, 11 and 13 characters of Arial 10.
  const std::string flat = slurp(convert({file}, "fods", "fods") / "created.fods");
  for (const char* width : {"style:column-width=\"0.748", "style:column-width=\"0.90",
                            "style:column-width=\"1.05"}) {
    EXPECT_NE(flat.find(width), std::string::npos) << width;
  }
}

TEST_F(ExternalReaders, ALibreOfficeWorkbookKeepsItsContentThroughTwoSaves) {
  const fs::path original = dir_ / "original.xls";
  const fs::path changed = dir_ / "changed.xls";
  fs::copy_file(WORKBOOK_TEST_DATA "/user_content.xls", original);
  fs::copy_file(original, changed);
  {
    Workbook book = Workbook::open(changed);
    Sheet data = book.sheet(u"Data");
    data.setText(304, 1, u"new text ");
    data.setText(304, 2, u"Shared text number 7");  // already in the string table
    data.setNumber(305, 3, 2.5);
    book.save();
  }
  {
    Workbook book = Workbook::open(changed);
    book.sheet(u"Extra").setText(3, 2, u"新的");
    book.save();
  }

  const std::string before = xlrd(original);
  const std::string after = xlrd(changed);
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(after.empty()) << "xlrd refused the saved file";
  std::set<std::string> afterLines;
  for (const auto& line : lines(after)) afterLines.insert(line);
  for (const auto& line : lines(before)) EXPECT_TRUE(afterLines.count(line)) << line;
  for (const char* added :
       {"cell Data 304 1 text 'new text '", "cell Data 304 2 text 'Shared text number 7'",
        "cell Data 305 3 number 2.5", "cell Extra 3 2 text '新的'"}) {
    EXPECT_TRUE(std::any_of(afterLines.begin(), afterLines.end(), [&](const std::string& l) {
      return l.rfind(added, 0) == 0;
    })) << added;
  }

  const fs::path out = csv({original, changed}, "csv");
  const auto oldData = lines(slurp(out / "original-Data.csv"));
  const auto newData = lines(slurp(out / "changed-Data.csv"));
  ASSERT_EQ(newData.size(), oldData.size() + 3);
  EXPECT_TRUE(std::equal(oldData.begin(), oldData.end(), newData.begin()));
  EXPECT_EQ(newData[303], "\"new text \",\"Shared text number 7\"");
  EXPECT_EQ(newData[304], ",,2.5");

  // LibreOffice's full view: formats, merge, formula and widths all still there. (It does not
  // show the comment of its own .xls even before any change; xlrd above checks the comment.)
  const fs::path flat = convert({original, changed}, "fods", "fods");
  const std::string oldFlat = slurp(flat / "original.fods");
  const std::string newFlat = slurp(flat / "changed.fods");
  for (const char* feature :
       {"fo:font-weight=\"bold\"", "fo:background-color=\"#ff0000\"",
        "table:number-columns-spanned=\"3\"", "of:=[.B1]*2", "table:name=\"Extra\"",
        "style:column-width=\"2.49", "新的"}) {
    if (std::string(feature) != "新的") {
      EXPECT_NE(oldFlat.find(feature), std::string::npos) << "fixture lacks " << feature;
    }
    EXPECT_NE(newFlat.find(feature), std::string::npos) << feature;
  }
}

TEST_F(ExternalReaders, OpeningAndSavingWithoutChangesReadsIdentically) {
  const fs::path original = dir_ / "original.xls";
  const fs::path resaved = dir_ / "resaved.xls";
  fs::copy_file(WORKBOOK_TEST_DATA "/user_content.xls", original);
  Workbook::open(original).saveAs(resaved);

  EXPECT_EQ(xlrd(resaved), xlrd(original));
  const fs::path out = csv({original, resaved}, "csv");
  for (const char* sheet : {"Data", "Extra"}) {
    const std::string a = slurp(out / ("original-" + std::string(sheet) + ".csv"));
    EXPECT_FALSE(a.empty()) << sheet;
    EXPECT_EQ(slurp(out / ("resaved-" + std::string(sheet) + ".csv")), a) << sheet;
  }
}

}  // namespace
}  // namespace curvestake::xls
