#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "alignment/element.h"
#include "alignment_files/cell_text.h"
#include "alignment_files/landxml.h"
#include "alignment_files/landxml_nodes.h"
#include "alignment_files/plane_math.h"
#include "road_text/length_text.h"
#include "road_text/number_reading.h"
#include "road_text/number_writing.h"
#include "road_text/quoted_text.h"

namespace curvestake::road {
namespace {

// Elements that meet closer than this (m) are joined: LandXML writers round coordinates to
// 3..9 decimals, and the engine takes tangents that overlap by less than a millimetre as
// touching.
constexpr double kJoinTolerance = 1e-3;
// A change of direction (radians) between elements that is still a join, on top of what the
// rounding of the points allows (kJoinTolerance over the shorter element): about 20″, far
// below any designed angle point.
constexpr double kKinkTolerance = 1e-4;
// Radii of a spiral's end and the arc it meets that are one radius, relative.
constexpr double kRadiusTolerance = 1e-6;

constexpr double kPi = std::numbers::pi;

enum class Kind { Line, Spiral, Curve };

struct Piece {
  Kind kind;
  int index;  // 1-based, in file order
  int line;   // of the file
  std::string name;
  std::string startName, endName;  // the points' own names, when given
  PlanePoint start{}, end{};
  double startAzimuth = 0, endAzimuth = 0;  // radians
  double length = 0;                        // m
  double radius = 0;                        // m; the finite end of a spiral, 0 for a line
  double turning = 0;                       // radians, ≥ 0, the change of direction
  int turn = 0;                             // +1 clockwise (right), −1 counter-clockwise (left)
  bool entry = false;                       // a spiral whose curvature grows along it
  // The radii at both ends (m, +∞ at a straight end), as an element table gives them.
  double radiusStart = std::numeric_limits<double>::infinity();
  double radiusEnd = std::numeric_limits<double>::infinity();
  bool incomplete = false;  // a spiral between two finite radii
};

using landxml::child;
using landxml::Failure;
using landxml::localName;

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  int lineOf(const pugi::xml_node& node) const {
    return landxml::lineAtOffset(bytes_, node.offset_debug());
  }

  [[noreturn]] void fail(const pugi::xml_node& node, const std::string& what) const {
    landxml::failAt(bytes_, node, what);
  }

  [[noreturn]] void failElement(const Piece& piece, const pugi::xml_node& node,
                                const std::string& what) const {
    fail(node, "element " + std::to_string(piece.index) + " (" + std::string(localName(node)) +
                   "): " + what);
  }

  void collectPointNames(const pugi::xml_node& root) {
    for (pugi::xml_node group : root.children()) {
      if (localName(group) != "CgPoints") continue;
      for (pugi::xml_node point : group.children())
        if (localName(point) == "CgPoint" && point.attribute("name"))
          namedPoints_[point.attribute("name").value()] = point;
    }
  }

  // "northing easting [elevation]", or the CgPoint that pntRef names.
  PlanePoint point(const Piece& piece, const pugi::xml_node& element, std::string_view which,
                   std::string* name = nullptr) const {
    pugi::xml_node node = child(element, which);
    if (!node) failElement(piece, element, "it has no <" + std::string(which) + "> point");
    if (name && node.attribute("name")) *name = landxml::nameOf(bytes_, node);
    std::string_view text = node.child_value();
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
      if (const auto ref = node.attribute("pntRef")) {
        const auto found = namedPoints_.find(ref.value());
        if (found == namedPoints_.end())
          failElement(piece, element,
                      "its point refers to a missing CgPoint " + inQuotes(ref.value()));
        text = found->second.child_value();
      }
    }
    double values[2] = {0, 0};
    int count = 0;
    std::size_t i = 0;
    while (count < 2) {
      i = text.find_first_not_of(" \t\r\n", i);
      if (i == std::string_view::npos) break;
      const auto end = std::min(text.find_first_of(" \t\r\n", i), text.size());
      const NumberReading number = readNumber(text.substr(i, end - i));
      if (number.status != NumberStatus::Number)
        failElement(
            piece, element,
            "<" + std::string(which) + "> " + inQuotes(text) + " is not \"northing easting\"");
      values[count++] = number.value;
      i = end;
    }
    if (count < 2)
      failElement(
          piece, element,
          "<" + std::string(which) + "> " + inQuotes(text) + " is not \"northing easting\"");
    return {values[0], values[1]};
  }

