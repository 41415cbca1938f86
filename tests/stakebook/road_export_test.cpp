#include "stakebook/road_export.h"

#include <charconv>
#include <cmath>

#include "tests/stakebook/stake_fixture.h"
#include "xls/workbook.h"

using namespace curvestake;

namespace {

using enum RoadSheet;

// A short road: a straight, an entry transition, an arc, an exit transition and a straight
// again. The boundary stakes go to the element that starts there, as the road engine files
// them. Coordinates have at most 4 decimals, so the sheet holds them as they are.
const RoadStakeRow kRoad[] = {
    {StraightLine, 0, u"QD", u"30°00′00.0″", 3000, 5000, 2995.67, 5002.5, 3004.33, 4997.5},
    {StraightLine, 20, u"K0+020", u"30°00′00.0″", 3017.3205, 5010, 3012.9904, 5012.5, 3021.6506,
     5007.5},
    {TransitionCurve, 35.5, u"ZH JD1", u"30°00′00.0″", 3030.7439, 5017.75, 3026.4138, 5020.25,
     3035.074, 5015.25},
    {TransitionCurve, 40, u"K0+040", u"30°04′35.2″", 3034.6412, 5020.0007, 3030.3128, 5022.5048,
     3038.9696, 5017.4966},
    {CircularCurve, 65.5, u"HY JD1", u"34°17′49.5″", 3056.6019, 5033.0441, 3052.4727, 5035.8621,
     3060.7311, 5030.2261},
    {CircularCurve, 80, u"K0+080", u"38°24′53.2″", 3067.9818, 5042.0187, 3064.0628, 5045.1233,
     3071.9008, 5038.9141},
    {TransitionCurve, 100, u"YH JD1", u"43°05′12.1″", 3082.2417, 5055.8933, 3078.5872, 5059.3064,
     3085.8962, 5052.4802},
    {StraightLine, 130, u"HZ JD1", u"45°00′00.0″", 3103.2001, 5077.3503, 3099.6646, 5080.8858,
     3106.7356, 5073.8148},
    {StraightLine, 150, u"ZD", u"45°00′00.0″", 3117.3422, 5091.4924, 3113.8067, 5095.0279,
     3120.8777, 5087.9569},
};

const ExportTimestamp kWhen{u"07-03-2008", u"09:05:01"};

RoadExportRequest roadRequest(std::span<const RoadStakeRow> rows) {
  return {{u"road.csv", u"K0+000.000", u"K0+150.000", u"20", u"5", u"5"}, rows, kWhen};
}

std::string sheetName(RoadSheet sheet) {
  switch (sheet) {
    case StraightLine:
      return toUtf8(kStraightLineSheet);
    case TransitionCurve:
      return toUtf8(kTransitionCurveSheet);
    default:
      return toUtf8(kCircularCurveSheet);
  }
}

// A number as xlrd prints it: Python's repr, the shortest text that reads back.
std::string numberCell(const std::string& sheet, int row, int column, double value) {
  char buf[32];
  std::string text(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return "cell\t" + sheet + "\t" + std::to_string(row) + "\t" + std::to_string(column) +
         "\tnumber\t" + text;
}

std::string textCell(const std::string& sheet, int row, int column, const std::u16string& text) {
  return "cell\t" + sheet + "\t" + std::to_string(row) + "\t" + std::to_string(column) +
         "\ttext\t" + toUtf8(text);
}

// The cells of the block that the rows of `sheet` make with its title at row b + 1; with
// elevations the column 设计高程 sits between the coordinates and the name.
std::set<std::string> expectedBlock(RoadSheet sheet, int b, std::span<const RoadStakeRow> rows,
                                    bool withElevations = false) {
  const std::string name = sheetName(sheet);
  const std::u16string title = fromUtf8(name) + u"记录   07-03-2008   09:05:01";
  std::set<std::string> cells = {
      textCell(name, b + 1, 2, title),
      textCell(name, b + 2, 1, u"设计文件:  road.csv"),
      textCell(name, b + 3, 1, u"起点桩号:  K0+000.000"),
      textCell(name, b + 3, 4, u"终点桩号:  K0+150.000"),
      textCell(name, b + 4, 1, u"桩  距:  20"),
      textCell(name, b + 5, 1, u"中至左边距:  5"),
      textCell(name, b + 5, 4, u"中至右边距:  5"),
  };
  const char16_t* headings[] = {u"桩号 里程", u"左桩X坐标", u"左桩Y坐标",
                                u"中桩X坐标", u"中桩Y坐标", u"右桩X坐标",
                                u"右桩Y坐标", u"桩名",      u"方位角(度分秒)"};
  const int nameColumn = withElevations ? 9 : 8;
  for (int c = 1; c <= 7; ++c) cells.insert(textCell(name, b + 6, c, headings[c - 1]));
  if (withElevations) cells.insert(textCell(name, b + 6, 8, u"设计高程"));
  cells.insert(textCell(name, b + 6, nameColumn, headings[7]));
  cells.insert(textCell(name, b + 6, nameColumn + 1, headings[8]));
  int row = b + 6;
  for (const RoadStakeRow& stake : rows) {
    if (stake.sheet != sheet) continue;
    ++row;
    const double numbers[] = {stake.chainage, stake.leftX,  stake.leftY, stake.x,
                              stake.y,        stake.rightX, stake.rightY};
    for (int c = 1; c <= 7; ++c) cells.insert(numberCell(name, row, c, numbers[c - 1]));
    if (withElevations && stake.elevation) {
      cells.insert(numberCell(name, row, 8, *stake.elevation));
    }
    cells.insert(textCell(name, row, nameColumn, stake.name));
    cells.insert(textCell(name, row, nameColumn + 1, stake.azimuth));
  }
  return cells;
}

}  // namespace

TEST_F(StakeWorkbookTest, ARoadGoesToItsThreeSheetsAsOneDatedBlockEach) {
  ASSERT_EQ(prepareStakeWorkbook(workbook), PreparationOutcome::Created);
  const RoadExportResult exported = exportRoadToStakeWorkbook(workbook, roadRequest(kRoad));
  ASSERT_FALSE(exported.failure) << toUtf8(exported.failure->reason);
  // Headings at row 7, the stakes below, then one untouched row: 4, 3 and 2 stakes.
  ASSERT_EQ(exported.blocks.size(), 3u);
  EXPECT_EQ(exported.blocks[0].sheet, StraightLine);
  EXPECT_EQ(exported.blocks[0].placement.nextRowValue, 12);
  EXPECT_EQ(exported.blocks[1].sheet, TransitionCurve);
  EXPECT_EQ(exported.blocks[1].placement.nextRowValue, 11);
  EXPECT_EQ(exported.blocks[2].sheet, CircularCurve);
  EXPECT_EQ(exported.blocks[2].placement.nextRowValue, 10);

  const auto lines = xlrdLines(workbook);
  ASSERT_FALSE(lines.empty()) << "xlrd refused the exported workbook";
  for (const RoadBlockPlacement& block : exported.blocks) {
    const std::string name = sheetName(block.sheet);
    std::set<std::string> expected = expectedBlock(block.sheet, 1, kRoad);
    expected.insert(numberLine(name, 100, 27, block.placement.nextRowValue));
    EXPECT_EQ(cellsOf(lines, name), expected) << name;
  }
  // The calculator's column widths, so that the circular sheet keeps one layout.
  const std::string straight = sheetName(StraightLine);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "width\t" + straight + "\t2\t2998"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "width\t" + straight + "\t9\t3510"), lines.end());
}

