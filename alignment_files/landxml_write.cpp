#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "alignment_files/cell_text.h"
#include "alignment_files/landxml.h"
#include "alignment_files/plane_math.h"
#include "alignment_files/stake_points.h"
#include "road_text/number_reading.h"
#include "road_text/number_writing.h"
#include "road_text/quoted_text.h"

namespace curvestake::road {
namespace {

constexpr const char* kNamespace = "http://www.landxml.org/schema/LandXML-1.2";

std::string pointText(double x, double y) { return shortestText(x) + " " + shortestText(y); }

// A name as the file holds it: without control characters, which XML cannot hold (most of
// them) or readers take for layout (tab, line breaks). The readers refuse them; this keeps a
// name typed elsewhere (a window's cell, a file name) from making a file no reader opens.
void setName(pugi::xml_node node, const char* attribute, std::string_view name) {
  node.append_attribute(attribute).set_value(withoutControlCharacters(name).c_str());
}

void addPoint(pugi::xml_node parent, const char* name, PlanePoint p) {
  parent.append_child(name).text().set(pointText(p.x, p.y).c_str());
}

void setNumber(pugi::xml_node node, const char* name, double value) {
  node.append_attribute(name).set_value(shortestText(value).c_str());
}

// The name of the JD whose curve (from its first to its last main point) holds `chainage`.
std::string jdAt(const Alignment& alignment, double chainage) {
  for (const CurveElements& curve : alignment.curves()) {
    if (curve.mainPoints.empty()) continue;
    if (chainage >= curve.mainPoints.front().chainage - kStakeCoincidence &&
        chainage <= curve.mainPoints.back().chainage + kStakeCoincidence)
      return curve.name;
  }
  return {};
}

void addElement(pugi::xml_node geometry, const Alignment& alignment, const Element& element) {
  const double length = element.length();
  const Pose start = element.poseAt(0);
  const Pose end = element.poseAt(length);
  const PlanePoint startPoint{start.x, start.y};
  const PlanePoint endPoint{end.x, end.y};
  pugi::xml_node node;
  if (std::holds_alternative<LineElement>(element.shape)) {
    node = geometry.append_child("Line");
  } else if (const auto* spiral = std::get_if<SpiralElement>(&element.shape)) {
    node = geometry.append_child("Spiral");
    const std::string radius = shortestText(spiral->a2 / spiral->length);
    node.append_attribute("radiusStart").set_value(spiral->isExit ? radius.c_str() : "INF");
    node.append_attribute("radiusEnd").set_value(spiral->isExit ? "INF" : radius.c_str());
    node.append_attribute("rot").set_value(spiral->turnsRight ? "cw" : "ccw");
    node.append_attribute("spiType").set_value("clothoid");
  } else if (const auto* partial = std::get_if<IncompleteSpiralElement>(&element.shape)) {
    node = geometry.append_child("Spiral");
    setNumber(node, "radiusStart", partial->startRadius);
    setNumber(node, "radiusEnd", partial->endRadius);
    node.append_attribute("rot").set_value(partial->turnsRight ? "cw" : "ccw");
    node.append_attribute("spiType").set_value("clothoid");
  } else {
    const auto& arc = std::get<ArcElement>(element.shape);
    node = geometry.append_child("Curve");
    setNumber(node, "radius", arc.radius);
    node.append_attribute("rot").set_value(arc.turnsRight ? "cw" : "ccw");
    node.append_attribute("crvType").set_value("arc");
  }
  setNumber(node, "length", length);
  setNumber(node, "staStart", element.startChainage);
  // An element road's elements keep their own names; a JD road's curves carry their JD's.
  const std::string name = alignment.curves().empty() ? element.name
                           : element.kind() != ElementKind::Line
                               ? jdAt(alignment, element.startChainage + length / 2)
                               : std::string();
  if (!name.empty())
    node.prepend_attribute("name").set_value(withoutControlCharacters(name).c_str());
  // The tangents' intersection: near a half turn it runs off to infinity, past it it lies
  // behind the element; neither tells a reader anything.
  constexpr double kLargestTurnWithPi = 3.1;  // radians, about 178°
  std::optional<PlanePoint> pi;
  if (element.kind() != ElementKind::Line &&
      std::abs(plane::angleBetween(end.azimuth, start.azimuth)) < kLargestTurnWithPi)
    pi = plane::intersection(startPoint, start.azimuth, endPoint, end.azimuth);
  // The schema's order: Start, PI, End for a spiral; Start, Center, End, PI for an arc.
  addPoint(node, "Start", startPoint);
  if (const auto* arc = std::get_if<ArcElement>(&element.shape)) {
    addPoint(node, "Center", arc->centre);
    addPoint(node, "End", endPoint);
    if (pi) addPoint(node, "PI", *pi);
  } else {
    if (pi) addPoint(node, "PI", *pi);
    addPoint(node, "End", endPoint);
  }
}

std::pair<std::string, std::string> nowUtc() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char date[40], time[40];  // room for any int the fields may hold
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday);
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", utc.tm_hour, utc.tm_min, utc.tm_sec);
  return {date, time};
}

