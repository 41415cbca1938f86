// Every kind of input file is read by what it holds, whatever its name says.
#include "alignment_files/input_files.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "alignment/alignment.h"
#include "alignment_files/landxml.h"
#include "core/utf.h"
#include "files_fixture.h"
#include "road_text/number_reading.h"
#include "tests/road_text/number_cases.h"
#include "xls/workbook.h"

namespace curvestake::road {
namespace {

class InputFiles : public test::TempFolder {};

// The first sheet of a new workbook holding `rows`, numbers where a cell reads as one.
std::string workbook(const std::vector<std::vector<std::string>>& rows) {
  xls::Workbook book = xls::Workbook::create();
  xls::Sheet sheet = book.sheetAt(0);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const int row = static_cast<int>(r) + 1;
      const int column = static_cast<int>(c) + 1;
      if (const NumberReading n = readNumber(rows[r][c]); n.ok())
        sheet.setNumber(row, column, n.value);
      else if (!rows[r][c].empty())
        sheet.setText(row, column, fromUtf8(rows[r][c]));
    }
  }
  const std::vector<std::uint8_t> bytes = book.toBytes();
  return std::string(bytes.begin(), bytes.end());
}

TEST_F(InputFiles, TheContentsChooseTheDesignReader) {
  const DesignTable expected = test::realisticTable();
  const std::string xls = test::dataFile("jd_table.xls");
  for (const auto& path : {write("table.csv", test::dataFile("jd_table.csv")),
                           write("table.xls", xls), write("exported.csv", xls)}) {
    SCOPED_TRACE(path.filename().string());
    const auto& input = test::valueOrFail(readDesignFile(path));
    test::expectSameTable(expected, input.table);
    EXPECT_FALSE(input.startChainage.has_value());
  }
  auto built = Alignment::build(expected, 250);
  ASSERT_TRUE(std::holds_alternative<Alignment>(built));
  const std::string xml = writeLandXml(std::get<Alignment>(built), {}, StakeOptions{});
  const auto& fromXml = test::valueOrFail(readDesignFile(write("road.txt", "\xEF\xBB\xBF" + xml)));
  EXPECT_EQ(fromXml.startChainage, 250);
  EXPECT_EQ(fromXml.table.points.size(), expected.points.size());
}

// A profile whose name says another kind of file than it holds: each read as what it is.
TEST_F(InputFiles, AProfileWhoseExtensionLiesIsReadByItsContents) {
  const std::string csv = "chainage,elevation,radius\nK0+000,100,\nK0+300,106,5000\nK1+000,98.8,\n";
  const std::string xls = workbook({{"变坡点桩号", "高程", "竖曲线半径"},
                                    {"K0+000", "100", ""},
                                    {"K0+300", "106", "5000"},
                                    {"K1+000", "98.8", ""}});
  const std::string xml =
      "<?xml version=\"1.0\"?>\n<LandXML><Alignments><Alignment><Profile><ProfAlign>"
      "<PVI>0 100</PVI><CircCurve radius=\"5000\">300 106</CircCurve><PVI>1000 98.8</PVI>"
      "</ProfAlign></Profile></Alignment></Alignments></LandXML>\n";
  struct Case {
    const char* name;
    const std::string& bytes;
    std::size_t notes;
  };
  const Case cases[] = {
      {"profile.xls", csv, 0}, {"profile.xml", csv, 0}, {"profile.csv", xls, 0},
      {"profile.txt", xls, 0}, {"profile.csv", xml, 1}, {"profile.xls", xml, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " holding " +
                 (&c.bytes == &csv   ? "CSV"
                  : &c.bytes == &xls ? ".xls"
                                     : "LandXML"));
    const auto& read = test::valueOrFail(readProfileFile(write(c.name, c.bytes)));
    ASSERT_EQ(read.table.points.size(), 3u);
    EXPECT_EQ(read.table.points[1].chainage, 300);
    EXPECT_EQ(read.table.points[1].elevation, 106);
    EXPECT_EQ(read.table.points[1].radius, 5000);
    EXPECT_EQ(read.notes.size(), c.notes);
  }
}