// A road with a profile: the design elevation of each centre stake after the coordinates, on
// every sheet, as wide as they; the name and azimuth move one column right. A stake outside the
// profile (the last) leaves its cell empty.
TEST_F(StakeWorkbookTest, WithAProfileEachBlockCarriesTheDesignElevationAfterTheCoordinates) {
  ASSERT_EQ(prepareStakeWorkbook(workbook), PreparationOutcome::Created);
  std::vector<RoadStakeRow> road(std::begin(kRoad), std::end(kRoad));
  for (std::size_t i = 0; i + 1 < road.size(); ++i) road[i].elevation = 100 + 0.125 * double(i);
  RoadExportRequest request = roadRequest(road);
  request.withElevations = true;
  const RoadExportResult exported = exportRoadToStakeWorkbook(workbook, request);
  ASSERT_FALSE(exported.failure) << toUtf8(exported.failure->reason);
  ASSERT_EQ(exported.blocks.size(), 3u);

  const auto lines = xlrdLines(workbook);
  ASSERT_FALSE(lines.empty()) << "xlrd refused the exported workbook";
  for (const RoadBlockPlacement& block : exported.blocks) {
    const std::string name = sheetName(block.sheet);
    std::set<std::string> expected = expectedBlock(block.sheet, 1, road, true);
    expected.insert(numberLine(name, 100, 27, block.placement.nextRowValue));
    EXPECT_EQ(cellsOf(lines, name), expected) << name;
    for (const auto& [column, width] : {std::pair{7, 2998}, {8, 2998}, {9, 3510}, {10, 3510}}) {
      EXPECT_NE(std::find(lines.begin(), lines.end(),
                          "width\t" + name + "\t" + std::to_string(column) + "\t" +
                              std::to_string(width)),
                lines.end())
          << name << " column " << column;
    }
  }
}

