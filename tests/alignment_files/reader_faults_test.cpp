// Files that refused to read well once: error values in workbooks, quotes left open, files too
// large to read, UTF-16 XML, control characters in names, UTF-8 and GBK rows in one file. Each
// is refused with one line naming the row and column, or read as what it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "alignment/alignment.h"
#include "alignment_files/csv_fields.h"
#include "alignment_files/input_files.h"
#include "alignment_files/landxml.h"
#include "alignment_files/plan_svg.h"
#include "core/utf.h"
#include "files_fixture.h"
#include "road_text/number_reading.h"
#include "road_text/utf8_decoding.h"
#include "xls/workbook.h"

namespace curvestake::road {
namespace {

// Every refusal is one to three lines of valid UTF-8.
void expectShortValidMessage(const std::string& message) {
  EXPECT_TRUE(isValidUtf8(message)) << message;
  EXPECT_LE(std::count(message.begin(), message.end(), '\n'), 2) << message;
  EXPECT_LT(message.size(), 400u) << message;
}

// A workbook whose first sheet holds `rows`, numbers where a cell reads as one, and at (row,
// column), 1-based, the error value `code` as Excel keeps an error typed in or pasted as a
// value: a BOOLERR record. The component writes booleans only, so the test turns a boolean
// cell's record into an error's, as the record's published layout gives it.
std::string workbookWithError(const std::vector<std::vector<std::string>>& rows, int row,
                              int column, std::uint8_t code) {
  xls::Workbook book = xls::Workbook::create();
  xls::Sheet sheet = book.sheetAt(0);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const std::string& text = rows[r][c];
      const int sheetRow = static_cast<int>(r) + 1;
      const int sheetColumn = static_cast<int>(c) + 1;
      if (text.empty()) continue;
      if (const NumberReading n = readNumber(text); n.ok())
        sheet.setNumber(sheetRow, sheetColumn, n.value);
      else
        sheet.setText(sheetRow, sheetColumn, fromUtf8(text));
    }
  }
  sheet.setValue(row, column, true);
  const std::vector<std::uint8_t> bytes = book.toBytes();
  std::string file(bytes.begin(), bytes.end());
  // BOOLERR (0x0205), 8 bytes: rw, col, ixfe, bBoolErr, fError.
  const std::string head{'\x05',
                         '\x02',
                         '\x08',
                         '\x00',
                         static_cast<char>(row - 1),
                         '\x00',
                         static_cast<char>(column - 1),
                         '\x00'};
  const std::size_t at = file.find(head);
  EXPECT_NE(at, std::string::npos);
  if (at == std::string::npos) return file;
  file[at + 4 + 6] = static_cast<char>(code);
  file[at + 4 + 7] = 1;
  return file;
}

enum Kind { kDesign, kElements, kProfile, kBreaks, kSlopes, kPoints };

// The kind's reader on a file of any content, as the front ends read it.
template <typename Result>
std::string refusal(const Result& read) {
  if (read.ok()) return "(read)";
  return read.error().message;
}

class ReaderFaults : public test::TempFolder {
 protected:
  std::string refusalOf(Kind kind, const std::string& bytes) {
    const auto path = write("table", bytes);
    switch (kind) {
      case kDesign:
        return refusal(readDesignFile(path));
      case kElements:
        return refusal(readRoadFile(path));
      case kProfile:
        return refusal(readProfileFile(path));
      case kBreaks:
        return refusal(readChainBreaksFile(path));
      case kSlopes:
        return refusal(readCrossSlopesFile(path));
      case kPoints:
        return refusal(readPointsFile(path));
    }
    return {};
  }
};

