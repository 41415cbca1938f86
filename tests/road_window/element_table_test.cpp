// The element table (线元表) in the road window: an element road opened, edited, pasted, refused,
// exported, and the switch between the JD and the element method.
#include <QBrush>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "road_window/document/road_files.h"
#include "road_window/parameter_panel.h"
#include "road_window_fixture.h"

using namespace curvestake;
using roadui::DesignMethod;
using roadui::TypedTable;

namespace {

// The egg-curve ramp of the command line's tests: a straight, a transition into R 214.1, the arc,
// a spiral from R 214.1 to R 304.1 (A 121.278), the arc of R 304.1, a transition out, a straight;
// 50 + 60 + 80 + 20.332 + 120 + 70 + 40 = 440.332 m from K0+000, every row with its chainage.
const QString kEggRamp = QStringLiteral(ROAD_WINDOW_TEST_DATA "/../../cli/data/egg_ramp.csv");

std::string bytesOf(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

bool isMarked(const QModelIndex& cell) {
  return cell.data(Qt::BackgroundRole).value<QBrush>().color() == QColor(255, 214, 214);
}

class ElementTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(window.document().openDesignFile(kEggRamp).has_value());
    ASSERT_NE(window.document().result(), nullptr);
  }

  roadui::ElementTextTableModel& table() { return window.document().elementTable(); }
  QString cell(int row, int column) { return table().index(row, column).data().toString(); }
  void type(int row, int column, const QString& text) {
    table().setData(table().index(row, column), text, Qt::EditRole);
  }
  double endChainage() { return window.document().result()->alignment.endChainage(); }

  roadui::RoadWindow window;
};

TEST_F(ElementTableTest, AnElementTableOpensAsTheDesignWithItsCellsAsTheFileGivesThem) {
  roadui::RoadDocument& document = window.document();
  EXPECT_EQ(document.designMethod(), DesignMethod::Elements);
  EXPECT_TRUE(window.findChild<QRadioButton*>(QStringLiteral("elementMethod"))->isChecked());
  EXPECT_EQ(document.jdTable().rowCount(), 0);
  ASSERT_EQ(table().rowCount(), 7);
  EXPECT_EQ(cell(3, roadui::kElementNameColumn), QStringLiteral("A4"));
  EXPECT_EQ(cell(0, roadui::kElementAzimuthColumn), QStringLiteral("35°20′15.0″"));
  EXPECT_EQ(cell(0, roadui::kElementRadiusStartColumn), QStringLiteral("∞"));
  EXPECT_EQ(cell(3, roadui::kElementTurnColumn), QStringLiteral("左"));
  EXPECT_EQ(cell(3, roadui::kElementAColumn), QStringLiteral("121.278"));
  EXPECT_EQ(cell(4, roadui::kElementChainageColumn), QStringLiteral("K0+210.332"));
  EXPECT_EQ(document.result()->alignment.elements().size(), 7u);
  EXPECT_DOUBLE_EQ(endChainage(), 440.332);
  EXPECT_FALSE(window.parameterPanel().field(roadui::Parameter::StartChainage).isEnabled())
      << "an element road starts at its first row's chainage";
  EXPECT_TRUE(window.statusText().startsWith(QStringLiteral("7 个线元")))
      << window.statusText().toStdString();
}

TEST_F(ElementTableTest, AnEditRecomputesAndUndoAndRedoRestoreIt) {
  type(6, roadui::kElementLengthColumn, QStringLiteral("60"));
  EXPECT_DOUBLE_EQ(endChainage(), 460.332);
  window.document().undoStack().undo();
  EXPECT_EQ(cell(6, roadui::kElementLengthColumn), QStringLiteral("40.000"));
  EXPECT_DOUBLE_EQ(endChainage(), 440.332);
  window.document().undoStack().redo();
  EXPECT_DOUBLE_EQ(endChainage(), 460.332);
}

