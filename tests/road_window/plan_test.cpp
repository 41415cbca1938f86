#include <QLabel>
#include <QTableView>
#include <algorithm>
#include <cmath>

#include "drawing/station_steps.h"
#include "road_window/plan/plan_transform.h"
#include "road_window/plan/plan_view.h"
#include "road_window_fixture.h"

namespace road = curvestake::road;
using curvestake::roadui::PlanTransform;
using curvestake::roadui::TypedTable;
using curvestake::roadui::WorldBounds;

TEST(PlanTransform, NorthIsUpEastIsRightAndZoomKeepsThePointUnderTheCursor) {
  PlanTransform transform;
  transform.setViewportSize({800, 600});
  WorldBounds bounds;
  bounds.include({3512000, 512000});
  bounds.include({3513552.392, 516160.673});
  transform.fit(bounds, 40);

  const QPointF south = transform.toScreen({3512000, 514000});
  const QPointF north = transform.toScreen({3513000, 514000});
  const QPointF east = transform.toScreen({3512000, 515000});
  EXPECT_LT(north.y(), south.y());
  EXPECT_DOUBLE_EQ(north.x(), south.x());
  EXPECT_GT(east.x(), south.x());
  EXPECT_DOUBLE_EQ(east.y(), south.y());
  // The fitted box lies inside the view, the margin kept on its tighter side.
  for (const road::PlanePoint corner :
       {road::PlanePoint{bounds.minX, bounds.minY}, road::PlanePoint{bounds.maxX, bounds.maxY}}) {
    const QPointF at = transform.toScreen(corner);
    EXPECT_GE(at.x(), 40 - 1e-6);
    EXPECT_LE(at.x(), 760 + 1e-6);
    EXPECT_GE(at.y(), 40 - 1e-6);
    EXPECT_LE(at.y(), 560 + 1e-6);
  }

  const QPointF cursor(123.5, 456.25);
  const road::PlanePoint under = transform.toWorld(cursor);
  for (const double factor : {1.25, 40.0, 0.001}) {
    transform.zoomAbout(cursor, factor);
    const road::PlanePoint still = transform.toWorld(cursor);
    EXPECT_NEAR(still.x, under.x, 1e-6);
    EXPECT_NEAR(still.y, under.y, 1e-6);
  }
  transform.panBy({30, -20});
  const QPointF moved = transform.toScreen(under);
  EXPECT_NEAR(moved.x(), cursor.x() + 30, 1e-6);
  EXPECT_NEAR(moved.y(), cursor.y() - 20, 1e-6);
}

TEST(PlanScale, LabelsLandOnStakesAndThinOutAsTheScaleShrinks) {
  using curvestake::drawing::roundLengthAtMost;
  using curvestake::drawing::stationLabelSpacing;
  EXPECT_EQ(stationLabelSpacing(20, 1.0, 70), 100);  // 20 and 40 m would be 20 and 40 px
  EXPECT_EQ(stationLabelSpacing(20, 4.0, 70), 20);   // every stake
  EXPECT_EQ(stationLabelSpacing(20, 0.01, 70), 10000);
  EXPECT_EQ(stationLabelSpacing(25, 1.0, 70), 100);   // round before 125
  EXPECT_EQ(stationLabelSpacing(5, 0.05, 70), 2000);  // round before 2500
  EXPECT_EQ(stationLabelSpacing(20, 1.0 / 450, 1), 500);
  EXPECT_EQ(stationLabelSpacing(15, 1.0, 70), 75);  // no round multiple of 15 under 300
  EXPECT_EQ(roundLengthAtMost(140), 100);
  EXPECT_EQ(roundLengthAtMost(2600), 2000);
  EXPECT_EQ(roundLengthAtMost(0.9), 0.5);
}

// Moving the mouse over a stake shows its chainage and an offset of 0, within the size of the
// pixel the mouse can point at.
TEST_F(RoadWindowTest, TheMouseOverAStakeReadsItsChainageAndNoOffset) {
  auto& plan = window.planView();
  const auto& stakes = window.document().result()->stakes;
  const auto stakeNamed = [&](const std::string& name) -> const road::Stake& {
    const auto it = std::find_if(stakes.begin(), stakes.end(),
                                 [&](const road::Stake& s) { return s.name == name; });
    EXPECT_NE(it, stakes.end()) << name;
    return *it;
  };
  // A whole station on a straight, main points at both kinds of curve, the end of the road.
  const road::Stake* probes[] = {&stakeNamed("K0+200"), &stakeNamed("HY JD2"),
                                 &stakeNamed("QZ JD4"), &stakeNamed("YH JD5"), &stakeNamed("ZD")};
  for (const double zoom : {1.0, 30.0, 2000.0}) {
    for (const road::Stake* stake : probes) {
      SCOPED_TRACE(stake->name + " at zoom " + std::to_string(zoom));
      plan.fitToRoad();
      plan.transform().zoomAbout(plan.transform().toScreen({stake->x, stake->y}), zoom);
      const QPoint mouse = plan.transform().toScreen({stake->x, stake->y}).toPoint();
      ASSERT_TRUE(plan.rect().contains(mouse));
      QTest::mouseMove(&plan, mouse);
      ASSERT_TRUE(window.cursorLocation().has_value());
      const double pixel = plan.transform().metresPerPixel();
      EXPECT_NEAR(window.cursorLocation()->chainage, stake->chainage, pixel);
      EXPECT_NEAR(window.cursorLocation()->offset, 0, pixel);
    }
  }
}

