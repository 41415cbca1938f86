// The window's words for the road job's refusals of a design table, on small roads whose faults
// are worked out by hand: the point to blame as the table names it, the other point the fault
// involves, and the amount.
#include "road_window/document/job_refusal_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <variant>

#include "road_job/built_road.h"

namespace road = curvestake::road;
namespace roadjob = curvestake::roadjob;

namespace {

// The job's refusal of `design`, in the window's words; empty when the job builds the road.
QString refusalOf(std::vector<road::DesignPoint> points) {
  roadjob::RoadJob job;
  job.design.points = std::move(points);
  const auto built = roadjob::buildRoad(job);
  const auto* refusal = std::get_if<roadjob::JobRefusal>(&built);
  return refusal ? curvestake::roadui::jobRefusalText(*refusal, job) : QString();
}

}  // namespace

TEST(JobRefusalText, NamesThePointTheOtherPointAndTheAmount) {
  struct Case {
    const char* what;
    std::vector<road::DesignPoint> points;
    const char16_t* said;
  };
  // X north, Y east. A right turn of 90° at JD1 and a left one at JD2, R = 80 without
  // transitions: each tangent is R·tan 45° = 80 m, so a leg of 100 m between them is 60 m short,
  // and a start point 50 m before JD1 lies 30 m inside its curve.
  const Case cases[] = {
      {"tangents overlap",
       {{"BP", 0, 0}, {"JD1", 100, 0, 80}, {"JD2", 100, 100, 80}, {"EP", 200, 100}},
       u"JD2：切线与 JD1 的切线重叠 60.0000 m"},
      {"start inside the curve",
       {{"BP", 50, 0}, {"JD1", 100, 0, 80}, {"EP", 100, 500}},
       u"起点 BP：落在 JD1 的曲线之内 30.0000 m"},
      {"end inside the curve",
       {{"", 0, 0}, {"", 500, 0, 80}, {"", 500, 50}},
       u"终点：落在 JD1 的曲线之内 30.0000 m"},
      {"a repeated point",
       {{"BP", 0, 0}, {"JD1", 100, 0, 80}, {"JD2", 100, 0, 80}, {"EP", 200, 100}},
       u"JD2：与前一点（JD1）重合"},
      {"no radius where the line turns",
       {{"BP", 0, 0}, {"JD1", 100, 0, 0}, {"EP", 100, 100}},
       u"JD1：路线在此转向，R 须大于 0"},
      // A transition of Ls turns Ls/(2R): 150 m at R = 80 is 53.7°, two of them more than 90°.
      {"transitions too long",
       {{"BP", 0, 0}, {"JD1", 1000, 0, 80, 150, 150}, {"EP", 1000, 1000}},
       u"JD1：缓和曲线对转角来说太长（β1 + β2 > α）"},
      {"turns back", {{"BP", 0, 0}, {"JD1", 100, 0, 80}, {"EP", 0, 0}}, u"JD1：路线在此折回"},
      {"only a start point", {{"BP", 0, 0}}, u"交点表只有起点，还要有终点"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString said = refusalOf(c.points);
    EXPECT_TRUE(said.startsWith(QString::fromUtf16(c.said))) << said.toStdString();
  }
}

// An infinite value is said as "∞", without a unit: "inf m" reads as a typing mistake.
TEST(JobRefusalText, AnInfiniteValueIsSaidAsInfinity) {
  roadjob::RoadJob job;
  job.design.points = {{"", 0, 0}, {"", 100, 0, 80}, {"", 100, 100}};
  const roadjob::JobRefusal refusal{
      roadjob::JobInput::Design, 1, "",
      roadjob::OutOfRange{roadjob::Limit::LargestCoordinate, "radius",
                          std::numeric_limits<double>::infinity(), 1e9}};
  const QString said = curvestake::roadui::jobRefusalText(refusal, job);
  EXPECT_TRUE(said.startsWith(QStringLiteral("JD1：R ∞ 超出"))) << said.toStdString();
  EXPECT_FALSE(said.contains(QStringLiteral("inf"))) << said.toStdString();
}