// An error value where a number belongs read as an empty cell once: an exit transition became
// the entry's, exit 0. Formulas' errors (LibreOffice's FORMULA records) and errors typed in
// (BOOLERR records), in every table kind.
TEST_F(ReaderFaults, ErrorValuesInWorkbookCellsAreRefusedNamingTheCell) {
  struct Case {
    Kind kind;
    std::string workbook;
    std::string message;
  };
  const Case cases[] = {
      {kDesign, test::dataFile("design_errors.xls"),
       "row 3, point \"JD1\", column F (\"ls_out\"): the cell holds the error value #DIV/0!, not "
       "a value"},
      {kProfile, test::dataFile("profile_errors.xls"),
       "row 3, point \"K0+300\", column B (\"elevation\"): the cell holds the error value #N/A, "
       "not a value"},
      {kDesign,
       workbookWithError({{"name", "x", "y"}, {"QD", "1", "2"}, {"ZD", "", "20"}}, 3, 2, 0x2A),
       "row 3, point \"ZD\", column B (\"x\"): the cell holds the error value #N/A, not a value"},
      {kDesign,
       workbookWithError({{"name", "x", "y"}, {"QD", "1", "2"}, {"", "10", "20"}}, 3, 1, 0x0F),
       "row 3, column A (\"name\"): the cell holds the error value #VALUE!, not a value"},
      {kElements,
       workbookWithError({{"name", "chainage", "x", "y", "azimuth", "length", "radius_start",
                           "radius_end", "turn"},
                          {"L1", "0", "1000", "2000", "90", "100"},
                          {"C1", "", "", "", "", "", "50", "50", "R"}},
                         3, 6, 0x07),
       "row 3, point \"C1\", column F (\"length\"): the cell holds the error value #DIV/0!, not "
       "a value"},
      {kBreaks, workbookWithError({{"back", "ahead"}, {"K0+600", ""}}, 2, 2, 0x07),
       "row 2, column B (\"ahead\"): the cell holds the error value #DIV/0!, not a value"},
      {kSlopes, workbookWithError({{"chainage", "left", "right"}, {"0", "-2", ""}}, 2, 3, 0x24),
       "row 2, column C (\"right\"): the cell holds the error value #NUM!, not a value"},
      {kPoints, workbookWithError({{"name", "x", "y", "z"}, {"P1", "1", "2", ""}}, 2, 4, 0x17),
       "row 2, point \"P1\", column D (\"z\"): the cell holds the error value #REF!, not a "
       "value"},
  };
  for (const Case& c : cases) {
    const std::string message = refusalOf(c.kind, c.workbook);
    EXPECT_EQ(message, c.message);
    expectShortValidMessage(message);
  }
  // An error in a column no kind reads is no fault of the table.
  const auto remark = workbookWithError({{"back", "ahead", "备注"}, {"1", "2", ""}}, 2, 3, 0x2A);
  EXPECT_EQ(refusalOf(kBreaks, remark), "(read)");
}

// A quote left open swallowed the rest of the file into one cell: a 30-JD table gave a 32-line
// message.
TEST_F(ReaderFaults, AQuoteLeftOpenIsRefusedWhereItOpens) {
  std::string longTable = "name,x,y,radius,ls_in,ls_out\nBP,3000,5000\n";
  longTable += "\"JD1,3520,5310,450,90,70\n";
  for (int i = 2; i <= 30; ++i)
    longTable +=
        "JD" + std::to_string(i) + "," + std::to_string(3500 + 400 * i) + ",5300,450,0,0\n";
  longTable += "EP,20000,5600\n";
  struct Case {
    Kind kind;
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {kDesign, longTable, "row 3, column A: a quote opens this cell and is never closed"},
      {kProfile, "chainage,elevation,radius\n0,100,\n300,\"106,5000\n900,100,\n",
       "row 3, column B: a quote opens this cell and is never closed"},
      {kElements,
       "name,chainage,x,y,azimuth,length,radius_start,radius_end,turn\nL1,0,1000,2000,90,100\n"
       "C1,,,,,\"50,50,50,R\n",
       "row 3, column F: a quote opens this cell and is never closed"},
      {kBreaks, "back,ahead\nK0+600,K0+580\nK1+400,  \"K1+450",
       "row 3, column B: a quote opens this cell and is never closed"},
      {kPoints, "1,2\n3,4\n\"P\"\"5,5,6\n",
       "row 3, column A: a quote opens this cell and is never closed"},
  };
  for (const Case& c : cases) {
    const std::string message = refusalOf(c.kind, c.text);
    EXPECT_EQ(message, c.message);
    expectShortValidMessage(message);
  }
}