TEST_F(RoadWindowTest, AStakeClickedOnThePlanIsSelectedInTheTableAndTheOtherWayRound) {
  auto& plan = window.planView();
  const auto& stakes = window.document().result()->stakes;
  const int index = 40;
  const road::Stake& stake = stakes[index];
  plan.fitToRoad();
  plan.transform().zoomAbout(plan.transform().toScreen({stake.x, stake.y}), 50);
  QTest::mouseClick(&plan, Qt::LeftButton, {},
                    plan.transform().toScreen({stake.x, stake.y}).toPoint());
  EXPECT_EQ(plan.selectedStake(), index);
  EXPECT_EQ(window.stakeView().currentIndex().row(), index);

  window.stakeView().selectRow(index + 3);
  EXPECT_EQ(plan.selectedStake(), index + 3);
}

TEST_F(RoadWindowTest, AnEditKeepsThePlanWhereTheSurveyorLeftIt) {
  auto& plan = window.planView();
  window.stakeView().selectRow(10);
  plan.zoomAbout({100, 100}, 20);
  plan.panBy({-3000, 500});  // far from the selected stake
  const road::PlanePoint centre = plan.transform().centre();
  const double scale = plan.transform().pixelsPerMetre();

  type(3, 3, QStringLiteral("750"));
  ASSERT_FALSE(window.document().resultIsStale());
  EXPECT_EQ(plan.transform().centre().x, centre.x);
  EXPECT_EQ(plan.transform().centre().y, centre.y);
  EXPECT_EQ(plan.transform().pixelsPerMetre(), scale);
  EXPECT_EQ(plan.selectedStake(), 10);
}

namespace {

bool wholeRoadInView(const curvestake::roadui::PlanView& plan,
                     const curvestake::roadui::RoadResult& road) {
  return std::all_of(road.stakes.begin(), road.stakes.end(), [&](const road::Stake& stake) {
    return plan.rect().contains(plan.transform().toScreen({stake.x, stake.y}).toPoint());
  });
}

// Resizes a shown window and lets its layout hand the new sizes down.
void resizeWindow(QWidget& window, QSize size) {
  window.resize(size);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

}  // namespace

// Until the surveyor zooms or pans, the plan shows all of the road and fills the view: after the
// window is resized and after a whole table is pasted 12 km away. Zoomed, it stays where they put
// it through resizes and edits, until Home.
TEST_F(RoadWindowTest, ThePlanFollowsTheRoadUntilTheSurveyorZoomsOrPans) {
  auto& plan = window.planView();
  ASSERT_TRUE(plan.followsRoad());
  const double scale = plan.transform().pixelsPerMetre();
  resizeWindow(window, {1100, 760});
  EXPECT_LT(plan.transform().pixelsPerMetre(), scale) << "a smaller view shows the road smaller";
  EXPECT_TRUE(wholeRoadInView(plan, *window.document().result()));

  window.document().paste(TypedTable::Jd, 0, 0,
                          QStringLiteral("QD\t3524000\t512000\n"
                                         "JD1\t3524375\t512649.519\t600\t100\t100\n"
                                         "ZD\t3524343.59\t513548.971\n"));
  ASSERT_EQ(window.document().jdTable().rowCount(), 3);
  EXPECT_TRUE(wholeRoadInView(plan, *window.document().result()));

  plan.zoomAbout({200, 150}, 4);
  plan.panBy({-40, 25});
  const road::PlanePoint centre = plan.transform().centre();
  const double zoomed = plan.transform().pixelsPerMetre();
  resizeWindow(window, {1500, 920});
  type(1, 3, QStringLiteral("650"));
  EXPECT_FALSE(plan.followsRoad());
  EXPECT_EQ(plan.transform().centre().x, centre.x);
  EXPECT_EQ(plan.transform().centre().y, centre.y);
  EXPECT_EQ(plan.transform().pixelsPerMetre(), zoomed);

  QTest::mouseDClick(&plan, Qt::LeftButton, {}, {10, 10});  // as Home does
  EXPECT_TRUE(plan.followsRoad());
  EXPECT_TRUE(wholeRoadInView(plan, *window.document().result()));
}

// The read-out names the chainage under the cursor on the road that was there: a new answer
// clears it until the mouse moves again.
TEST_F(RoadWindowTest, TheCursorReadOutIsClearedWhenTheRoadChanges) {
  auto& plan = window.planView();
  const road::Stake& stake = window.document().result()->stakes[30];
  QTest::mouseMove(&plan, plan.transform().toScreen({stake.x, stake.y}).toPoint());
  ASSERT_TRUE(window.cursorLocation().has_value());
  auto* readOut = window.findChild<QLabel*>(QStringLiteral("cursorReadout"));
  ASSERT_FALSE(readOut->text().isEmpty());

  type(0, 1, QStringLiteral("3511900"));  // the start moves: every chainage after it too
  EXPECT_FALSE(window.cursorLocation().has_value());
  EXPECT_TRUE(readOut->text().isEmpty());
}
