// 导出 DXF… and 导出 CASS 点…: the files for the office, made as the command line makes them.
#include "road_window/window_exports.h"

#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "drawing/dxf_text.h"
#include "road_window_fixture.h"

using namespace curvestake;
using curvestake::roadui::WindowFile;

namespace {

std::string bytesOf(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class WindowExportsTest : public RoadWindowTest {
 protected:
  std::string windowFile(WindowFile kind) {
    return roadui::windowFileBytes(kind, *window.document().result(),
                                   window.document().measuredPoints(), QStringLiteral("G1"));
  }
  QTemporaryDir folder;
};

// The window's CASS file is the command line's, byte for byte, with and without heights: the
// same stakes, side stakes, codes and design elevations.
TEST_F(WindowExportsTest, TheCassPointsAreTheCommandLines) {
  struct Case {
    const char* what;
    bool profile;
  };
  for (const Case c : {Case{"without a profile", false}, Case{"with a profile", true}}) {
    SCOPED_TRACE(c.what);
    QStringList options = {QStringLiteral("--start-chainage"),    QStringLiteral("0"),
                           QStringLiteral("--interval"),          QStringLiteral("25"),
                           QStringLiteral("--left-offset"),       QStringLiteral("5"),
                           QStringLiteral("--right-offset"),      QStringLiteral("7.25"),
                           QStringLiteral("--cross-slope-left"),  QStringLiteral("-2"),
                           QStringLiteral("--cross-slope-right"), QStringLiteral("3")};
    if (c.profile) {
      ASSERT_FALSE(
          window.document().openProfileFile(fixturePath("five_jd_profile.csv")).has_value());
      options << QStringLiteral("--profile") << fixturePath("five_jd_profile.csv");
    }
    window.document().setParameters({0, 25, 5, 7.25, -2, 3});
    const QString byCli = folder.filePath(QStringLiteral("cli.dat"));
    QProcess cli;
    cli.setStandardOutputFile(QProcess::nullDevice());
    cli.start(QStringLiteral(CURVESTAKE_CLI_PATH),
              QStringList{QStringLiteral("alignment"), fixturePath("five_jd_road.csv")} + options +
                  QStringList{QStringLiteral("--cass"), byCli});
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const std::string mine = windowFile(WindowFile::CassPoints);
    EXPECT_EQ(mine, bytesOf(byCli));
    EXPECT_EQ(mine.find(",0.000\r\n") == std::string::npos, c.profile) << "heights or none";
  }
}

// The plans in the window's words: the JDs of the table on show, the legend in Chinese, the
// measured points under their names or row numbers, and the title; SVG texts in UTF-8, DXF ones
// in GBK. The points stand clear of the road, where no label crowds theirs out.
TEST_F(WindowExportsTest, ThePlansCarryTheTablesJdsTheLegendInChineseAndTheMeasuredPoints) {
  std::vector<roadui::MeasuredPointRow> points(2);
  points[0] = {.name = QStringLiteral("测点甲"), .x = 3513300, .y = 512600};
  points[1] = {.name = QString(), .x = 3512400, .y = 514800};
  window.document().addMeasuredPoints(points);

  const std::string svg = windowFile(WindowFile::PlanSvg);
  for (const char* text : {"JD3", "缓和曲线", "测点甲", "G1", "2"}) {
    EXPECT_NE(svg.find(std::string(">") + text + "</text>"), std::string::npos) << text;
  }

  const std::string dxf = windowFile(WindowFile::PlanDxf);
  for (const char* text : {"JD3", "缓和曲线", "G1"}) {
    EXPECT_NE(dxf.find("\n" + drawing::dxfText(text) + "\n"), std::string::npos) << text;
  }
  // The measured points' names: the texts on their layer.
  std::vector<std::string> names;
  const std::string start = "  0\nTEXT\n  8\nMEASURED\n";
  for (std::size_t at = dxf.find(start); at != std::string::npos; at = dxf.find(start, at + 1)) {
    const std::size_t value = dxf.find("\n  1\n", at) + 5;
    names.push_back(dxf.substr(value, dxf.find('\n', value) - value));
  }
  EXPECT_EQ(names, (std::vector<std::string>{drawing::dxfText("测点甲"), "2"}));
}

}  // namespace
