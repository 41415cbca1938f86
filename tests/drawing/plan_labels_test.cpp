#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "alignment/alignment.h"
#include "drawing/plan_drawing.h"
#include "drawing/plan_page.h"
#include "drawing_fixture.h"
#include "road_text/chainage_text.h"
#include "road_text/number_writing.h"

namespace curvestake::drawing {
namespace {

using testing::buildOrFail;
using testing::FixedMeasure;
using testing::screenBoxOf;

// A page `width` × 600 px with the world's (0, 0) at its left, halfway down.
Frame eastFacingPage(double pxPerMetre, double width) {
  Frame frame;
  frame.pxPerMetre = pxPerMetre;
  frame.width = width;
  frame.height = 600;
  frame.left = -100 / pxPerMetre;
  frame.top = 300 / pxPerMetre;
  return frame;
}

std::set<std::string> stationLabels(const DisplayList& list) {
  std::set<std::string> texts;
  for (const Label& label : list.labels) {
    if (label.kind == LabelKind::Station || label.kind == LabelKind::Kilometre) {
      texts.insert(label.text);
    }
  }
  return texts;
}

std::size_t tickCount(const DisplayList& list) {
  return static_cast<std::size_t>(
      std::count_if(list.items.begin(), list.items.end(), [](const Item& item) {
        const auto* marker = std::get_if<Marker>(&item.shape);
        return marker && marker->shape == MarkerShape::Tick;
      }));
}

// As the plan is zoomed out the whole-station labels step from every stake to round multiples of
// the interval at least 70 px apart, the kilometres kept while the step is at most one; once
// stakes stand closer than 4 px only the labelled ones keep a tick.
TEST(PlanLabels, WholeStationsAreLabelledAtStepsThatGrowAsTheScaleShrinks) {
  const road::Alignment road = buildOrFail(testing::eastStraight(2500));
  const std::vector<road::Stake> stakes = road::stakeOut(road, {20, 0, 0}).stakes;
  ASSERT_EQ(stakes.size(), 126u);  // QD, 124 whole stations, ZD
  const PlanRoad plan{&road, stakes, {20, 0, 0}, {}, {}};
  const FixedMeasure narrow(1, 8);  // labels never meet: the steps alone decide
  struct Case {
    double pxPerMetre;
    double step;     // m between labelled stations
    bool everyTick;  // stakes 20 m apart stand at least 4 px apart
  };
  const Case cases[] = {{4, 20, true},    {1, 100, true},     {0.5, 200, true},
                        {0.3, 400, true}, {0.15, 500, false}, {0.04, 2000, false}};
  for (const Case& c : cases) {
    const Frame frame = eastFacingPage(c.pxPerMetre, 2500 * c.pxPerMetre + 200);
    const DisplayList list = planDrawing(plan, {}, frame, narrow);
    std::set<std::string> expected;
    for (double chainage = 20; chainage < 2500; chainage += 20) {
      const bool kilometre = std::fmod(chainage, 1000) == 0;
      if (std::fmod(chainage, c.step) == 0 || (kilometre && c.step <= 1000)) {
        expected.insert(road::stationName(chainage));
      }
    }
    EXPECT_EQ(stationLabels(list), expected) << c.pxPerMetre << " px/m";
    EXPECT_EQ(tickCount(list), c.everyTick ? 124 : expected.size()) << c.pxPerMetre << " px/m";
  }
}

// Labels 244 px wide every 100 px along a road running east: each tries the left of the road
// (above) and then its right (below), first come, first served, the kilometre station before the
// others. Worked by hand: a station whose both sides are taken is left out.
TEST(PlanLabels, CrowdedLabelsGoFirstComeFirstServedWithTheKilometreFirst) {
  const road::Alignment road = buildOrFail(testing::eastStraight(2000));
  const std::vector<road::Stake> stakes = road::stakeOut(road, {20, 0, 0}).stakes;
  const PlanRoad plan{&road, stakes, {20, 0, 0}, {}, {}};
  const Frame frame = eastFacingPage(1, 2200);
  const DisplayList list = planDrawing(plan, {}, frame, FixedMeasure(40, 16));

  enum Side { Above, Below, Left };
  const std::map<std::string, Side> expected = {
      {"K0+100", Above}, {"K0+200", Below}, {"K0+300", Left},  {"K0+400", Above}, {"K0+500", Below},
      {"K0+600", Left},  {"K0+700", Above}, {"K0+800", Below}, {"K0+900", Left},  {"K1+000", Above},
      {"K1+100", Below}, {"K1+200", Left},  {"K1+300", Above}, {"K1+400", Below}, {"K1+500", Left},
      {"K1+600", Above}, {"K1+700", Below}, {"K1+800", Left},  {"K1+900", Above}};
  std::map<std::string, Side> shown;
  for (const Label& label : list.labels) {
    if (label.kind != LabelKind::Station && label.kind != LabelKind::Kilometre) continue;
    const ScreenBox box = screenBoxOf(label, frame);
    shown[label.text] = box.bottom() <= 300 ? Above : Below;
    EXPECT_EQ(label.font.bold, label.kind == LabelKind::Kilometre) << label.text;
  }
  for (const auto& [name, side] : expected) {
    const auto found = shown.find(name);
    if (side == Left) {
      EXPECT_EQ(found, shown.end()) << name << " should have been left out";
    } else {
      ASSERT_NE(found, shown.end()) << name << " is missing";
      EXPECT_EQ(found->second, side) << name;
    }
  }
  EXPECT_EQ(shown.size(), 13u);
}

// The selected stake's name is drawn even where another label stands, and later labels keep
// clear of it.
TEST(PlanLabels, TheSelectedStakeIsNamedWhateverItCovers) {
  const road::Alignment road = buildOrFail(testing::eastStraight(2000));
  const std::vector<road::Stake> stakes = road::stakeOut(road, {20, 0, 0}).stakes;
  const auto k0920 = std::find_if(stakes.begin(), stakes.end(),
                                  [](const road::Stake& s) { return s.name == "K0+920"; });
  ASSERT_NE(k0920, stakes.end());
  PlanLook look;
  look.selectedStake = static_cast<int>(k0920 - stakes.begin());
  const Frame frame = eastFacingPage(1, 2200);
  const DisplayList list =
      planDrawing({&road, stakes, {20, 0, 0}, {}, {}}, look, frame, FixedMeasure(40, 16));
  ASSERT_FALSE(list.labels.empty());
  EXPECT_EQ(list.labels.front().kind, LabelKind::Selected);
  EXPECT_EQ(list.labels.front().text, "K0+920");
  EXPECT_TRUE(list.labels.front().font.bold);
  const ScreenBox selected = screenBoxOf(list.labels.front(), frame);
  for (std::size_t i = 1; i < list.labels.size(); ++i) {
    EXPECT_FALSE(selected.meets(screenBoxOf(list.labels[i], frame))) << list.labels[i].text;
  }
}

// The box of a piece of furniture: its screen lines and texts.
std::vector<ScreenBox> furnitureBoxes(const DisplayList& list) {
  std::vector<ScreenBox> boxes;
  for (const Item& item : list.items) {
    if (const auto* text = std::get_if<ScreenText>(&item.shape)) boxes.push_back(text->box);
    if (const auto* line = std::get_if<ScreenPolyline>(&item.shape)) {
      double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
      for (const ScreenPoint p : line->points) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
      }
      boxes.push_back({left, top, right - left, bottom - top});
    }
  }
  return boxes;
}

// On a winding road with side stakes, at every scale from the whole road to a close-up, no label
// covers another or the furniture, and every label stands at least partly in view.
TEST(PlanLabels, NoLabelCoversAnotherOrTheFurnitureAtAnyScale) {
  const road::Alignment road = buildOrFail(testing::windingRoad());
  const road::StakeOptions options{10, 7.5, 7.5};
  const std::vector<road::Stake> stakes = road::stakeOut(road, options).stakes;
  const road::DesignTable table = testing::windingRoad();
  const std::vector<NamedPoint> measured = {{"测点1", 3000900, 500300}, {"P2", 3001200, 500800}};
  const PlanRoad plan{&road, stakes, options, table.points, measured};
  const EstimatedTextMeasure measure;
  const Frame whole = planPage(planBox(plan), 1400, 1000);
  for (const double zoom : {0.4, 1.0, 3.0, 12.0, 60.0}) {
    Frame frame = whole;
    // About the stake halfway along the road.
    frame.pxPerMetre = whole.pxPerMetre * zoom;
    const road::Stake& middle = stakes[stakes.size() / 2];
    frame.left = middle.y - frame.width / 2 / frame.pxPerMetre;
    frame.top = middle.x + frame.height / 2 / frame.pxPerMetre;
    const DisplayList list = planDrawing(plan, {}, frame, measure);
    ASSERT_FALSE(list.labels.empty()) << "zoom " << zoom;
    const std::vector<ScreenBox> furniture = furnitureBoxes(list);
    for (std::size_t i = 0; i < list.labels.size(); ++i) {
      const ScreenBox a = screenBoxOf(list.labels[i], frame);
      EXPECT_TRUE(frame.view().meets(a)) << list.labels[i].text << " at zoom " << zoom;
      for (std::size_t j = i + 1; j < list.labels.size(); ++j) {
        EXPECT_FALSE(a.meets(screenBoxOf(list.labels[j], frame)))
            << list.labels[i].text << " and " << list.labels[j].text << " at zoom " << zoom;
      }
      for (const ScreenBox& piece : furniture) {
        EXPECT_FALSE(a.meets(piece)) << list.labels[i].text << " at zoom " << zoom;
      }
    }
  }
}

// An element road's curves are told by their data: R beside each arc, R1→R2 over A beside each
// spiral, on the outside of the bend, as long as the element is long enough on the page to carry
// it. The spirals' A by the closed form A² = L / |1/R1 − 1/R2|.
TEST(PlanLabels, AnElementRoadsArcsAndSpiralsAreLabelledWithTheirRadiiAndParameters) {
  // East from (0, 0): a straight, a transition into R 200 to the left, the arc, an incomplete
  // spiral from R 200 to R 300 (an egg curve's link), the arc of R 300.
  road::ElementTable table;
  table.rows = {{"L1", 0.0, 0.0, 0.0, std::numbers::pi / 2, 100, std::nullopt, std::nullopt,
                 road::Turn::None, std::nullopt},
                {"S1", {}, {}, {}, {}, 80, std::nullopt, 200.0, road::Turn::Left, std::nullopt},
                {"C1", {}, {}, {}, {}, 150, 200.0, 200.0, road::Turn::Left, std::nullopt},
                {"S2", {}, {}, {}, {}, 60, 200.0, 300.0, road::Turn::Left, std::nullopt},
                {"C2", {}, {}, {}, {}, 150, 300.0, 300.0, road::Turn::Left, std::nullopt}};
  auto built = road::Alignment::build(table);
  ASSERT_TRUE(std::holds_alternative<road::Alignment>(built));
  const road::Alignment& road = std::get<road::Alignment>(built);
  const std::vector<road::Stake> stakes = road::stakeOut(road, {20, 0, 0}).stakes;
  const auto a = [](double length, double inverseRadii) {
    return std::sqrt(length / inverseRadii);  // 126.491… and 189.737…
  };
  const std::set<std::string> all = {
      "R ∞→200\nA " + road::fixedText(a(80, 1.0 / 200), 3), "R 200",
      "R 200→300\nA " + road::fixedText(a(60, 1.0 / 200 - 1.0 / 300), 3), "R 300"};
  struct Case {
    double pxPerMetre;
    bool elementData;
    std::set<std::string> shown;
  };
  const Case cases[] = {
      {0.8, true, all},
      {0.8, false, {}},                  // a JD road's plan tells its curves by their JDs
      {0.45, true, {"R 200", "R 300"}},  // spirals of 80 and 60 m are under 40 px long
  };
  for (const Case& c : cases) {
    PlanLook look;
    look.elementData = c.elementData;
    const Frame frame = eastFacingPage(c.pxPerMetre, 700);
    const DisplayList list =
        planDrawing({&road, stakes, {20, 0, 0}, {}, {}}, look, frame, FixedMeasure(1, 8));
    std::set<std::string> shown;
    for (const Label& label : list.labels) {
      if (label.kind != LabelKind::ElementData) continue;
      shown.insert(label.text);
      // Outside the left-hand bends: on the right of the road, which heads north-east here, so
      // below and right of the anchor.
      const ScreenPoint anchor = frame.toScreen(label.anchor);
      const ScreenBox box = screenBoxOf(label, frame);
      EXPECT_GT(box.left + box.width / 2 - anchor.x + box.top + box.height / 2 - anchor.y, 0)
          << label.text;
    }
    EXPECT_EQ(shown, c.shown) << c.pxPerMetre << " px/m";
  }
}

}  // namespace
}  // namespace curvestake::drawing