// A cell the road cannot be built with is marked, the road on show greyed and the status line
// names the element; mending (or undoing) the cell takes the mark away.
TEST_F(ElementTableTest, ARefusedCellIsMarkedAndNamedUntilItIsMended) {
  struct Case {
    const char* what;
    int row;
    int column;
    const char* text;
    int markedColumn;    // the cell the refusal blames
    const char* reason;  // in the status line
  };
  const Case cases[] = {
      {"not a number", 2, roadui::kElementLengthColumn, "8O", roadui::kElementLengthColumn,
       "线元 A3：长度 “8O” 不是数"},
      {"no turn", 1, roadui::kElementTurnColumn, "上", roadui::kElementTurnColumn, "不是左或右"},
      {"a curve without its turn", 4, roadui::kElementTurnColumn, "", roadui::kElementTurnColumn,
       "线元 A5：曲线须填转向"},
      // A3 80 m longer: A4 no longer starts at its printed chainage, 80 m short of where A3 ends.
      {"a start that does not fit", 2, roadui::kElementLengthColumn, "160",
       roadui::kElementChainageColumn,
       "线元 A4：起点桩号 为 K0+190.000，前面的线元算得 K0+270.000"},
      {"A against the radii", 3, roadui::kElementAColumn, "130", roadui::kElementAColumn,
       "线元 A4：A = 130.000 m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int markedRow = c.markedColumn == c.column ? c.row : c.row + 1;
    type(c.row, c.column, QString::fromUtf8(c.text));
    EXPECT_TRUE(window.document().resultIsStale());
    EXPECT_TRUE(isMarked(table().index(markedRow, c.markedColumn)));
    EXPECT_FALSE(isMarked(table().index(markedRow, roadui::kElementNameColumn)));
    EXPECT_TRUE(window.statusText().contains(QString::fromUtf8(c.reason)))
        << window.statusText().toStdString();
    window.document().undoStack().undo();
    EXPECT_FALSE(window.document().resultIsStale());
    EXPECT_FALSE(isMarked(table().index(markedRow, c.markedColumn)));
  }
}

TEST_F(ElementTableTest, APastedBlockIsAppendedBelowTheTableAndInsertedRowsGoWhereAsked) {
  // Two more elements copied from a spreadsheet, header row and all: their starts left blank.
  window.document().paste(
      TypedTable::Elements, 7, 0,
      QStringLiteral("线元\t起点桩号\t起点X\t起点Y\t起点方位角\t长度\t起点半径\t"
                     "终点半径\t转向\tA\r\n"
                     "A8\t\t\t\t\t30\t∞\t500\t右\t\r\n"
                     "A9\t\t\t\t\t50\t500\t500\tR\t\r\n"));
  ASSERT_EQ(table().rowCount(), 9);
  EXPECT_EQ(cell(8, roadui::kElementTurnColumn), QStringLiteral("R"));
  EXPECT_DOUBLE_EQ(endChainage(), 520.332);
  EXPECT_EQ(window.document().undoStack().count(), 1);

  window.document().insertRow(TypedTable::Elements, -1);  // at the end: an element to come
  EXPECT_EQ(table().rowCount(), 10);
  EXPECT_TRUE(cell(9, roadui::kElementNameColumn).isEmpty());
  EXPECT_TRUE(window.document().resultIsStale()) << "an empty element has no length yet";
  window.document().removeRows(TypedTable::Elements, {9});
  EXPECT_FALSE(window.document().resultIsStale());
  window.document().undoStack().undo();
  window.document().undoStack().undo();
  window.document().undoStack().undo();
  EXPECT_EQ(table().rowCount(), 7);
  EXPECT_DOUBLE_EQ(endChainage(), 440.332);
}

// A whole table copied from a spreadsheet onto the first cell of an empty window's element table
// is the same road as the file it came from.
TEST(ElementTablePaste, AWholeTablePastedIntoAnEmptyWindowIsTheFilesRoad) {
  roadui::RoadWindow opened;
  ASSERT_FALSE(opened.document().openDesignFile(kEggRamp).has_value());
  QString copied;
  for (const roadui::ElementTextRow& row : opened.document().elementTable().rows()) {
    copied += QStringList(row.cells.begin(), row.cells.end()).join(QLatin1Char('\t')) +
              QStringLiteral("\r\n");
  }
  roadui::RoadWindow typed;
  typed.document().setDesignMethod(DesignMethod::Elements);
  typed.document().paste(TypedTable::Elements, 0, 0, copied);
  ASSERT_NE(typed.document().result(), nullptr);
  const auto& mine = typed.document().result()->stakes;
  const auto& theirs = opened.document().result()->stakes;
  ASSERT_EQ(mine.size(), theirs.size());
  for (std::size_t i = 0; i < mine.size(); ++i) {
    EXPECT_EQ(mine[i].x, theirs[i].x) << mine[i].name;
    EXPECT_EQ(mine[i].y, theirs[i].y) << mine[i].name;
  }
}

// 导出线元表 writes the command line's --elements-csv table, byte for byte, of either kind of road.
TEST(ElementTableExport, TheExportIsTheCommandLinesElementTable) {
  const QString files[] = {kEggRamp, QStringLiteral(ROAD_WINDOW_TEST_DATA "/five_jd_road.csv")};
  QTemporaryDir folder;
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    roadui::RoadWindow window;
    ASSERT_FALSE(window.document().openDesignFile(file).has_value());
    ASSERT_NE(window.document().result(), nullptr);
    const QString byCli = folder.filePath(QStringLiteral("cli.csv"));
    QProcess cli;
    cli.setStandardOutputFile(QProcess::nullDevice());
    cli.start(QStringLiteral(CURVESTAKE_CLI_PATH),
              {QStringLiteral("alignment"), file, QStringLiteral("--elements-csv"), byCli});
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_EQ(roadui::exportBytes(roadui::ExportKind::ElementCsv, *window.document().result(), {}),
              bytesOf(byCli));
  }
}