void addProfile(pugi::xml_node road, const Profile& profile, const std::string& name) {
  pugi::xml_node profAlign = road.append_child("Profile").append_child("ProfAlign");
  setName(profAlign, "name", name);
  const auto addSpot = [&](const char* element, const ProfilePoint& point) {
    pugi::xml_node node = profAlign.append_child(element);
    node.text().set(pointText(point.chainage, point.elevation).c_str());
    return node;
  };
  addSpot("PVI", profile.points.front());
  for (const VerticalCurve& curve : profile.curves) {
    const ProfilePoint& point = profile.points[curve.row];
    if (curve.shape == CurveShape::None) {
      addSpot("PVI", point);
    } else {
      setNumber(addSpot("ParaCurve", point), "length", curve.length);
    }
  }
  addSpot("PVI", profile.points.back());
}

void addCrossSections(pugi::xml_node road, std::span<const LandXmlCrossSection> sections,
                      const std::string& name) {
  pugi::xml_node all = road.append_child("CrossSects");
  setName(all, "name", name);
  for (const LandXmlCrossSection& section : sections) {
    pugi::xml_node node = all.append_child("CrossSect");
    setNumber(node, "sta", section.station);
    setName(node, "name", section.name);
    const std::pair<const char*, std::optional<double>> quantities[] = {
        {"areaCut", section.areaCut},
        {"areaFill", section.areaFill},
        {"volumeCut", section.volumeCut},
        {"volumeFill", section.volumeFill}};
    for (const auto& [attribute, value] : quantities)
      if (value) setNumber(node, attribute, *value);
    // The schema's order: the surveyed surfaces, then the design ones.
    pugi::xml_node ground = node.append_child("CrossSectSurf");
    ground.append_attribute("name").set_value("ground");
    std::string list;
    for (const LandXmlCrossSection::Point& point : section.ground) {
      if (!list.empty()) list += ' ';
      list += pointText(point.offset, point.z);
    }
    ground.append_child("PntList2D").text().set(list.c_str());
    pugi::xml_node design = node.append_child("DesignCrossSectSurf");
    design.append_attribute("name").set_value("design");
    for (const LandXmlCrossSection::Point& point : section.design) {
      pugi::xml_node pnt = design.append_child("CrossSectPnt");
      if (!point.code.empty()) setName(pnt, "code", point.code);
      pnt.text().set(pointText(point.offset, point.z).c_str());
    }
  }
}

}  // namespace

std::string writeLandXml(const Alignment& alignment, std::span<const Stake> stakes,
                         const StakeOptions& stakeOptions, const LandXmlWriteOptions& options) {
  return writeLandXml(alignment, stakes, stakeOptions, options, LandXmlHeights{});
}

std::string writeLandXml(const Alignment& alignment, std::span<const Stake> stakes,
                         const StakeOptions& stakeOptions, const LandXmlWriteOptions& options,
                         const LandXmlHeights& heights) {
  auto [date, time] = nowUtc();
  if (!options.date.empty()) date = options.date;
  if (!options.time.empty()) time = options.time;

  pugi::xml_document document;
  pugi::xml_node root = document.append_child("LandXML");
  root.append_attribute("xmlns").set_value(kNamespace);
  root.append_attribute("version").set_value("1.2");
  root.append_attribute("date").set_value(date.c_str());
  root.append_attribute("time").set_value(time.c_str());

  pugi::xml_node metric = root.append_child("Units").append_child("Metric");
  metric.append_attribute("areaUnit").set_value("squareMeter");
  metric.append_attribute("linearUnit").set_value("meter");
  metric.append_attribute("volumeUnit").set_value("cubicMeter");
  metric.append_attribute("temperatureUnit").set_value("celsius");
  metric.append_attribute("pressureUnit").set_value("milliBars");
  metric.append_attribute("angularUnit").set_value("radians");
  metric.append_attribute("directionUnit").set_value("radians");

  pugi::xml_node road = root.append_child("Alignments").append_child("Alignment");
  setName(road, "name", options.alignmentName);
  setNumber(road, "length", alignment.endChainage() - alignment.startChainage());
  setNumber(road, "staStart", alignment.startChainage());
  pugi::xml_node geometry = road.append_child("CoordGeom");
  for (const Element& element : alignment.elements()) addElement(geometry, alignment, element);
  if (heights.profile) addProfile(road, *heights.profile, options.alignmentName);
  if (!heights.crossSections.empty())
    addCrossSections(road, heights.crossSections, options.alignmentName);

  const std::vector<StakePoint> stakeList = stakePoints(stakes, stakeOptions);
  pugi::xml_node points = stakeList.empty() ? pugi::xml_node() : root.append_child("CgPoints");
  // stakePoints gives each stake its centre, then its left and right points when they exist.
  const std::size_t pointsPerStake =
      1 + (stakeOptions.leftOffset != 0) + (stakeOptions.rightOffset != 0);
  for (std::size_t i = 0; i < stakeList.size(); ++i) {
    const StakePoint& point = stakeList[i];
    pugi::xml_node node = points.append_child("CgPoint");
    setName(node, "name", point.name);
    if (!point.code.empty()) setName(node, "code", point.code);
    std::string text = pointText(point.x, point.y);
    if (!heights.elevations.empty()) {
      const StakeElevations& stake = heights.elevations[i / pointsPerStake];
      const double z = point.side == StakeSide::Left    ? stake.leftZ
                       : point.side == StakeSide::Right ? stake.rightZ
                                                        : stake.z;
      if (std::isfinite(z)) text += " " + shortestText(z);
    }
    node.text().set(text.c_str());
  }

  std::ostringstream out;
  document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + out.str();
}

}  // namespace curvestake::road