// The elevation rounds as the coordinates do; through the workbook component's own reader.
TEST_F(StakeWorkbookTest, TheElevationIsTheNumberTheReportPrintsAtFourDecimals) {
  ASSERT_EQ(prepareStakeWorkbook(workbook), PreparationOutcome::Created);
  // 3000.00015 lies below the half as a double: down, as the report prints it.
  const double elevations[] = {1234.56786, 3000.00015, 99.99996, -0.00001};
  const double stored[] = {1234.5679, 3000.0001, 100, 0};
  std::vector<RoadStakeRow> road;
  for (const double z : elevations) {
    road.push_back({StraightLine, 0, u"", u"", 0, 0, 0, 0, 0, 0, z});
  }
  RoadExportRequest request = roadRequest(road);
  request.withElevations = true;
  ASSERT_FALSE(exportRoadToStakeWorkbook(workbook, request).failure);
  xls::Workbook book = xls::Workbook::open(workbook);
  xls::Sheet sheet = book.sheet(kStraightLineSheet);
  EXPECT_EQ(std::get<std::u16string>(sheet.value(7, 8)), u"设计高程");
  for (int i = 0; i < static_cast<int>(std::size(elevations)); ++i) {
    const double value = std::get<double>(sheet.value(8 + i, 8));
    EXPECT_EQ(value, stored[i]) << elevations[i];
    EXPECT_FALSE(std::signbit(value)) << elevations[i];
  }
}

TEST_F(StakeWorkbookTest, ASecondRoadLandsBelowTheFirstOnEverySheetKeepingItWhole) {
  ASSERT_EQ(prepareStakeWorkbook(workbook), PreparationOutcome::Created);
  ASSERT_FALSE(exportRoadToStakeWorkbook(workbook, roadRequest(kRoad)).failure);
  const RoadExportResult second = exportRoadToStakeWorkbook(workbook, roadRequest(kRoad));
  ASSERT_FALSE(second.failure);

  const auto lines = xlrdLines(workbook);
  const int firstNextRow[] = {12, 11, 10};  // straight, transition, circular
  for (std::size_t i = 0; i < second.blocks.size(); ++i) {
    const RoadBlockPlacement& block = second.blocks[i];
    EXPECT_EQ(block.placement.baseRow, firstNextRow[i]);
    const std::string name = sheetName(block.sheet);
    std::set<std::string> expected = expectedBlock(block.sheet, 1, kRoad);
    expected.merge(expectedBlock(block.sheet, firstNextRow[i], kRoad));
    expected.insert(numberLine(name, 100, 27, 2 * firstNextRow[i] - 1));
    EXPECT_EQ(cellsOf(lines, name), expected) << name;
  }
}

TEST_F(StakeWorkbookTest, ARoadWithoutTransitionsLeavesTheTransitionSheetAsItWas) {
  ASSERT_EQ(prepareStakeWorkbook(workbook), PreparationOutcome::Created);
  std::vector<RoadStakeRow> road;
  for (const RoadStakeRow& row : kRoad) {
    if (row.sheet != TransitionCurve) road.push_back(row);
  }
  const RoadExportResult exported = exportRoadToStakeWorkbook(workbook, roadRequest(road));
  ASSERT_FALSE(exported.failure);
  ASSERT_EQ(exported.blocks.size(), 2u);
  EXPECT_EQ(exported.blocks[0].sheet, StraightLine);
  EXPECT_EQ(exported.blocks[1].sheet, CircularCurve);
  const std::string transition = sheetName(TransitionCurve);
  EXPECT_EQ(cellsOf(xlrdLines(workbook), transition),
            (std::set<std::string>{numberLine(transition, 100, 27, 0)}));
}