  // A number attribute; "INF" (any case) is infinity, as LandXML writes the radius of a
  // spiral's straight end.
  std::optional<double> number(const Piece& piece, const pugi::xml_node& element,
                               const char* attribute, bool allowInfinity = false) const {
    const auto value = element.attribute(attribute);
    if (!value) return std::nullopt;
    std::string text = value.value();
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    if (allowInfinity && (lower == "inf" || lower == "infinity"))
      return std::numeric_limits<double>::infinity();
    const NumberReading number = readNumber(text);
    if (number.status != NumberStatus::Number)
      failElement(piece, element,
                  std::string(attribute) + "=" + inQuotes(text) + " is not a number");
    return number.value;
  }

  int rotation(const Piece& piece, const pugi::xml_node& element) const {
    const std::string_view rot = element.attribute("rot").value();
    if (rot == "cw") return 1;
    if (rot == "ccw") return -1;
    failElement(piece, element, "rot must be \"cw\" or \"ccw\", not " + inQuotes(rot));
  }

  Piece readLine(Piece piece, const pugi::xml_node& node) const {
    piece.start = point(piece, node, "Start", &piece.startName);
    piece.end = point(piece, node, "End", &piece.endName);
    piece.length = plane::distance(piece.start, piece.end);
    checkLength(piece, node, piece.length);
    piece.startAzimuth = piece.endAzimuth = plane::azimuth(piece.start, piece.end);
    return piece;
  }

  Piece readCurve(Piece piece, const pugi::xml_node& node) const {
    piece.start = point(piece, node, "Start", &piece.startName);
    piece.end = point(piece, node, "End", &piece.endName);
    const PlanePoint centre = point(piece, node, "Center");
    piece.turn = rotation(piece, node);
    const double fromCentre = plane::distance(centre, piece.start);
    piece.radius = number(piece, node, "radius").value_or(fromCentre);
    if (!(piece.radius > 0)) failElement(piece, node, "its radius is not positive");
    if (std::abs(fromCentre - piece.radius) > kJoinTolerance ||
        std::abs(plane::distance(centre, piece.end) - piece.radius) > kJoinTolerance)
      failElement(piece, node, "its Start and End do not lie on its radius around its Center");
    const double startRadial = plane::azimuth(centre, piece.start);
    const double endRadial = plane::azimuth(centre, piece.end);
    double sweep = std::fmod(piece.turn * (endRadial - startRadial) + 4 * kPi, 2 * kPi);
    // A whole circle (Start on End) is never a road's arc; its length tells it from a null one.
    if (const auto length = number(piece, node, "length");
        length && sweep * piece.radius<kJoinTolerance&& * length> 2 * kJoinTolerance)
      sweep = 2 * kPi;
    piece.turning = sweep;
    piece.radiusStart = piece.radiusEnd = piece.radius;
    piece.length = sweep * piece.radius;
    checkLength(piece, node, piece.length);
    piece.startAzimuth = startRadial + piece.turn * kPi / 2;
    piece.endAzimuth = endRadial + piece.turn * kPi / 2;
    return piece;
  }

  Piece readSpiral(Piece piece, const pugi::xml_node& node) const {
    const std::string_view type = node.attribute("spiType").value();
    if (!type.empty() && type != "clothoid")
      failElement(piece, node,
                  "spiType " + inQuotes(type) + " is not read; only clothoid transitions are");
    piece.start = point(piece, node, "Start", &piece.startName);
    piece.end = point(piece, node, "End", &piece.endName);
    piece.turn = rotation(piece, node);
    const auto length = number(piece, node, "length");
    if (!length || !(*length > 0)) failElement(piece, node, "it has no positive length");
    piece.length = *length;
    auto radiusAt = [&](const char* attribute) {
      const auto r = number(piece, node, attribute, true);
      if (!r) failElement(piece, node, "it has no " + std::string(attribute));
      // Some writers put 0 for the straight end.
      return *r == 0 ? std::numeric_limits<double>::infinity() : std::abs(*r);
    };
    const double startRadius = radiusAt("radiusStart");
    const double endRadius = radiusAt("radiusEnd");
    piece.radiusStart = startRadius;
    piece.radiusEnd = endRadius;
    if (std::isinf(startRadius) && std::isinf(endRadius))
      failElement(piece, node, "both its radii are INF: a straight is a <Line>");
    if (!std::isinf(startRadius) && !std::isinf(endRadius)) {
      if (std::abs(startRadius - endRadius) <= kRadiusTolerance * startRadius)
        failElement(piece, node,
                    "both its radii are " + shortestText(startRadius) + ": an arc is a <Curve>");
      return readIncompleteSpiral(std::move(piece), node);
    }
    piece.entry = std::isinf(startRadius);
    piece.radius = piece.entry ? endRadius : startRadius;

    const PlanePoint local = clothoidPoint(piece.length, piece.radius * piece.length);
    if (std::abs(std::hypot(local.x, local.y) - plane::distance(piece.start, piece.end)) >
        kJoinTolerance)
      failElement(piece, node, "its Start and End do not fit a clothoid of its length and radius");
    const double chordAngle = std::atan2(local.y, local.x);
    const double chordAzimuth = plane::azimuth(piece.start, piece.end);
    piece.turning = clothoidTangentAngle(piece.length, piece.radius * piece.length);
    if (piece.entry) {
      piece.startAzimuth = chordAzimuth - piece.turn * chordAngle;
      piece.endAzimuth = piece.startAzimuth + piece.turn * piece.turning;
    } else {
      piece.endAzimuth = chordAzimuth + piece.turn * chordAngle;
      piece.startAzimuth = piece.endAzimuth - piece.turn * piece.turning;
    }
    return piece;
  }

