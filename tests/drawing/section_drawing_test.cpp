#include "drawing/section_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <variant>

#include "alignment/alignment.h"
#include "drawing_fixture.h"

namespace curvestake::drawing {
namespace {

using testing::screenBoxOf;

// A crest: +2 % for 300 m up to the PVI at 106 m, then −1 % for 700 m; R 4000. By the textbook:
// ω = −0.03, L = R|ω| = 120 m, T = 60 m, E = T²/2R = 0.45 m; the curve starts at K0+240
// (104.8 m) and its highest point lies i₁R = 80 m into it, at K0+320, 104.8 + 1.6 − 80²/2R =
// 105.6 m.
road::Profile crest() {
  const road::ProfileTable table{
      {{"", 0, 100, 0, 0}, {"", 300, 106, 4000, 0}, {"", 1000, 99, 0, 0}}};
  auto built = road::buildProfile(table);
  EXPECT_TRUE(std::holds_alternative<road::Profile>(built));
  return std::get<road::Profile>(std::move(built));
}

std::vector<std::string> labelTexts(const DisplayList& list) {
  std::vector<std::string> texts;
  for (const Label& label : list.labels) texts.push_back(label.text);
  return texts;
}

TEST(SectionDrawing, PvisGradesAndTheHighestPointCarryTheirTextbookValues) {
  const road::Profile profile = crest();
  const road::Alignment road = testing::buildOrFail(testing::eastStraight(1000));
  const std::vector<road::Stake> stakes = road::stakeOut(road, {20, 0, 0}).stakes;
  const SectionRoad section{&profile, stakes, {}, 20, {}, {}};
  const EstimatedTextMeasure measure;
  const Frame frame = fitSection(section, 1200, 500, measure);
  const DisplayList list = sectionDrawing(section, {}, frame, measure);
  const std::vector<std::string> texts = labelTexts(list);
  for (const char* expected :
       {"K0+300.000  H=106.000\nR=4000  T=60.00  E=0.450", "+2.000%  300.00 m", "-1.000%  700.00 m",
        "最高点 K0+320.000  H=105.600"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
  }
  // The title names the exaggeration the frame was fitted with.
  const std::string title = "纵断面    竖向放大 " +
                            std::to_string(static_cast<int>(frame.exaggeration)) +
                            " 倍    高程 (m)";
  EXPECT_TRUE(std::any_of(list.items.begin(), list.items.end(), [&title](const Item& item) {
    const auto* text = std::get_if<ScreenText>(&item.shape);
    return text && text->text == title;
  })) << title;
  EXPECT_GT(frame.exaggeration, 1);
}

// At every zoom, the labels stand wholly inside the plot, none over another.
TEST(SectionDrawing, LabelsStayInsideThePlotAndApartAtEveryZoom) {
  const road::Profile profile = crest();
  const road::Alignment road = testing::buildOrFail(testing::eastStraight(1000));
  const std::vector<road::Stake> stakes = road::stakeOut(road, {20, 0, 0}).stakes;
  const std::vector<SectionMeasuredPoint> measured = {{"测点1", 500, 104.2, 104.0},
                                                      {"P2", 510, 103.0, 103.9}};
  const SectionRoad section{&profile, stakes, {}, 20, measured, {}};
  const EstimatedTextMeasure measure;
  const Frame whole = fitSection(section, 900, 400, measure);
  for (const double zoom : {0.5, 1.0, 4.0, 20.0}) {
    // About the first measured point.
    Frame frame = whole;
    const Point middle{500, 104.2};
    frame.pxPerMetre = whole.pxPerMetre * zoom;
    frame.left = middle.x - frame.width / 2 / frame.pxPerMetre;
    frame.top = middle.y + frame.height / 2 / frame.pxPerMetreUp();
    SectionLook look;
    look.selectedStake = 20;
    const DisplayList list = sectionDrawing(section, look, frame, measure);
    ASSERT_TRUE(list.clipped);
    ASSERT_FALSE(list.labels.empty()) << "zoom " << zoom;
    for (std::size_t i = 0; i < list.labels.size(); ++i) {
      const ScreenBox a = screenBoxOf(list.labels[i], frame);
      if (list.labels[i].kind == LabelKind::Selected) continue;  // shown whatever it covers
      EXPECT_TRUE(list.clip.containsBox(a)) << list.labels[i].text << " at zoom " << zoom;
      for (std::size_t j = i + 1; j < list.labels.size(); ++j) {
        EXPECT_FALSE(a.meets(screenBoxOf(list.labels[j], frame)))
            << list.labels[i].text << " and " << list.labels[j].text << " at zoom " << zoom;
      }
    }
  }
}

// The ground line joins neighbouring surveyed stations and breaks at one whose section misses the
// centre line; under the chainages the fill height (design above ground) takes the first row and
// the cut depth the second.
TEST(SectionDrawing, GroundLineBreaksWhereASectionMissesTheCentreLineAndTheBandSplitsFillAndCut) {
  const road::Profile profile = crest();
  const road::Alignment road = testing::buildOrFail(testing::eastStraight(1000));
  const std::vector<road::Stake> stakes = road::stakeOut(road, {20, 0, 0}).stakes;
  const double none = std::numeric_limits<double>::quiet_NaN();
  const SectionGroundPoint ground[] = {
      {100, 101, 102}, {200, none, 104}, {300, 107.5, 105.5}, {400, 104, 104.5}};
  SectionRoad section{&profile, stakes, {}, 20, {}, {}};
  section.ground = ground;
  const EstimatedTextMeasure measure;
  const Frame frame = fitSection(section, 1200, 500, measure);
  const DisplayList list = sectionDrawing(section, {}, frame, measure);
  std::vector<std::vector<Point>> runs;
  for (const Item& item : list.items) {
    const auto* line = std::get_if<Polyline>(&item.shape);
    if (line && item.stroke.colour == Colour{140, 85, 35}) runs.push_back(line->points);
  }
  ASSERT_EQ(runs.size(), 1u);  // 100 stands alone: no line to it across 200
  ASSERT_EQ(runs[0].size(), 2u);
  EXPECT_DOUBLE_EQ(runs[0][0].x, 300);
  EXPECT_DOUBLE_EQ(runs[0][1].y, 104);
  const auto top = [&list](const std::string& text) {
    for (const Item& item : list.items) {
      const auto* screen = std::get_if<ScreenText>(&item.shape);
      if (screen && screen->text == text) return screen->box.top;
    }
    return -1.0;
  };
  EXPECT_GT(top("1.00"), 0);                   // fill at K0+100
  EXPECT_DOUBLE_EQ(top("0.50"), top("1.00"));  // fill at K0+400
  EXPECT_GT(top("2.00"), top("1.00"));         // cut at K0+300, a row lower
  EXPECT_GT(top("填高"), 0);
  EXPECT_DOUBLE_EQ(top("挖深"), top("2.00"));
}

TEST(SectionDrawing, WithoutAProfileItSaysHowToGiveOne) {
  const SectionRoad section{nullptr, {}, {}, 20, {}, {}};
  const EstimatedTextMeasure measure;
  const Frame frame = fitSection(section, 600, 300, measure);
  const DisplayList list = sectionDrawing(section, {}, frame, measure);
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_NE(std::get<ScreenText>(list.items[0].shape).text.find("纵断面"), std::string::npos);
  EXPECT_TRUE(list.labels.empty());
}

}  // namespace
}  // namespace curvestake::drawing
