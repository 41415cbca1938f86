// Takes the README's pictures of the two windows: the calculator after a compute press with the
// values it starts with, and the road window holding a road, its profile and measured points,
// with 10 m side stakes on a 2 % crown, once with each result table that a surveyor reads most.
// Each picture is the window's own rendering (QWidget::grab), so it needs no window manager and is
// the same under Xvfb and the offscreen platform.
//
//   curvestake-screenshots OUT_FOLDER ROAD PROFILE POINTS

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <cstdio>
#include <variant>

#include "road_window/document/road_files.h"
#include "road_window/parameter_panel.h"
#include "road_window/road_window.h"
#include "road_window/slope_stake_tab.h"
#include "ui/form1.h"

namespace {

bool save(QWidget& window, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name);
  if (!window.grab().save(path, "PNG")) {
    std::fprintf(stderr, "curvestake-screenshots: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

// Lets the window lay itself out and paint before it is grabbed.
bool settle(QWidget& window) {
  if (!QTest::qWaitForWindowExposed(&window)) {
    std::fprintf(stderr, "curvestake-screenshots: %s never appeared on the display\n",
                 qPrintable(window.objectName()));
    return false;
  }
  QTest::qWait(200);
  return true;
}

bool calculatorShots(const QDir& folder) {
  curvestake::ui::Form1 form;  // no export handler: nothing is written to a workbook
  form.show();
  if (!settle(form)) return false;
  auto* compute = form.findChild<QPushButton*>(QStringLiteral("Command1"));
  if (!compute) {
    std::fprintf(stderr, "curvestake-screenshots: the calculator has no Command1\n");
    return false;
  }
  compute->click();
  if (!settle(form)) return false;
  return save(form, folder, QStringLiteral("calculator.png"));
}

bool roadShots(const QDir& folder, const QString& road, const QString& profile,
               const QString& points) {
  curvestake::roadui::RoadWindow window;
  window.show();
  if (!settle(window)) return false;
  auto& document = window.document();
  for (const auto& failure : {document.openDesignFile(road), document.openProfileFile(profile)}) {
    if (failure) {
      std::fprintf(stderr, "curvestake-screenshots: %s\n", qPrintable(*failure));
      return false;
    }
  }
  auto measured = curvestake::roadui::loadMeasuredPoints(points);
  if (const auto* failure = std::get_if<QString>(&measured)) {
    std::fprintf(stderr, "curvestake-screenshots: %s\n", qPrintable(*failure));
    return false;
  }
  if (const auto refused = document.addMeasuredPoints(
          std::get<std::vector<curvestake::roadui::MeasuredPointRow>>(std::move(measured)))) {
    std::fprintf(stderr, "curvestake-screenshots: %s\n", qPrintable(*refused));
    return false;
  }
  // Typed into the panel after the design, which brings its own parameters: side stakes 10 m
  // out on a 2 % crown, as a crew stakes a two-lane road.
  for (const char* name : {"leftOffset", "rightOffset", "leftSlope", "rightSlope"}) {
    auto* field = window.parameterPanel().findChild<QLineEdit*>(QString::fromLatin1(name));
    if (!field) {
      std::fprintf(stderr, "curvestake-screenshots: the road window has no field %s\n", name);
      return false;
    }
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QString::fromLatin1(name).endsWith(QLatin1String("Slope"))
                                ? QStringLiteral("-2")
                                : QStringLiteral("10"));
    QTest::keyClick(field, Qt::Key_Return);
  }
  if (!settle(window)) return false;
  if (!save(window, folder, QStringLiteral("road-window.png"))) return false;

  auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("resultTabs"));
  if (!tabs || tabs->count() < 4) {
    std::fprintf(stderr, "curvestake-screenshots: the road window has no result tabs\n");
    return false;
  }
  tabs->setCurrentIndex(3);  // 测点定位
  if (!settle(window)) return false;
  if (!save(window, folder, QStringLiteral("road-window-points.png"))) return false;

  // The stake table with one stake selected, marked on the plan and the long section too.
  tabs->setCurrentIndex(2);  // 逐桩坐标表
  QTableView& stakes = window.stakeView();
  if (stakes.model() && stakes.model()->rowCount() > 6) stakes.selectRow(6);
  if (!settle(window)) return false;
  return save(window, folder, QStringLiteral("road-window-stakes.png"));
}

// The 边坡放样 tab on the README's worked example (the straight road, its template, side slopes
// and ground sections beside ROAD): two points measured, the first selected and drawn on the
// cross-section through it, the ground line and the band of fill heights on the long section.
bool slopeStakeShot(const QDir& folder, const QDir& data) {
  curvestake::roadui::RoadWindow window;
  window.show();
  if (!settle(window)) return false;
  auto& document = window.document();
  const auto file = [&data](const char* name) { return data.filePath(QString::fromLatin1(name)); };
  for (const auto& failure : {document.openDesignFile(file("straight_road.csv")),
                              document.openProfileFile(file("straight_profile.csv")),
                              document.openTemplateFile(file("section_template.csv")),
                              document.openSideSlopesFile(file("side_slopes.csv")),
                              document.openGroundFile(file("ground.csv"))}) {
    if (failure) {
      std::fprintf(stderr, "curvestake-screenshots: %s\n", qPrintable(*failure));
      return false;
    }
  }
  if (const auto refused =
          document.addSlopeStakePoints({{.name = {}, .x = 1120, .y = 507, .z = 99.6025},
                                        {.name = {}, .x = 1120, .y = 493, .z = 102.1025}})) {
    std::fprintf(stderr, "curvestake-screenshots: %s\n", qPrintable(*refused));
    return false;
  }
  auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("resultTabs"));
  if (!tabs) return false;
  tabs->setCurrentWidget(&window.slopeStakeTab());
  window.slopeStakeTab().answerView().selectRow(0);
  if (!settle(window)) return false;
  return save(window, folder, QStringLiteral("road-window-slope-stakes.png"));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() != 5) {
    std::fprintf(stderr, "usage: curvestake-screenshots OUT_FOLDER ROAD PROFILE POINTS\n");
    return 2;
  }
  const QDir folder(arguments.at(1));
  if (!folder.exists()) {
    std::fprintf(stderr, "curvestake-screenshots: no folder %s\n", qPrintable(arguments.at(1)));
    return 1;
  }
  const bool done = calculatorShots(folder) &&
                    roadShots(folder, arguments.at(2), arguments.at(3), arguments.at(4)) &&
                    slopeStakeShot(folder, QFileInfo(arguments.at(2)).absoluteDir());
  return done ? 0 : 1;
}