// A 200 MB name went to standard error whole.
TEST_F(ReaderFaults, CellTextsInMessagesAreCutShort) {
  const std::string longName(2'000'000, 'N');
  struct Case {
    Kind kind;
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {kDesign, "name,x,y\nBP,1,2\n\"" + longName + "\",x,4\n",
       "row 3, point \"" + std::string(50, 'N') + "…\", column B (\"x\"): \"x\" is not a number"},
      {kPoints, "x,y\n1," + longName + "\n",
       "row 2, column B (\"y\"): \"" + std::string(50, 'N') + "…\" is not a number"},
      {kSlopes, "chainage,left,right\n0,-2,\"-2%\n%\"\n",
       "row 2, column C (\"right\"): \"-2%\\n%\" is not a slope in per cent (-2 or -2%)"},
  };
  for (const Case& c : cases) {
    const std::string message = refusalOf(c.kind, c.text);
    EXPECT_EQ(message, c.message);
    expectShortValidMessage(message);
  }
}

// /dev/zero was read until memory ran out.
TEST_F(ReaderFaults, AFileLargerThanTheLimitIsRefusedBeforeItIsRead) {
  const std::string limit =
      "it holds more than 64 MiB, the most read from an input file; is it "
      "the right file?";
  EXPECT_EQ(refusal(readDesignFile("/dev/zero")), limit);  // read up to the limit, no further
  // A sparse file: as large as a disk image says, without the disk or the time to write one.
  const auto large = write("large.csv", "");
  std::filesystem::resize_file(large, kLargestInputFile + 1);
  EXPECT_EQ(refusal(readPointsFile(large)), limit);
  std::filesystem::resize_file(large, kLargestInputFile);
  const auto atTheLimit = readFileBytes(large);
  ASSERT_TRUE(atTheLimit.ok()) << atTheLimit.error().message;
  EXPECT_EQ(atTheLimit.value().size(), kLargestInputFile);
}

std::string utf16(std::string_view utf8, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : fromUtf8(utf8)) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

// UTF-16 LandXML was refused as a CSV table.
TEST_F(ReaderFaults, Utf16FilesAreReadAsTheirText) {
  const DesignTable table = test::realisticTable();
  auto built = Alignment::build(table, 250);
  ASSERT_TRUE(std::holds_alternative<Alignment>(built));
  std::string xml = writeLandXml(std::get<Alignment>(built), {}, StakeOptions{});
  xml.replace(xml.find("UTF-8"), 5, "UTF-16");  // as a UTF-16 file declares itself
  for (const bool bigEndian : {false, true}) {
    const auto& design =
        test::valueOrFail(readDesignFile(write("road.xml", utf16(xml, bigEndian))));
    EXPECT_EQ(design.startChainage, 250);
    EXPECT_EQ(design.table.points.size(), table.points.size());
  }
  const std::string profile =
      "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<LandXML><Alignments><Alignment>"
      "<Profile><ProfAlign>\n<PVI>0 100</PVI>\n<ParaCurve length=\"x\">300 106</ParaCurve>\n"
      "<PVI>900 100</PVI></ProfAlign></Profile></Alignment></Alignments></LandXML>\n";
  // Lines are counted in the text, not in its UTF-16 bytes.
  EXPECT_EQ(refusal(readProfileFile(write("profile.xml", utf16(profile, false)))),
            "line 4: <ParaCurve> length=\"x\" is not a number ≥ 0");
  const auto& csv = test::valueOrFail(
      readDesignFile(write("road.csv", utf16(test::dataFile("jd_table.csv"), false))));
  test::expectSameTable(table, csv.table);
}