// 线元法 on a JD road continues it as elements: the element table filled from the JD road's
// elements builds the same road; undo is one step back to the JD method and an empty table.
TEST_F(RoadWindowTest, SwitchingAJdRoadToTheElementMethodFillsTheTableWithItsElements) {
  roadui::RoadDocument& document = window.document();
  const std::vector<road::Stake> byJds = document.result()->stakes;
  const std::size_t elements = document.result()->alignment.elements().size();
  window.findChild<QRadioButton*>(QStringLiteral("elementMethod"))->click();
  EXPECT_EQ(document.designMethod(), DesignMethod::Elements);
  ASSERT_EQ(static_cast<std::size_t>(document.elementTable().rowCount()), elements);
  ASSERT_NE(document.result(), nullptr);
  EXPECT_FALSE(document.resultIsStale());
  // Every stake of the element road is the JD road's; the JD road has its curves' midpoints
  // (QZ) besides, which are no element boundary.
  const std::vector<road::Stake>& byElements = document.result()->stakes;
  std::size_t j = 0;
  for (const road::Stake& stake : byElements) {
    while (j < byJds.size() && byJds[j].chainage < stake.chainage - 1e-6) {
      EXPECT_TRUE(byJds[j].name.starts_with("QZ")) << byJds[j].name;
      ++j;
    }
    ASSERT_LT(j, byJds.size()) << stake.name;
    EXPECT_NEAR(stake.chainage, byJds[j].chainage, 1e-6) << stake.name;
    EXPECT_NEAR(stake.x, byJds[j].x, 1e-6) << stake.name;
    EXPECT_NEAR(stake.y, byJds[j].y, 1e-6) << stake.name;
    ++j;
  }
  EXPECT_EQ(j, byJds.size());
  // Back to the JD table: the element table is kept for the next switch, not in use meanwhile.
  window.findChild<QRadioButton*>(QStringLiteral("jdMethod"))->click();
  EXPECT_EQ(document.designMethod(), DesignMethod::Jd);
  EXPECT_EQ(static_cast<std::size_t>(document.elementTable().rowCount()), elements);
  document.undoStack().undo();
  EXPECT_EQ(document.designMethod(), DesignMethod::Elements);
  document.undoStack().undo();
  EXPECT_EQ(document.designMethod(), DesignMethod::Jd);
  EXPECT_EQ(document.elementTable().rowCount(), 0);
  EXPECT_EQ(document.result()->stakes.size(), byJds.size());
}

}  // namespace
