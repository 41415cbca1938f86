// The profile's files: CSV (UTF-8 and GB18030, Chinese and English headers), the first sheet of
// an .xls, LandXML; the chain-break table; chainage cells in K-form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "alignment_files/chain_breaks_csv.h"
#include "alignment_files/chain_breaks_xls.h"
#include "alignment_files/cross_slopes_csv.h"
#include "alignment_files/profile_csv.h"
#include "alignment_files/profile_landxml.h"
#include "alignment_files/profile_xls.h"
#include "core/utf.h"
#include "tests/profile/profile_fixture.h"
#include "xls/workbook.h"

namespace curvestake::road {
namespace {

ProfileTable tableOrFail(const ReadResult<ProfileTable>& read) {
  if (!read.ok()) {
    ADD_FAILURE() << "refused: " << read.error().message;
    return {};
  }
  return read.value();
}

void expectPoint(const ProfilePoint& p, const char* name, double chainage, double elevation,
                 double radius, double length) {
  EXPECT_EQ(p.name, name);
  EXPECT_EQ(p.chainage, chainage) << name;
  EXPECT_EQ(p.elevation, elevation) << name;
  EXPECT_EQ(p.radius, radius) << name;
  EXPECT_EQ(p.length, length) << name;
}

// The exam problem's PVI (K5+030, 427.68 m, R = 2000 m) as a Chinese table gives it, with a
// title row, a row number column and the curve's own T and E beside it.
TEST(ProfileCsv, ChineseTableWithKFormChainages) {
  const std::string csv =
      "\xEF\xBB\xBF纵断面 竖曲线表\r\n"
      "序号,变坡点桩号,高程(m),竖曲线半径R(m),切线长T,外距E\r\n"
      "1,K4+900,421.18,,,\r\n"
      "2,K5+030,427.68,2000,90,2.03\r\n"
      "\r\n"
      "3,K5+200,420.88,,,\r\n";
  const ProfileTable t = tableOrFail(readProfileCsv(csv));
  ASSERT_EQ(t.points.size(), 3u);
  expectPoint(t.points[0], "K4+900", 4900, 421.18, 0, 0);
  expectPoint(t.points[1], "K5+030", 5030, 427.68, 2000, 0);
  expectPoint(t.points[2], "K5+200", 5200, 420.88, 0, 0);
  const Profile p = testing::profileOrFail(t);
  EXPECT_NEAR(p.curves.at(0).length, 180, 1e-9);
  EXPECT_EQ(p.curves.at(0).name, "K5+030");
}

TEST(ProfileCsv, Gb18030SemicolonsAndCurveLengths) {
  // 桩号;高程;竖曲线长 in GB18030, as Chinese spreadsheet programs save "CSV".
  const std::string csv =
      "\xD7\xAE\xBA\xC5;\xB8\xDF\xB3\xCC;\xCA\xFA\xC7\xFA\xCF\xDF\xB3\xA4\r\n"
      "0;1067.29;\r\n"
      "250;1070.64;500\r\n"
      "500;1066.215;\r\n";
  const ProfileTable t = tableOrFail(readProfileCsv(csv));
  ASSERT_EQ(t.points.size(), 3u);
  expectPoint(t.points[1], "250", 250, 1070.64, 0, 500);
}

TEST(ProfileCsv, EnglishHeadersInAnyOrder) {
  const std::string csv =
      "Elevation,Name,Chainage,Radius,Length\n"
      "100,QD,1000,,\n"
      "109,A,1300,6000,\n"
      "103,B,1700,,180\n"
      "109,ZD,2000,,\n";
  const ProfileTable t = tableOrFail(readProfileCsv(csv));
  ASSERT_EQ(t.points.size(), 4u);
  expectPoint(t.points[1], "A", 1300, 109, 6000, 0);
  expectPoint(t.points[2], "B", 1700, 103, 0, 180);
}

// Awkward doubles, a name with a separator and quotes, R on one PVI and L on another: what is
// written reads back bit for bit, and the end rows carry no R or L.
TEST(ProfileCsv, WrittenTablesReadBackBitForBit) {
  const ProfileTable table{{
      {"起点, K0", 1.0 / 3, 1067.2900000000002, 0, 0},
      {"PVI \"1\"", 250.125, -0.1, 12345.678901234567, 0},
      {"K0+500", 5e5 / 7, 1e-7, 0, 0.30000000000000004},
      {"end", 3e6 + 0.5, 1066.215, 0, 0},
  }};
  const std::string written = writeProfileCsv(table);
  EXPECT_TRUE(written.starts_with("\xEF\xBB\xBFname,chainage,elevation,radius,length\r\n"));
  EXPECT_NE(written.find("\r\nend,3000000.5,1066.215,,\r\n"), std::string::npos) << written;
  const ProfileTable back = tableOrFail(readProfileCsv(written));
  ASSERT_EQ(back.points.size(), table.points.size());
  for (std::size_t i = 0; i < table.points.size(); ++i) {
    const ProfilePoint& p = table.points[i];
    expectPoint(back.points[i], p.name.c_str(), p.chainage, p.elevation, p.radius, p.length);
  }
}

TEST(ProfileCsv, RefusalsNameTheCell) {
  struct Case {
    const char* csv;
    int row, column;
    const char* message;
  };
  const Case cases[] = {
      {"chainage,elevation\n0,10\n300,16\n900,10\n", 1, 0,
       "row 1: the header has no radius (竖曲线半径, R) or curve length (竖曲线长, L) column for "
       "the PVIs"},
      {"chainage,elevation,radius\n0,10,\nK0+3OO,16,1000\n900,10,\n", 3, 1,
       "row 3, point \"K0+3OO\", column A (\"chainage\"): \"K0+3OO\" is not a chainage (1234.56 "
       "or K1+234.56)"},
      {"chainage,elevation,radius\n0,10,500\n300,16,1000\n900,10,\n", 2, 3,
       "row 2, point \"0\", column C (\"radius\"): the start point takes no radius; the first "
       "row is the start point, the last the end point"},
      {"chainage,elevation,radius\n0,10,\n300,,1000\n900,10,\n", 3, 2,
       "row 3, point \"300\", column B (\"elevation\"): no elevation value"},
      {"chainage,elevation,length\n0,10,\n300,16,-40\n900,10,\n", 3, 3,
       "row 3, point \"300\", column C (\"length\"): \"-40\" is negative"},
      {"x,y\n1,2\n", 1, 0,
       "no header row with chainage and elevation columns (变坡点桩号, 高程) was found; row 1 "
       "should name the columns: chainage,elevation,radius or length"},
      {"桩号,高程,里程\n0,1,2\n", 1, 3,
       "row 1, column C (\"里程\"): a second chainage column; column A is one already"},
  };
  for (const Case& c : cases) {
    const auto read = readProfileCsv(c.csv);
    ASSERT_FALSE(read.ok()) << c.csv;
    EXPECT_EQ(read.error().message, c.message);
    EXPECT_EQ(read.error().row, c.row) << c.message;
    EXPECT_EQ(read.error().column, c.column) << c.message;
  }
}

TEST(ProfileXls, FirstSheetWithTextAndNumberCells) {
  xls::Workbook book = xls::Workbook::create();
  xls::Sheet sheet = book.sheetAt(0);
  const char* headers[] = {"变坡点桩号", "高程", "竖曲线半径", "竖曲线长"};
  for (int c = 0; c < 4; ++c) sheet.setText(1, c + 1, fromUtf8(headers[c]));
  sheet.setText(2, 1, u"K25+300");
  sheet.setNumber(2, 2, 779.44);
  sheet.setText(3, 1, u"K25+460");
  sheet.setNumber(3, 2, 780.72);
  sheet.setNumber(3, 3, 5000);
  sheet.setNumber(4, 1, 25700);
  sheet.setNumber(4, 2, 792.72);
  const std::vector<std::uint8_t> bytes = book.toBytes();
  const ProfileTable t = tableOrFail(readProfileXls(bytes));
  ASSERT_EQ(t.points.size(), 3u);
  expectPoint(t.points[0], "K25+300", 25300, 779.44, 0, 0);
  expectPoint(t.points[1], "K25+460", 25460, 780.72, 5000, 0);
  expectPoint(t.points[2], "25700", 25700, 792.72, 0, 0);

  const std::vector<std::uint8_t> notAWorkbook = {'a', 'b', 'c'};
  EXPECT_FALSE(readProfileXls(notAWorkbook).ok());
}

constexpr const char* kLandXmlHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\n"
    " <Alignments>\n"
    "  <Alignment name=\"Road\" length=\"2700\" staStart=\"1000\">\n"
    "   <Profile name=\"Road\">\n";
constexpr const char* kLandXmlTail =
    "   </Profile>\n"
    "  </Alignment>\n"
    " </Alignments>\n"
    "</LandXML>\n";

std::string landXml(const std::string& profAlign) {
  return std::string(kLandXmlHead) + profAlign + kLandXmlTail;
}

TEST(ProfileLandXml, PvisParabolasAndCircularCurves) {
  const auto read = readProfileLandXml(
      landXml("    <ProfAlign name=\"Design\">\n"
              "     <PVI>1000 100</PVI>\n"
              "     <ParaCurve length=\"270\">1300 109</ParaCurve>\n"
              "     <CircCurve length=\"180\" radius=\"5142.857\">1700 103</CircCurve>\n"
              "     <PVI>1850 106</PVI>\n"
              "     <PVI name=\"ZD\">2000 109</PVI>\n"
              "    </ProfAlign>\n"));
  ASSERT_TRUE(read.ok()) << read.error().message;
  const LandXmlProfile& x = read.value();
  EXPECT_EQ(x.name, "Design");
  ASSERT_EQ(x.table.points.size(), 5u);
  expectPoint(x.table.points[0], "", 1000, 100, 0, 0);
  expectPoint(x.table.points[1], "", 1300, 109, 0, 270);
  expectPoint(x.table.points[2], "", 1700, 103, 5142.857, 0);
  expectPoint(x.table.points[3], "", 1850, 106, 0, 0);
  expectPoint(x.table.points[4], "ZD", 2000, 109, 0, 0);
  ASSERT_EQ(x.notes.size(), 1u);
  EXPECT_EQ(x.notes[0],
            "line 9: the circular vertical curve at station 1700 is read as the parabola of road "
            "practice with the same radius");
}

TEST(ProfileLandXml, Refusals) {
  struct Case {
    std::string xml;
    const char* message;
  };
  const Case cases[] = {
      {landXml("<ProfAlign><PVI>0 1</PVI><UnsymParaCurve lengthIn=\"10\" lengthOut=\"20\">50 2"
               "</UnsymParaCurve><PVI>100 1</PVI></ProfAlign>\n"),
       "line 6: unsymmetric vertical curves (<UnsymParaCurve>) are not read"},
      {landXml("<ProfAlign><ParaCurve length=\"10\">0 1</ParaCurve><PVI>100 1</PVI>"
               "</ProfAlign>\n"),
       "line 6: the first point is a <ParaCurve>: a profile starts and ends with a <PVI>"},
      {landXml("<ProfAlign><PVI>0 1</PVI><PVI>100</PVI></ProfAlign>\n"),
       "line 6: <PVI> \"100\" is not \"station elevation\""},
      {landXml("<ProfAlign><PVI>0 1</PVI><ParaCurve length=\"x\">50 2</ParaCurve><PVI>100 1"
               "</PVI></ProfAlign>\n"),
       "line 6: <ParaCurve> length=\"x\" is not a number ≥ 0"},
      {landXml(""), "the file holds no <Profile> with a <ProfAlign>"},
      {"<Other/>", "this is XML but not LandXML (its root element is <Other>)"},
  };
  for (const Case& c : cases) {
    const auto read = readProfileLandXml(c.xml);
    ASSERT_FALSE(read.ok()) << c.message;
    EXPECT_EQ(read.error().message, c.message);
  }
}

TEST(ChainBreaksCsv, LayoutsOfABreakTable) {
  struct Case {
    const char* csv;
    std::vector<ChainBreak> breaks;
  };
  const Case cases[] = {
      {"序号,断链前桩号,断链后桩号,断链长度\n1,K50+622.760,K50+621.166,长链1.594\n"
       "2,K52+000,K52+100,短链100\n",
       {{50622.760, 50621.166}, {52000, 52100}}},
      {"back,ahead\r\n550.725,450.725\r\n", {{550.725, 450.725}}},
      {"K50+622.760,K50+621.166\n", {{50622.760, 50621.166}}},
      {"断链桩号,备注\nK50+622.760 = K50+621.166,长链\n", {{50622.760, 50621.166}}},
      {"K2+000=K2+527.745\n", {{2000, 2527.745}}},
  };
  for (const Case& c : cases) {
    const auto read = readChainBreaksCsv(c.csv);
    ASSERT_TRUE(read.ok()) << c.csv << ": " << read.error().message;
    ASSERT_EQ(read.value().size(), c.breaks.size()) << c.csv;
    for (std::size_t i = 0; i < c.breaks.size(); ++i) {
      EXPECT_NEAR(read.value()[i].back, c.breaks[i].back, 1e-9) << c.csv;
      EXPECT_NEAR(read.value()[i].ahead, c.breaks[i].ahead, 1e-9) << c.csv;
    }
  }
}

TEST(ChainBreaksCsv, RefusalsNameTheRow) {
  struct Case {
    const char* csv;
    const char* message;
  };
  const Case cases[] = {
      {"断链前桩号,断链后桩号\nK1+000,K1+0l0\n",
       "row 2, column B (\"断链后桩号\"): \"K1+0l0\" is not an ahead chainage (1234.56 or "
       "K1+234.56)"},
      {"断链桩号\nK1+000 K1+010\n",
       "row 2, column A (\"断链桩号\"): \"K1+000 K1+010\" is not an equation «back = ahead» "
       "such as K1+234.56 = K1+200"},
      {"from,to\n1,2\n",
       "row 1: no header naming back and ahead columns (断链前桩号, 断链后桩号), and the row "
       "holds no chain break"},
      {"", "the file holds no table"},
  };
  for (const Case& c : cases) {
    const auto read = readChainBreaksCsv(c.csv);
    ASSERT_FALSE(read.ok()) << c.csv;
    EXPECT_EQ(read.error().message, c.message);
  }
}

TEST(ChainBreaksXls, FirstSheet) {
  xls::Workbook book = xls::Workbook::create();
  xls::Sheet sheet = book.sheetAt(0);
  sheet.setText(1, 1, fromUtf8("断链前桩号"));
  sheet.setText(1, 2, fromUtf8("断链后桩号"));
  sheet.setText(2, 1, u"K50+622.760");
  sheet.setNumber(2, 2, 50621.166);
  const auto read = readChainBreaksXls(book.toBytes());
  ASSERT_TRUE(read.ok()) << read.error().message;
  ASSERT_EQ(read.value().size(), 1u);
  EXPECT_NEAR(read.value()[0].back, 50622.760, 1e-9);
  EXPECT_EQ(read.value()[0].ahead, 50621.166);
}

// A superelevation run as a table: the crown, full banking, the crown again.
TEST(CrossSlopesCsv, TableWithChineseHeadersAndPerCentSigns) {
  const auto read = readCrossSlopesCsv(
      "桩号,左侧横坡(%),右侧横坡(%),备注\n"
      "K1+000,-2,-2,\n"
      "K1+060,4%,-4%,全超高\n"
      "1200,-2,-2,\n");
  ASSERT_TRUE(read.ok()) << read.error().message;
  const auto& rows = read.value();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].chainage, 1060);
  EXPECT_EQ(rows[1].slopes.leftPercent, 4);
  EXPECT_EQ(rows[1].slopes.rightPercent, -4);
  EXPECT_EQ(rows[2].chainage, 1200);

  const auto bad = readCrossSlopesCsv("chainage,left,right\n1000,-2,two\n");
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error().message,
            "row 2, column C (\"right\"): \"two\" is not a slope in per cent (-2 or -2%)");
  EXPECT_FALSE(readCrossSlopesCsv("chainage,left\n1000,-2\n").ok());
}

}  // namespace
}  // namespace curvestake::road