TEST_F(StakeWorkbookTest, CoordinatesAreTheNumbersTheReportPrintsAtFourDecimals) {
  ASSERT_EQ(prepareStakeWorkbook(workbook), PreparationOutcome::Created);
  struct Case {
    double value;
    double stored;
  };
  const Case cases[] = {
      {3520.12345678, 3520.1235},
      {5310.00004, 5310},
      {4123456.78914999, 4123456.7891},  // a 7-digit northing keeps its 4 decimals
      {-0.00001, 0},                     // no "-0"
      {3000.00015, 3000.0001},  // the double lies below the half: down, as the report prints
      {1.00015, 1.0002},        // above it: up
  };
  std::vector<RoadStakeRow> road;
  for (const Case& c : cases) {
    road.push_back(
        {StraightLine, c.value, u"", u"", c.value, c.value, c.value, c.value, c.value, c.value});
  }
  ASSERT_FALSE(exportRoadToStakeWorkbook(workbook, roadRequest(road)).failure);
  xls::Workbook book = xls::Workbook::open(workbook);
  xls::Sheet sheet = book.sheet(kStraightLineSheet);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    for (int column = 1; column <= 7; ++column) {
      const double stored = std::get<double>(sheet.value(1 + 6 + 1 + i, column));
      EXPECT_EQ(stored, cases[i].stored) << cases[i].value << " in column " << column;
      EXPECT_FALSE(std::signbit(stored)) << cases[i].value;
    }
  }
}

TEST_F(StakeWorkbookTest, ARoadThatCannotBeWrittenWholeLeavesTheFileAsItWas) {
  struct Case {
    const char* what;
    std::function<void()> prepare;  // makes the workbook at `workbook`
    std::u16string named;           // the reason names this
  };
  const Case cases[] = {
      {"the circular sheet, written last, would pass its last row",
       [&] {
         ASSERT_EQ(prepareStakeWorkbook(workbook), PreparationOutcome::Created);
         ASSERT_FALSE(exportRoadToStakeWorkbook(workbook, roadRequest(kRoad)).failure);
         xls::Workbook book = xls::Workbook::open(workbook);
         // Earlier data down to row 65 528 and a next-row cell past the 16-bit range: the block
         // goes below the data, headings at 65 535, the two arc stakes at 65 536 and 65 537.
         xls::Sheet arcs = book.sheet(kCircularCurveSheet);
         arcs.setText(65528, 1, u"earlier data");
         arcs.setNumber(kNextRowCellRow, kNextRowCellColumn, 65529);
         book.save();
       },
       u"第 65537 行"},
      {"no transition sheet",
       [&] {
         xls::Workbook book = xls::Workbook::create();
         book.addWorksheet().setName(kCircularCurveSheet);
         book.addWorksheet().setName(kStraightLineSheet);
         book.saveAs(workbook);
       },
       std::u16string(kTransitionCurveSheet)},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(workbook);
    c.prepare();
    const std::string before = bytesOf(workbook);
    const auto linesBefore = xlrdLines(workbook);
    const RoadExportResult exported = exportRoadToStakeWorkbook(workbook, roadRequest(kRoad));
    ASSERT_TRUE(exported.failure) << c.what;
    EXPECT_TRUE(exported.blocks.empty()) << c.what;
    EXPECT_NE(exported.failure->reason.find(c.named), std::u16string::npos)
        << c.what << ": " << toUtf8(exported.failure->reason);
    EXPECT_EQ(bytesOf(workbook), before) << c.what;
    const auto linesAfter = xlrdLines(workbook);
    for (const RoadSheet sheet : {StraightLine, TransitionCurve, CircularCurve}) {
      EXPECT_EQ(cellsOf(linesAfter, sheetName(sheet)), cellsOf(linesBefore, sheetName(sheet)))
          << c.what;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << c.what;
  }
}