TEST_F(InputFiles, TablesWithoutALandXmlFormAreReadFromCsvOrWorkbooks) {
  const std::string breaks = workbook({{"断链前桩号", "断链后桩号"}, {"K0+600", "K0+580"}});
  const auto& fromBook = test::valueOrFail(readChainBreaksFile(write("breaks.csv", breaks)));
  ASSERT_EQ(fromBook.size(), 1u);
  EXPECT_EQ(fromBook[0].ahead, 580);

  const std::string slopes = workbook({{"桩号", "左侧横坡", "右侧横坡"}, {"0", "-2", "-2%"}});
  const auto& slopeRows = test::valueOrFail(readCrossSlopesFile(write("slopes.txt", slopes)));
  ASSERT_EQ(slopeRows.size(), 1u);
  EXPECT_EQ(slopeRows[0].slopes.rightPercent, -2);

  const std::string points =
      workbook({{"点号", "X", "Y", "高程"}, {"P1", "3000.5", "5000.25", "12"}});
  const auto& measured = test::valueOrFail(readPointsFile(write("points.csv", points)));
  ASSERT_EQ(measured.size(), 1u);
  EXPECT_EQ(measured[0].name, "P1");
  EXPECT_EQ(measured[0].z, 12);

  EXPECT_EQ(
      readChainBreaksFile(write("breaks.xml", "<?xml version=\"1.0\"?><LandXML/>")).error().message,
      "this is an XML file; chain breaks are read from a CSV table or the first sheet of an "
      ".xls workbook");
}

TEST_F(InputFiles, UnreadableFilesSayWhy) {
  const auto missing = readDesignFile(folder() / "absent.csv");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().message.find("No such file"), std::string::npos)
      << missing.error().message;

  const auto isFolder = readProfileFile(folder());
  ASSERT_FALSE(isFolder.ok());
  EXPECT_EQ(isFolder.error().message, "it is a folder");

  // An .xlsx package: the workbook component names it.
  const auto xlsx = readPointsFile(write("new.xls", std::string("PK\x03\x04", 4) + "rest"));
  ASSERT_FALSE(xlsx.ok());
  EXPECT_NE(xlsx.error().message.find("xlsx"), std::string::npos) << xlsx.error().message;
}

// A number cell and a chainage cell of a table read as every reader of the road reads them.
TEST_F(InputFiles, TableCellsPassTheSharedTableOfNumbers) {
  for (const test::NumberCase& c : test::kNumberCases) {
    if (trimmedBlanks(c.text).empty()) continue;  // an empty radius cell is no curve: R = 0
    const std::string csv =
        "name,x,y,radius\nBP,0,0,\nJD1,1,1,\"" + std::string(c.text) + "\"\nEP,2,0,\n";
    const auto read = readDesignFile(write("road.csv", csv));
    EXPECT_EQ(read.ok(), c.value.has_value()) << '"' << c.text << '"';
    if (read.ok() && c.value) {
      EXPECT_EQ(read.value().table.points[1].radius, *c.value) << c.text;
    }
  }
  auto chainage = [&](const test::NumberCase& c) {
    const std::string csv =
        "chainage,elevation,radius\n-9999,1,\n\"" + std::string(c.text) + "\",2,100\n99999,3,\n";
    const auto read = readProfileFile(write("profile.csv", csv));
    EXPECT_EQ(read.ok(), c.value.has_value()) << '"' << c.text << '"';
    if (read.ok() && c.value) {
      EXPECT_NEAR(read.value().table.points[1].chainage, *c.value, 1e-9) << c.text;
    }
  };
  for (const test::NumberCase& c : test::kNumberCases) chainage(c);
  for (const test::NumberCase& c : test::kChainageCases) chainage(c);
}

// Read in blocks: every byte of a file several blocks long and not a whole number of them,
// NULs, line ends and bytes past 0x7F included, comes back in order, and an empty file is empty.
TEST_F(InputFiles, ReadsEveryByteOfALongFile) {
  std::string bytes;
  for (std::size_t i = 0; i < 3 * 65536 + 4321; ++i) bytes += static_cast<char>(i * 7 % 256);
  const auto read = readFileBytes(write("long.bin", bytes));
  ASSERT_TRUE(read.ok());
  EXPECT_TRUE(read.value() == bytes);

  const auto empty = readFileBytes(write("empty.csv", ""));
  ASSERT_TRUE(empty.ok());
  EXPECT_TRUE(empty.value().empty());
}

}  // namespace
}  // namespace curvestake::road