  // A spiral between two finite radii, placed by its chord: the engine's element laid out from
  // the origin gives the chord's angle to the start tangent.
  Piece readIncompleteSpiral(Piece piece, const pugi::xml_node& node) const {
    piece.incomplete = true;
    const IncompleteSpiralElement local{
        {0, 0}, 0, piece.radiusStart, piece.radiusEnd, piece.length, piece.turn > 0};
    const Pose end = local.poseAt(piece.length);
    if (std::abs(std::hypot(end.x, end.y) - plane::distance(piece.start, piece.end)) >
        kJoinTolerance)
      failElement(piece, node,
                  "its Start and End do not fit a spiral of its length from radius " +
                      shortestText(piece.radiusStart) + " to " + shortestText(piece.radiusEnd));
    piece.turning = piece.length * (1 / piece.radiusStart + 1 / piece.radiusEnd) / 2;
    piece.startAzimuth = plane::azimuth(piece.start, piece.end) - std::atan2(end.y, end.x);
    piece.endAzimuth = piece.startAzimuth + piece.turn * piece.turning;
    piece.radius = std::min(piece.radiusStart, piece.radiusEnd);
    return piece;
  }

  void checkLength(const Piece& piece, const pugi::xml_node& node, double fromPoints) const {
    const auto length = number(piece, node, "length");
    if (length && std::abs(*length - fromPoints) > kJoinTolerance)
      failElement(piece, node,
                  "its length " + shortestText(*length) + " does not fit its points (" +
                      shortestText(fromPoints) + ")");
  }

  std::vector<Piece> readPieces(const pugi::xml_node& coordGeom) {
    std::vector<Piece> pieces;
    int index = 0;
    for (pugi::xml_node node : coordGeom.children()) {
      if (node.type() != pugi::node_element) continue;
      Piece piece{};
      piece.index = ++index;
      piece.line = lineOf(node);
      piece.name = landxml::nameOf(bytes_, node);
      const std::string_view name = localName(node);
      if (name == "Line") {
        piece.kind = Kind::Line;
        piece = readLine(std::move(piece), node);
        // A line shorter than a join has no direction to speak of: the elements around it meet.
        if (piece.length < kJoinTolerance) continue;
      } else if (name == "Curve") {
        piece.kind = Kind::Curve;
        piece = readCurve(std::move(piece), node);
      } else if (name == "Spiral") {
        piece.kind = Kind::Spiral;
        piece = readSpiral(std::move(piece), node);
      } else {
        fail(node, "element " + std::to_string(piece.index) + " <" + shortened(name) +
                       "> is not read; an alignment here is made of <Line>, <Spiral> and <Curve>");
      }
      pieces.push_back(std::move(piece));
      nodes_.push_back(node);
    }
    if (pieces.empty()) fail(coordGeom, "<CoordGeom> holds no elements");
    return pieces;
  }

