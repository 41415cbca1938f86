#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "alignment/alignment.h"
#include "alignment/design_table.h"
#include "alignment/element_table.h"
#include "alignment/stake_out.h"
#include "alignment_files/read_result.h"
#include "profile/vertical_profile.h"

// LandXML 1.2 (http://www.landxml.org/schema/LandXML-1.2): the horizontal geometry of an
// <Alignment> as <CoordGeom> of <Line>, <Spiral spiType="clothoid"> and <Curve>. Points are
// written "northing easting", which is this program's "x y".
namespace curvestake::road {

struct LandXmlAlignment {
  std::string name;   // the Alignment's name attribute; may be empty
  DesignTable table;  // start point "QD", JD1..JDn, end point "ZD"; empty for an element road
  double startChainage = 0;  // metres: the Alignment's staStart
  // An element road: one row per element, the first with its start, chainage and azimuth, every
  // later one with its start point as a check.
  std::optional<ElementTable> elements;
};

// Reads the first <Alignment> of the file. Each run of entry spiral, arc and exit spiral (any
// of the three may be missing, but not both the arc and the spirals' radius) becomes one JD: the
// intersection of the tangents at the run's two ends, R from the arc (or the spirals), Ls1 and
// Ls2 the spirals' lengths. The start point is the start of the first element, the end point
// the end of the last. An alignment with a spiral between two finite radii, or an arc running
// straight into an arc of another radius, is an element road instead (`elements`), its elements
// as the file gives them. Refused, with a message naming the element (1-based, in file order):
// spirals other than clothoids, gaps or kinks between elements, points that do not fit the
// element's own length and radius, station equations, unknown elements in CoordGeom, and files that
// are not LandXML. Linear units are taken as the file's (metres or feet are not converted).
ReadResult<LandXmlAlignment> readLandXml(std::string_view fileBytes);

struct LandXmlWriteOptions {
  std::string alignmentName = "Road";
  // The file's date ("2026-12-13") and time ("08:30:00") as the root element requires them;
  // empty for the present moment in UTC.
  std::string date;
  std::string time;
};

// A LandXML 1.2 document (UTF-8) of the alignment: one <Alignment> (staStart, length) whose
// <CoordGeom> holds a <Line>, <Spiral spiType="clothoid"> or <Curve> per element with its
// Start, End, Center (arcs) and PI, length, radius (radiusStart/radiusEnd, "INF" on a straight's
// side, both finite on a spiral between two arcs) and rot ("cw" turning right, "ccw" left); the
// elements of a JD carry its name, those of an element road their own.
// Then the stake points (stake_points.h) as <CgPoints>: <CgPoint name="K0+020C" code="…">
// northing easting</CgPoint>. Metric units; every number the shortest text that reads back to
// the same double, so readLandXml gives the same alignment back.
std::string writeLandXml(const Alignment& alignment, std::span<const Stake> stakes,
                         const StakeOptions& stakeOptions, const LandXmlWriteOptions& options = {});

// A surveyed station's cross-section, written as a <CrossSect> of the Alignment's <CrossSects>:
// the ground as <CrossSectSurf name="ground"> with its <PntList2D> "offset elevation …", the
// design line (slope, finished surface, slope) as <DesignCrossSectSurf name="design"> of
// <CrossSectPnt code="…">offset elevation</CrossSectPnt>, and the station's areaCut and
// areaFill (m²) and the volumeCut and volumeFill (m³) by average end areas from the station
// before it to this one. Offsets negative left, as everywhere in this program.
struct LandXmlCrossSection {
  double station = 0;  // m, continuous, as the Alignment's staStart
  std::string name;    // its chainage as site staff write it ("K0+100")
  struct Point {
    double offset = 0;  // m, negative left
    double z = 0;       // m
    std::string code;   // the CrossSectPnt's code; none when empty
  };
  std::vector<Point> ground;  // left to right
  std::vector<Point> design;  // left to right, catch point to catch point where both were found
  std::optional<double> areaCut, areaFill;      // none: the station has no areas
  std::optional<double> volumeCut, volumeFill;  // none: the first station, or no areas to average
};

// What heights add to the document.
struct LandXmlHeights {
  // Written as <Profile><ProfAlign> after the CoordGeom: the start <PVI>, a <ParaCurve
  // length="L"> at each PVI with a curve (a <PVI> at one without), the end <PVI>, each
  // "station elevation" in the alignment's own continuous stations, as its staStart is;
  // readProfileLandXml reads it back. None when null.
  const Profile* profile = nullptr;
  // Parallel to the stakes: each CgPoint gets its design elevation as a third number
  // ("northing easting elevation"); a point whose elevation is not finite keeps two.
  std::span<const StakeElevations> elevations;
  // The surveyed stations in road order, as <CrossSects> after the Profile; none when empty.
  std::span<const LandXmlCrossSection> crossSections;
};

std::string writeLandXml(const Alignment& alignment, std::span<const Stake> stakes,
                         const StakeOptions& stakeOptions, const LandXmlWriteOptions& options,
                         const LandXmlHeights& heights);

}  // namespace curvestake::road
