#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "alignment/design_table.h"
#include "alignment/element.h"
#include "alignment/element_table.h"
#include "alignment/plane_point.h"
#include "alignment/turn.h"

// A horizontal alignment: straights, circular arcs and spirals in one continuous chainage, built
// either from a design table of JDs by the JD (intersection point) method or from an element
// table; once built, nothing asks which. X northing, Y easting, lengths in metres, angles and
// azimuths in radians (azimuths clockwise from +X in [0, 2π)), offsets positive to the RIGHT of
// the direction of increasing chainage.
namespace curvestake::road {

struct MainPoint {
  // What meets there: "ZH","HY","QZ","YH","HZ" with transitions, "ZY","QZ","YZ" without; on an
  // element road every element boundary, named as element_method.h says.
  std::string code;
  double chainage;  // m
  double x;
  double y;
  std::string name = {};  // the stake's name: the code and its JD or element ("HY JD3")
};

// One per JD, in table order.
struct CurveElements {
  std::string name;
  Turn turn;
  double deflection;   // α ≥ 0, radians; `turn` gives its side
  double radius;       // R, m
  double lsIn;         // Ls1, m
  double lsOut;        // Ls2, m
  double tIn;          // T1, m: ZH (ZY) to JD
  double tOut;         // T2, m: JD to HZ (YZ)
  double curveLength;  // L, m
  double external;     // E, m: JD to the arc
  double difference;   // D = T1 + T2 − L, m
  // The transition's shift p (m), its tangent length q (m) and its angle β = Ls/2R (radians),
  // entry and exit side; all 0 for a side without a transition.
  double pIn = 0, qIn = 0, betaIn = 0;
  double pOut = 0, qOut = 0, betaOut = 0;
  std::vector<MainPoint> mainPoints;  // in chainage order; empty for a JD with no deflection
};

// What a design table is refused for, so that each front end can say it in its own words.
enum class BuildProblem {
  TooFewPoints,            // no points, or a start point without an end point
  StartChainageNotFinite,  // the start chainage is not a finite number
  NotFinite,               // the value of `field` is not a finite number
  NegativeTransition,      // `field` (ls_in or ls_out) is negative
  TooLarge,                // the leg to this point, or this JD's curve, overflows
  RepeatedPoint,           // the point lies on the one before it (`otherRow`)
  TurnsBack,               // the line turns back on itself: a deflection of 180°
  NoRadius,                // the line turns but the radius is not above 0
  TransitionsTooLong,      // the transitions turn further than the deflection (β1 + β2 > α)
  InsideCurve,             // the start or end point lies inside the curve of `otherRow`
  TangentsOverlap,         // the JD's tangent overlaps that of `otherRow`
};

// Why a design table gives no alignment.
struct BuildError {
  std::size_t row;        // index into DesignTable::points
  std::string pointName;  // as in the table
  std::string field;      // "x","y","radius","ls_in","ls_out" or "" for the geometry
  std::string message;    // English, names the point
  BuildProblem problem;
  std::size_t otherRow;  // the other point the problem names (see BuildProblem), else `row`
  double overlap;        // m, by how much for InsideCurve and TangentsOverlap, else 0
};

enum class LocateStatus { On, Before, After };

struct Location {
  double chainage;  // m; before the start / past the end along the extended first/last tangent
  double offset;    // m, positive to the right
  LocateStatus status;
};

class Alignment {
 public:
  // Never throws for bad input: every refusal is a BuildError naming the point.
  static std::variant<Alignment, BuildError> build(const DesignTable& table,
                                                   double startChainage = 0 /*m*/);
  // The road of an element table, starting at its first row's chainage or at `startChainage`
  // (m) when given; the chainages the table gives on later rows are checked relative to its
  // first row's. Never throws for bad input: every refusal is an ElementTableError.
  static std::variant<Alignment, ElementTableError> build(
      const ElementTable& table, std::optional<double> startChainage = std::nullopt);

  double startChainage() const;  // m
  double endChainage() const;    // m
  // One per JD of a JD road; empty on an element road.
  const std::vector<CurveElements>& curves() const;
  // In chainage order, without elements of zero length; each knows its start chainage.
  std::span<const Element> elements() const;
  // Every main point in chainage order: a JD road's curves' main points, an element road's
  // element boundaries (not its start and end).
  std::span<const MainPoint> mainPoints() const;

  // The centre line at `chainage` (m); before the start / past the end along the tangent
  // extended from the first / last point.
  Pose poseAt(double chainage) const;
  // The point `offset` (m, positive to the right) square off the centre line at `chainage`.
  PlanePoint pointAt(double chainage, double offset) const;
  // The element at `chainage`: at a boundary the one that starts there, at the end the last one;
  // Line outside the alignment.
  ElementKind kindAt(double chainage) const;
  // The chainage and offset of the nearest foot of the perpendicular from (x, y); NaN for both
  // when x or y is not finite.
  Location locate(double x, double y) const;

 private:
  struct Box {
    double minX, minY, maxX, maxY;
  };
  // cos and sin of a straight's azimuth, or of an end tangent's, worked out once for every point
  // the inverse places; zero for a curved element.
  struct Direction {
    double cos = 0, sin = 0;
  };
  struct BoxNode {
    double minX, minY, maxX, maxY;
    std::size_t first, last;  // the elements [first, last) below this node
    std::size_t left, right;  // child nodes; 0 for a leaf (node 0 is the root)
  };

  Alignment() = default;
  Alignment(double startChainage, double endChainage, std::vector<Element> elements,
            std::vector<MainPoint> mainPoints, std::vector<CurveElements> curves);
  std::size_t elementIndexAt(double chainage) const;
  void buildIndex();

  double startChainage_ = 0;
  double endChainage_ = 0;
  std::vector<CurveElements> curves_;
  std::vector<Element> elements_;
  std::vector<MainPoint> mainPoints_;
  std::vector<Box> elementBoxes_;          // one per element
  std::vector<Direction> lineDirections_;  // one per element
  std::vector<BoxNode> index_;
  Pose startPose_{0, 0, 0};
  Pose endPose_{0, 0, 0};
  Direction startDirection_, endDirection_;
};

struct StakeOptions {
  double interval = 20;    // m between whole stations; no whole stations when not > 0
  double leftOffset = 0;   // m, ≥ 0: the distance of the left stake to the LEFT
  double rightOffset = 0;  // m, ≥ 0: the distance of the right stake to the right
};

struct Stake {
  std::string name;  // "K0+020", "ZH JD3" (see MainPoint::name), "QD" (start), "ZD" (end)
  double chainage;   // m
  double x, y;       // centre line
  double azimuth;    // tangent, radians [0, 2π)
  double leftX, leftY, rightX, rightY;
  ElementKind element;  // at a boundary the element that starts there; at the end the last one
  bool isMainPoint;     // the start, the end and every curve main point
};

// Stakes closer than this (m) are one stake: half the millimetre that stake lists print.
inline constexpr double kStakeCoincidence = 0.5e-3;

}  // namespace curvestake::road