  void checkJoins(const std::vector<Piece>& pieces) const {
    for (std::size_t i = 1; i < pieces.size(); ++i) {
      const Piece& a = pieces[i - 1];
      const Piece& b = pieces[i];
      const double gap = plane::distance(a.end, b.start);
      const std::string between =
          "between element " + std::to_string(a.index) + " and element " + std::to_string(b.index);
      if (gap > kJoinTolerance) fail(nodes_[i], "a gap of " + lengthText(gap) + " " + between);
      const double kink = std::abs(plane::angleBetween(b.startAzimuth, a.endAzimuth));
      if (kink > kKinkTolerance + kJoinTolerance / std::min(a.length, b.length))
        fail(nodes_[i], "a kink of " + fixedText(kink * 180 / kPi, 4) + "° " + between +
                            "; the elements must meet on one tangent");
    }
  }

  LandXmlAlignment toTable(const std::vector<Piece>& pieces) const;
  LandXmlAlignment toElements(const std::vector<Piece>& pieces, double startChainage) const;

 private:
  std::string_view bytes_;
  std::map<std::string, pugi::xml_node, std::less<>> namedPoints_;
  std::vector<pugi::xml_node> nodes_;  // beside the pieces, for the lines of errors
};

// A run of entry spiral, arcs of one radius and exit spiral: one JD.
struct Run {
  std::vector<std::size_t> pieces;
  bool hasArc = false;
  bool hasExit = false;
};

LandXmlAlignment Reader::toTable(const std::vector<Piece>& pieces) const {
  std::vector<Run> runs;
  Run open;
  auto close = [&] {
    if (!open.pieces.empty()) runs.push_back(open);
    open = Run{};
  };
  auto sameRadius = [](double a, double b) { return std::abs(a - b) <= kRadiusTolerance * a; };
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& p = pieces[i];
    const Piece* last = open.pieces.empty() ? nullptr : &pieces[open.pieces.back()];
    if (p.kind == Kind::Line) {
      close();
      continue;
    }
    if (p.kind == Kind::Spiral && p.entry) close();
    if (p.kind == Kind::Curve && (open.hasExit || (last && last->turn != p.turn && open.hasArc)))
      close();  // reverse curves that touch
    last = open.pieces.empty() ? nullptr : &pieces[open.pieces.back()];
    if (last) {
      const std::string join =
          "element " + std::to_string(last->index) + " and element " + std::to_string(p.index);
      if (last->turn != p.turn)
        fail(nodes_[i], join + " turn to different sides without a straight between them");
      if (!sameRadius(last->radius, p.radius))
        fail(nodes_[i], join + " meet with radii " + shortestText(last->radius) + " and " +
                            shortestText(p.radius) + "; a JD table holds one radius per curve");
    }
    open.pieces.push_back(i);
    open.hasArc = open.hasArc || p.kind == Kind::Curve;
    if (p.kind == Kind::Spiral && !p.entry) {
      open.hasExit = true;
      close();
    }
  }
  close();

  LandXmlAlignment result;
  const Piece& first = pieces.front();
  const Piece& lastPiece = pieces.back();
  result.table.points.push_back(
      {first.startName.empty() ? "QD" : first.startName, first.start.x, first.start.y, 0, 0, 0});
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const Run& run = runs[k];
    const Piece& a = pieces[run.pieces.front()];
    const Piece& b = pieces[run.pieces.back()];
    double turning = 0;
    DesignPoint jd;
    for (std::size_t i : run.pieces) {
      const Piece& p = pieces[i];
      turning += p.turning;
      // The arc's radius as written; a spiral's comes from its A² and may differ in the last bit.
      if (p.kind == Kind::Curve || jd.radius == 0) jd.radius = p.radius;
      if (p.kind == Kind::Spiral) (p.entry ? jd.lsIn : jd.lsOut) = p.length;
      if (jd.name.empty()) jd.name = p.name;
    }
    if (jd.name.empty()) jd.name = "JD" + std::to_string(k + 1);
    const auto where = plane::intersection(a.start, a.startAzimuth, b.end, b.endAzimuth);
    const std::string curve = "the curve from element " + std::to_string(a.index) + " to element " +
                              std::to_string(b.index);
    if (turning >= kPi)
      fail(nodes_[run.pieces.front()], curve + " turns through " +
                                           shortestText(turning * 180 / kPi) +
                                           "°; a JD describes a turn of less than 180°");
    if (!where) fail(nodes_[run.pieces.front()], curve + " does not turn");
    jd.x = where->x;
    jd.y = where->y;
    result.table.points.push_back(std::move(jd));
  }
  result.table.points.push_back({lastPiece.endName.empty() ? "ZD" : lastPiece.endName,
                                 lastPiece.end.x, lastPiece.end.y, 0, 0, 0});
  return result;
}

