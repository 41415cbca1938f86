#include <QAction>
#include <QMenu>
#include <QTableView>
#include <cmath>

#include "heights_fixture.h"
#include "road_window/long_section/section_view.h"
#include "road_window/plan/plan_view.h"
#include "road_window/window_exports.h"

namespace road = curvestake::road;
using curvestake::roadui::SectionTransform;

TEST(SectionTransform, ElevationIsUpExaggeratedAndZoomKeepsThePointUnderTheCursor) {
  SectionTransform transform;
  transform.setViewportSize({1000, 300});
  // 4.6 km and 18 m of rise in 940 × 260 px: 0.2 px/m along, so a round 50× up fits.
  transform.fit({0, 4608.642, 428.295, 446.41}, {50, 10, 10, 30});
  EXPECT_EQ(transform.exaggeration(), 50);
  EXPECT_NEAR(transform.screenX(0), 50, 1e-9);
  EXPECT_NEAR(transform.screenX(4608.642), 990, 1e-9);
  EXPECT_LT(transform.screenY(446.41), transform.screenY(428.295));
  EXPECT_NEAR(transform.pixelsPerMetreUp(), 50 * transform.pixelsPerMetre(), 1e-12);
  for (const double z : {428.295, 446.41}) {
    EXPECT_GE(transform.screenY(z), 10);
    EXPECT_LE(transform.screenY(z), 270);
  }
  const QPointF cursor(321.5, 87.25);
  const curvestake::roadui::SectionPoint under = transform.toWorld(cursor);
  for (const double factor : {1.25, 60.0, 0.01}) {
    transform.zoomAbout(cursor, factor);
    EXPECT_NEAR(transform.toWorld(cursor).chainage, under.chainage, 1e-6);
    EXPECT_NEAR(transform.toWorld(cursor).elevation, under.elevation, 1e-6);
    EXPECT_EQ(transform.exaggeration(), 50) << "zoom keeps the exaggeration";
  }
  // A flat profile still gets a finite scale and an exaggeration of at least 1.
  transform.fit({0, 100, 12, 12}, {});
  EXPECT_GE(transform.exaggeration(), 1);
  EXPECT_TRUE(std::isfinite(transform.screenY(12)));
}

// The mouse over a PVI reads its chainage and elevation within the size of the pixel it points
// at, and the design elevation there is the profile's.
TEST_F(RoadHeightsTest, TheMouseOverAPviReadsItsChainageAndElevation) {
  auto& section = window.sectionView();
  const road::Profile profile = engineProfile();
  for (const double zoom : {1.0, 8.0, 150.0}) {
    for (const road::VerticalCurve& curve : profile.curves) {
      SCOPED_TRACE(curve.name + " at zoom " + std::to_string(zoom));
      section.fitToProfile();
      const QPointF pvi = section.transform().toScreen({curve.pvi.chainage, curve.pvi.elevation});
      section.transform().zoomAbout(pvi, zoom);
      const QPoint mouse =
          section.transform().toScreen({curve.pvi.chainage, curve.pvi.elevation}).toPoint();
      ASSERT_TRUE(section.rect().contains(mouse));
      QTest::mouseMove(&section, mouse);
      ASSERT_TRUE(window.sectionCursor().has_value());
      const auto& read = *window.sectionCursor();
      EXPECT_NEAR(read.chainage, curve.pvi.chainage, 1 / section.transform().pixelsPerMetre());
      EXPECT_NEAR(read.elevation, curve.pvi.elevation, 1 / section.transform().pixelsPerMetreUp());
      EXPECT_EQ(read.designElevation, road::heightAt(profile, read.chainage)->elevation);
    }
  }
}

