#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "alignment_files/landxml.h"
#include "files_fixture.h"

namespace curvestake::road {
namespace {

// A LandXML file with one element per line: element k of `elements` is on line 5 + k.
std::string landXml(const std::vector<std::string>& elements,
                    const std::string& beforeGeometry = "", const std::string& points = "") {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\" "
      "date=\"2026-12-13\" time=\"08:00:00\">\n"
      "<Units><Metric areaUnit=\"squareMeter\" linearUnit=\"meter\" volumeUnit=\"cubicMeter\" "
      "temperatureUnit=\"celsius\" pressureUnit=\"milliBars\"/></Units><Alignments>\n"
      "<Alignment name=\"Ramp A\" length=\"1\" staStart=\"500\">" +
      beforeGeometry +
      "\n"
      "<CoordGeom>\n";
  for (const std::string& element : elements) text += element + "\n";
  text +=
      "</CoordGeom><Profile name=\"ignored\"><ProfAlign/></Profile>\n"
      "</Alignment></Alignments>" +
      points + "</LandXML>\n";
  return text;
}

// North 100 m, a quarter circle of R 100 to the right, then east: the JD is where the two
// straights cross, (1200, 2000).
const std::vector<std::string> kQuarterTurn = {
    "<Line dir=\"0\" length=\"100\"><Start>1000 2000 0.0</Start><End>1100 2000 0.0</End></Line>",
    "<Curve rot=\"cw\" radius=\"100\" length=\"157.07963267948966\" crvType=\"arc\">"
    "<Start>1100 2000</Start><Center>1100 2100</Center><End>1200 2100</End>"
    "<PI>1200 2000</PI></Curve>",
    "<Line><Start>1200 2100</Start><End>1200 2300</End></Line>",
};

TEST(LandXmlRead, AnArcBetweenTwoStraightsIsOneJdWhereTheStraightsCross) {
  const auto& read = test::valueOrFail(readLandXml(landXml(kQuarterTurn)));
  EXPECT_EQ(read.name, "Ramp A");
  EXPECT_EQ(read.startChainage, 500);
  const DesignTable expected{{
      {"QD", 1000, 2000, 0, 0, 0},
      {"JD1", 1200, 2000, 100, 0, 0},
      {"ZD", 1200, 2300, 0, 0, 0},
  }};
  ASSERT_EQ(read.table.points.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(read.table.points[i].name, expected.points[i].name);
    EXPECT_NEAR(read.table.points[i].x, expected.points[i].x, 1e-9);
    EXPECT_NEAR(read.table.points[i].y, expected.points[i].y, 1e-9);
    EXPECT_EQ(read.table.points[i].radius, expected.points[i].radius);
  }
}

// Design programs may name a point once among the CgPoints and refer to it by pntRef.
TEST(LandXmlRead, PointsMayReferToCgPoints) {
  std::vector<std::string> elements = kQuarterTurn;
  elements[0] = "<Line><Start pntRef=\"BP 1\"/><End>1100 2000</End></Line>";
  const auto read = test::valueOrFail(readLandXml(landXml(
      elements, "", "<CgPoints><CgPoint name=\"BP 1\">1000 2000 12.5</CgPoint></CgPoints>")));
  EXPECT_EQ(read.table.points[0].x, 1000);
  EXPECT_EQ(read.table.points[0].y, 2000);
  EXPECT_NEAR(read.table.points[1].x, 1200, 1e-9);

  elements[0] = "<Line><Start pntRef=\"nowhere\"/><End>1100 2000</End></Line>";
  const auto missing = readLandXml(landXml(elements));
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().message.find("missing CgPoint \"nowhere\""), std::string::npos);
}

// Two arcs of R 100 turning 45° right then 45° left with no straight between them, written to
// 0.1 mm. Each tangent is T = R tan 22.5° = R(√2 − 1), so JD1 = (200, 0) and JD2 lies 2T on
// along 45°: JD1 + R(2 − √2)·(1, 1). Closed form, not this reader.
TEST(LandXmlRead, TouchingReverseCurvesRoundedTo4DecimalsAreTwoJds) {
  const auto& read = test::valueOrFail(readLandXml(landXml({
      "<Line><Start>0 0</Start><End>158.5786 0</End></Line>",
      "<Curve rot=\"cw\" radius=\"100\"><Start>158.5786 0</Start><Center>158.5786 100</Center>"
      "<End>229.2893 29.2893</End></Curve>",
      "<Curve rot=\"ccw\" radius=\"100\"><Start>229.2893 29.2893</Start>"
      "<Center>300.0000 -41.4214</Center><End>300.0000 58.5786</End></Curve>",
      "<Line><Start>300 58.5786</Start><End>400 58.5786</End></Line>",
  })));
  ASSERT_EQ(read.table.points.size(), 4u);
  EXPECT_NEAR(read.table.points[1].x, 200, 2e-4);
  EXPECT_NEAR(read.table.points[1].y, 0, 2e-4);
  EXPECT_NEAR(read.table.points[2].x, 200 + 100 * (2 - std::sqrt(2.0)), 2e-4);
  EXPECT_NEAR(read.table.points[2].y, 100 * (2 - std::sqrt(2.0)), 2e-4);
  EXPECT_EQ(read.table.points[2].name, "JD2");
  EXPECT_EQ(read.table.points[3].name, "ZD");
}

// A metro tunnel's alignment as a commercial design program exported it (its own figures, with
// dirStart/dirEnd that this reader ignores): a left-hand curve with clothoids of R 399.924 m.
// The JD must be where its two straights cross, computed here from the lines alone; the
// spirals' own points must fit clothoids of their length and radius.
TEST(LandXmlRead, AnExportedSpiralCurveSpiralMeetsTheStraightsIntersection) {
  const std::string text = landXml({
      "<Line length=\"802.056000000\" dir=\"3.388637062\"><Start>2785391.237538632 "
      "507777.352116356 0.0</Start><End>2784613.532428970 507581.218005246 0.0</End></Line>",
      "<Spiral length=\"63.977592461\" radiusEnd=\"399.924000000\" radiusStart=\"INF\" "
      "rot=\"ccw\" spiType=\"clothoid\" dirStart=\"3.388637062\" dirEnd=\"3.308649874\">"
      "<Start>2784613.532428970 507581.218005246 0.0</Start><End>2784551.119968936 "
      "507567.236233594 0.0</End></Spiral>",
      "<Curve rot=\"ccw\" crvType=\"arc\" length=\"288.892048276\" radius=\"399.924000000\">"
      "<Start>2784551.119968936 507567.236233594 0.0</Start><Center>2784484.620101668 "
      "507961.592637662 0.0</Center><End>2784273.777420651 507621.762430591 0.0</End></Curve>",
      "<Spiral length=\"63.977592510\" radiusEnd=\"INF\" radiusStart=\"399.924000000\" "
      "rot=\"ccw\" spiType=\"clothoid\"><Start>2784273.777420651 507621.762430591 0.0</Start>"
      "<End>2784221.303310298 507658.331172090 0.0</End></Spiral>",
      "<Line length=\"207.544912009\"><Start>2784221.303310298 507658.331172090 0.0</Start>"
      "<End>2784054.251388929 507781.491823548 0.0</End></Line>",
  });
  const auto read = test::valueOrFail(readLandXml(text));
  ASSERT_EQ(read.table.points.size(), 3u);
  const DesignPoint& jd = read.table.points[1];
  EXPECT_EQ(jd.radius, 399.924);
  EXPECT_EQ(jd.lsIn, 63.977592461);
  EXPECT_EQ(jd.lsOut, 63.977592510);

  // The straights a→b and c→d crossing: a + t(b − a) = c + u(d − c).
  const double ax = 2785391.237538632, ay = 507777.352116356;
  const double bx = 2784613.532428970, by = 507581.218005246;
  const double cx = 2784221.303310298, cy = 507658.331172090;
  const double dx = 2784054.251388929, dy = 507781.491823548;
  const double t = ((cx - ax) * (dy - cy) - (cy - ay) * (dx - cx)) /
                   ((bx - ax) * (dy - cy) - (by - ay) * (dx - cx));
  // (2784399.211, 507527.167): the designer's round JD, met to 0.01 mm from the spirals.
  EXPECT_NEAR(jd.x, ax + t * (bx - ax), 2e-5);
  EXPECT_NEAR(jd.y, ay + t * (by - ay), 2e-5);
}

// An arc running straight into an arc of another radius (a compound curve) is no JD: the road is
// read element by element.
TEST(LandXmlRead, ACompoundCurveIsAnElementRoad) {
  const auto read = test::valueOrFail(
      readLandXml(landXml({kQuarterTurn[0], kQuarterTurn[1],
                           "<Curve rot=\"cw\" radius=\"200\"><Start>1200 2100</Start>"
                           "<Center>1000 2100</Center><End>1000 2300</End></Curve>"})));
  ASSERT_TRUE(read.elements.has_value());
  ASSERT_EQ(read.elements->rows.size(), 3u);
  EXPECT_EQ(*read.elements->rows[2].radiusStart, 200);
  EXPECT_EQ(read.elements->rows[2].turn, Turn::Right);
}

TEST(LandXmlRead, RefusalsNameTheElementAndItsLine) {
  const std::string line1 = kQuarterTurn[0];
  const std::string curve = kQuarterTurn[1];
  const std::string line2 = kQuarterTurn[2];
  struct Refusal {
    const char* what;
    std::string text;
    int line;
    std::string saying;
  };
  const Refusal refusals[] = {
      {"a spiral of another type",
       landXml({line1,
                "<Spiral spiType=\"cubic\" rot=\"cw\" length=\"20\" radiusStart=\"INF\" "
                "radiusEnd=\"100\"><Start>1100 2000</Start><End>1120 2001</End></Spiral>"}),
       7, "element 2 (Spiral): spiType \"cubic\" is not read"},
      {"a spiral between two radii whose points do not fit it",
       landXml({line1,
                "<Spiral spiType=\"clothoid\" rot=\"cw\" length=\"20\" radiusStart=\"200\" "
                "radiusEnd=\"100\"><Start>1100 2000</Start><End>1120 2001</End></Spiral>"}),
       7, "do not fit a spiral of its length from radius 200 to 100"},
      {"a spiral whose points are no clothoid of its length",
       landXml({line1,
                "<Spiral spiType=\"clothoid\" rot=\"cw\" length=\"20\" radiusStart=\"INF\" "
                "radiusEnd=\"100\"><Start>1100 2000</Start><End>1115 2001</End></Spiral>"}),
       7, "do not fit a clothoid"},
      {"a gap", landXml({line1, "<Line><Start>1100.01 2000</Start><End>1200 2000</End></Line>"}), 7,
       "a gap of 0.010 m between element 1 and element 2"},
      {"a kink", landXml({line1, "<Line><Start>1100 2000</Start><End>1200 2001</End></Line>"}), 7,
       "a kink of 0.5729°"},
      {"an arc off its centre",
       landXml({line1,
                "<Curve rot=\"cw\"><Start>1100 2000</Start><Center>1100 2100</Center>"
                "<End>1200 2101</End></Curve>"}),
       7, "do not lie on its radius"},
      {"an arc without rot",
       landXml({line1,
                "<Curve radius=\"100\"><Start>1100 2000</Start><Center>1100 2100</Center>"
                "<End>1200 2100</End></Curve>"}),
       7, "rot must be \"cw\" or \"ccw\""},
      {"a length that its points contradict",
       landXml({"<Line length=\"99\"><Start>1000 2000</Start><End>1100 2000</End></Line>"}), 6,
       "its length 99 does not fit its points (100)"},
      {"an element this program does not know",
       landXml({line1, "<IrregularLine><Start>1100 2000</Start></IrregularLine>"}), 7,
       "element 2 <IrregularLine> is not read"},
      {"a point that is no northing-easting pair",
       landXml({"<Line><Start>1000</Start><End>1100 2000</End></Line>"}), 6,
       "<Start> \"1000\" is not \"northing easting\""},
      {"a station equation", landXml({line1, curve, line2}, "<StaEquation staAhead=\"0\"/>"), 4,
       "station equations"},
      {"XML that is not LandXML", "<?xml version=\"1.0\"?>\n<gpx><trk/></gpx>", 2,
       "not LandXML (its root element is <gpx>)"},
      {"broken XML", "<LandXML>\n<Alignments>\n<Alignment>\n</LandXML>", 4, "not well-formed XML"},
      {"no alignment", "<LandXML><Surfaces/></LandXML>", 0, "no <Alignment>"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    const auto result = readLandXml(refusal.text);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().row, refusal.line) << result.error().message;
    EXPECT_NE(result.error().message.find(refusal.saying), std::string::npos)
        << result.error().message;
  }
}

}  // namespace
}  // namespace curvestake::road