// Control characters in a name made LandXML and SVG files that XML readers reject.
TEST_F(ReaderFaults, ControlCharactersInNamesAreRefusedNamingTheCell) {
  struct Case {
    Kind kind;
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {kDesign, "name,x,y\nBP,1,2\nE\x01P,3,4\n",
       "row 3, column A (\"name\"): \"E\\x01P\" holds the control character \\x01, which no "
       "output file can carry"},
      {kDesign, "name,x,y\nBP,1,2\n\"E\nP\",3,4\n",
       "row 3, column A (\"name\"): \"E\\nP\" holds the control character \\n, which no output "
       "file can carry"},
      {kProfile, "name,chainage,elevation\nA\x7F,0,1\nB,10,2\n",
       "row 2, column A (\"name\"): \"A\\x7F\" holds the control character \\x7F, which no "
       "output file can carry"},
      {kPoints, "name,x,y\n\"P\t1\",1,2\n",
       "row 2, column A (\"name\"): \"P\\t1\" holds the control character \\t, which no output "
       "file can carry"},
      {kDesign,
       "<LandXML><Alignments><Alignment><CoordGeom>\n<Line name=\"L&#1;\"><Start>0 0</Start>"
       "<End>0 100</End></Line></CoordGeom></Alignment></Alignments></LandXML>",
       "line 2: name=\"L\\x01\" holds the control character \\x01, which no output file can "
       "carry"},
  };
  for (const Case& c : cases) {
    const std::string message = refusalOf(c.kind, c.text);
    EXPECT_EQ(message, c.message);
    expectShortValidMessage(message);
  }
}

// The XML 1.0 characters (the Char production): no control character but tab and line breaks.
bool holdsOnlyXmlCharacters(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Character c = utf8CharacterAt(text, i);
    if (!c.valid) return false;
    if ((c.code < 0x20 && c.code != '\t' && c.code != '\n' && c.code != '\r') || c.code == 0xFFFE ||
        c.code == 0xFFFF)
      return false;
    i += c.length;
  }
  return true;
}

// Names that reach a writer by another way (typed in the window, a file's name as the title)
// are written without their control characters.
TEST(ControlCharacters, NeverReachTheFilesWritten) {
  DesignTable table = test::realisticTable();
  table.points[1].name =
      "JD\x01"
      "1\x0B";
  auto built = Alignment::build(table, 0);
  ASSERT_TRUE(std::holds_alternative<Alignment>(built));
  const Alignment& road = std::get<Alignment>(built);
  const StakeOptions options{50, 5, 5};
  const std::vector<Stake> stakes = stakeOut(road, options).stakes;
  LandXmlWriteOptions landXml;
  landXml.alignmentName = "road\x02.csv";
  const std::string xml = writeLandXml(road, stakes, options, landXml);
  EXPECT_TRUE(holdsOnlyXmlCharacters(xml));
  EXPECT_NE(xml.find("name=\"JD1\""), std::string::npos);
  PlanSvgOptions plan;
  plan.title = "road\x1B[31m";
  EXPECT_TRUE(holdsOnlyXmlCharacters(planSvg(road, stakes, plan)));
  EXPECT_EQ(textField("a\x01\nb"), "ab");
}

// A file mixing GBK and UTF-8 rows read as garbled names without a word.
TEST_F(ReaderFaults, AFileMixingGbkAndUtf8SaysWhichRowDisagrees) {
  const std::string header = "点名,x,y\n";                 // UTF-8
  const std::string gbkHeader = "\xB5\xE3\xC3\xFB,x,y\n";  // 点名 in GBK
  struct Case {
    std::string text;
    std::string message;  // empty: read
  };
  const Case cases[] = {
      {header + "起点,1,2\n\xD6\xD5\xB5\xE3,3,4\n",  // 终点 in GBK under UTF-8 rows
       "row 3 is written in GBK but row 1 in UTF-8: the file mixes two encodings; save it "
       "again in one (UTF-8)"},
      {gbkHeader + "BP,1,2\n终点,3,4\n",
       "row 3 is written in UTF-8 but row 1 in GBK: the file mixes two encodings; save it again "
       "in one (UTF-8)"},
      {header + "起点,1,2\nEP\xE9,3,4\n",  // a stray Latin-1 byte in a UTF-8 file
       "row 3 is written in GBK but row 1 in UTF-8: the file mixes two encodings; save it "
       "again in one (UTF-8)"},
      {gbkHeader + "BP,1,2\nEP,3,4\n", ""},        // GBK throughout, ASCII rows tell nothing
      {gbkHeader + "\xC8\xAB,3,4\nEP,5,6\n", ""},  // 全: GBK that passes for two-byte UTF-8
  };
  for (const Case& c : cases) {
    const std::string message = refusalOf(kDesign, c.text);
    EXPECT_EQ(message, c.message.empty() ? "(read)" : c.message);
    expectShortValidMessage(message);
  }
}

}  // namespace
}  // namespace curvestake::road