TEST_F(RoadHeightsTest, AStakeSelectedAnywhereIsShownOnThePlanTheLongSectionAndTheTable) {
  auto& section = window.sectionView();
  auto& plan = window.planView();
  const auto& stakes = window.document().result()->stakes;
  // Clicked on the long section, zoomed so that stakes stand apart.
  const int index = 57;
  section.fitToProfile();
  const double chainage = stakes[index].chainage;
  const QPointF at(section.transform().screenX(chainage), section.height() / 2.0);
  section.transform().zoomAbout(at, 10);
  QTest::mouseClick(&section, Qt::LeftButton, {},
                    QPoint(static_cast<int>(std::lround(section.transform().screenX(chainage))),
                           section.height() / 2));
  EXPECT_EQ(section.selectedStake(), index);
  EXPECT_EQ(window.stakeView().currentIndex().row(), index);
  EXPECT_EQ(plan.selectedStake(), index);

  // Chosen in the table: both drawings follow, the long section bringing it into view.
  section.transform().panBy({5000, 0});
  window.stakeView().selectRow(200);
  EXPECT_EQ(section.selectedStake(), 200);
  EXPECT_EQ(plan.selectedStake(), 200);
  const double x = section.transform().screenX(stakes[200].chainage);
  EXPECT_GT(x, 0);
  EXPECT_LT(x, section.width());

  // Clicked on the plan: the long section follows.
  const road::Stake& stake = stakes[120];
  plan.fitToRoad();
  plan.transform().zoomAbout(plan.transform().toScreen({stake.x, stake.y}), 50);
  QTest::mouseClick(&plan, Qt::LeftButton, {},
                    plan.transform().toScreen({stake.x, stake.y}).toPoint());
  EXPECT_EQ(section.selectedStake(), 120);
}

// As the plan does, the long section shows all of the profile through resizes until the surveyor
// zooms or pans, and again for a profile opened anew.
TEST_F(RoadHeightsTest, TheLongSectionFollowsTheProfileUntilTheSurveyorZooms) {
  auto& section = window.sectionView();
  ASSERT_TRUE(section.followsProfile());
  const double scale = section.transform().pixelsPerMetre();
  window.resize(1100, 760);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_LT(section.transform().pixelsPerMetre(), scale);
  const double fitted = section.transform().pixelsPerMetre();

  section.zoomAbout({300, 100}, 3);
  const double zoomed = section.transform().pixelsPerMetre();
  window.resize(1500, 920);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  typeInProfile(2, 1, QStringLiteral("431.5"));
  EXPECT_EQ(section.transform().pixelsPerMetre(), zoomed);

  ASSERT_FALSE(window.document().openProfileFile(fixturePath("five_jd_profile.csv")).has_value());
  EXPECT_TRUE(section.followsProfile());
  EXPECT_NE(section.transform().pixelsPerMetre(), zoomed);
  EXPECT_GT(section.transform().pixelsPerMetre(), fitted) << "fitted to the larger view";
}

// 视图 → 竖向放大 sets the exaggeration of the view and of the exported long section; 自动 gives
// the choice back to the fit.
TEST_F(RoadHeightsTest, TheExaggerationIsTheSurveyorsChoiceOnScreenAndInTheFile) {
  auto& section = window.sectionView();
  const double fitted = section.transform().exaggeration();  // at the default size
  auto* menu = window.findChild<QMenu*>(QStringLiteral("exaggerationMenu"));
  ASSERT_NE(menu, nullptr);
  const auto choose = [&](const QString& text) {
    for (QAction* action : menu->actions()) {
      if (action->text() == text) return action->trigger();
    }
    FAIL() << text.toStdString();
  };
  choose(QStringLiteral("2 倍"));
  EXPECT_EQ(section.transform().exaggeration(), 2);
  window.resize(1200, 800);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(section.transform().exaggeration(), 2) << "a refit keeps the choice";
  const std::string svg = curvestake::roadui::sectionSvgBytes(
      *window.document().result(), window.document().measuredPoints(), 2);
  EXPECT_NE(svg.find("竖向放大 2 倍"), std::string::npos);

  section.zoomAbout({400, 100}, 3);
  choose(QStringLiteral("500 倍"));
  EXPECT_EQ(section.transform().exaggeration(), 500);
  EXPECT_FALSE(section.followsProfile()) << "zoomed in, it stays zoomed in";

  choose(QStringLiteral("自动（适合窗口）"));
  section.fitToProfile();
  window.resize(1500, 920);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(section.transform().exaggeration(), fitted);
}