namespace curvestake::drawing {
namespace {

// A JD's name stands outside its curve, off the road line however far the view is zoomed, and
// however crowded its place outside is (side stakes and stations there first).
TEST(PlanLabels, JdNamesStayOffTheRoadLine) {
  const road::Alignment road = buildOrFail(testing::windingRoad());
  const road::StakeOptions options{10, 7.5, 7.5};
  const std::vector<road::Stake> stakes = road::stakeOut(road, options).stakes;
  const road::DesignTable table = testing::windingRoad();
  const PlanRoad plan{&road, stakes, options, table.points, {}};
  const EstimatedTextMeasure measure;
  const Frame whole = planPage(planBox(plan), 1400, 1000);
  int named = 0;
  for (const double zoom : {0.5, 1.0, 4.0, 20.0}) {
    for (const road::DesignPoint& jd : table.points) {
      Frame frame = whole;
      frame.pxPerMetre = whole.pxPerMetre * zoom;
      frame.left = jd.y - frame.width / 2 / frame.pxPerMetre;
      frame.top = jd.x + frame.height / 2 / frame.pxPerMetre;
      const DisplayList list = planDrawing(plan, {}, frame, measure);
      for (const Label& label : list.labels) {
        if (label.kind != LabelKind::Jd) continue;
        ++named;
        const ScreenBox box = screenBoxOf(label, frame);
        // The centre line a pixel at a time.
        const double step = 1 / frame.pxPerMetre;
        for (double c = road.startChainage(); c <= road.endChainage(); c += step) {
          const road::PlanePoint at = road.pointAt(c, 0);
          EXPECT_FALSE(box.contains(frame.toScreen({at.x, at.y})))
              << label.text << " over the road at " << c << " m, zoom " << zoom;
        }
      }
    }
  }
  EXPECT_GT(named, 0);
}

}  // namespace
}  // namespace curvestake::drawing