// Whether the pieces are an element road rather than JD curves: a spiral between two radii, or an
// arc running straight into an arc of another radius (a compound curve).
bool isElementRoad(const std::vector<Piece>& pieces) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].incomplete) return true;
    if (i > 0 && pieces[i].kind == Kind::Curve && pieces[i - 1].kind == Kind::Curve &&
        std::abs(pieces[i].radius - pieces[i - 1].radius) > kRadiusTolerance * pieces[i].radius)
      return true;
  }
  return false;
}

// The first element's start gives the road's start; every later one's start point is a check
// (element_table.h), so that the road laid out from the first does not drift from the file's
// points.
LandXmlAlignment Reader::toElements(const std::vector<Piece>& pieces, double startChainage) const {
  LandXmlAlignment result;
  ElementTable table;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& p = pieces[i];
    ElementRow row;
    row.name = p.name;
    row.x = p.start.x;
    row.y = p.start.y;
    if (i == 0) {
      row.chainage = startChainage;
      row.azimuth = std::fmod(p.startAzimuth + 4 * kPi, 2 * kPi);
    }
    row.length = p.length;
    row.radiusStart = p.radiusStart;
    row.radiusEnd = p.radiusEnd;
    if (p.kind != Kind::Line) row.turn = p.turn > 0 ? Turn::Right : Turn::Left;
    table.rows.push_back(std::move(row));
  }
  const auto built = Alignment::build(table);
  if (const auto* error = std::get_if<ElementTableError>(&built)) {
    const std::string& name = table.rows[error->row].name;
    const std::string prefix =
        "row " + std::to_string(error->row + 1) + (name.empty() ? "" : " (" + name + ")") + ": ";
    const std::string what =
        error->message.starts_with(prefix) ? error->message.substr(prefix.size()) : error->message;
    failElement(pieces[error->row], nodes_[error->row], what);
  }
  result.startChainage = startChainage;
  result.elements = std::move(table);
  return result;
}

ReadResult<LandXmlAlignment> read(std::string_view bytes) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed =
      document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
  Reader reader(bytes);
  if (!parsed) {
    const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, parsed.offset));
    const auto before = bytes.substr(0, std::min(offset, bytes.size()));
    const int line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    return ReadError{
        "line " + std::to_string(line) + ": not well-formed XML (" + parsed.description() + ")",
        line, 0, ReadProblem::NotXml};
  }
  const pugi::xml_node root = document.document_element();
  if (localName(root) != "LandXML")
    return fileRefusal(
        "this is XML but not LandXML (its root element is <" + shortened(localName(root)) + ">)",
        reader.lineOf(root), ReadProblem::NotLandXml, std::string(localName(root)));
  reader.collectPointNames(root);
  pugi::xml_node alignment;
  for (pugi::xml_node group : root.children())
    if (localName(group) == "Alignments" && (alignment = child(group, "Alignment"))) break;
  if (!alignment) return ReadError{"the file holds no <Alignment>", 0, 0, ReadProblem::NoAlignment};
  if (child(alignment, "StaEquation"))
    reader.fail(child(alignment, "StaEquation"),
                "station equations (chainage breaks) are not read; one continuous chainage is");
  const pugi::xml_node coordGeom = child(alignment, "CoordGeom");
  if (!coordGeom) reader.fail(alignment, "the <Alignment> has no <CoordGeom>");

  const std::vector<Piece> pieces = reader.readPieces(coordGeom);
  reader.checkJoins(pieces);
  double startChainage = 0;
  if (alignment.attribute("staStart")) {
    const NumberReading start = readNumber(alignment.attribute("staStart").value());
    if (start.status != NumberStatus::Number)
      reader.fail(alignment, "staStart " + inQuotes(alignment.attribute("staStart").value()) +
                                 " is not a number");
    startChainage = start.value;
  }
  LandXmlAlignment result =
      isElementRoad(pieces) ? reader.toElements(pieces, startChainage) : reader.toTable(pieces);
  result.name = alignment.attribute("name").value();
  result.startChainage = startChainage;
  return result;
}

}  // namespace

ReadResult<LandXmlAlignment> readLandXml(std::string_view fileBytes) {
  try {
    return read(fileBytes);
  } catch (const Failure& failure) {
    return failure.error;
  } catch (const std::exception& e) {
    return ReadError{std::string("the LandXML file could not be read: ") + e.what(), 0, 0,
                     ReadProblem::Unreadable};
  }
}

}  // namespace curvestake::road
