#include "alignment/jd_method.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "alignment/azimuth.h"
#include "alignment/clothoid.h"
#include "road_text/length_text.h"

namespace curvestake::road {

namespace {

// Directions of two legs that differ by less than this (radians) are one straight: it is the
// rounding of atan2 on coordinates in the millions, far below any deflection a design gives.
constexpr double kStraightThroughDeflection = 1e-12;

// A leg that comes back within this (radians) of the way it came turns back on itself.
constexpr double kTurnBackTolerance = 1e-12;

// β1 + β2 may exceed α by rounding when a design leaves no arc between its transitions.
constexpr double kNoArcTolerance = 1e-12;

// A point without a name is called what its row is, as the table's rows are headed: the start
// point, JD1, JD2, …, the end point.
std::string nameOf(const DesignTable& table, std::size_t row) {
  const std::string& name = table.points[row].name;
  if (!name.empty()) return name;
  if (row == 0) return "the start point";
  if (row + 1 == table.points.size()) return "the end point";
  return "JD" + std::to_string(row);
}

BuildError errorAt(const DesignTable& table, std::size_t row, BuildProblem problem,
                   std::string field, const std::string& message) {
  return {.row = row,
          .pointName = table.points[row].name,
          .field = std::move(field),
          .message = nameOf(table, row) + ": " + message,
          .problem = problem,
          .otherRow = row,
          .overlap = 0};
}

struct Leg {
  double length;  // m
  double azimuth;
  double cosAzimuth, sinAzimuth;
};

// The end of a transition of length ls (m) on radius r (m) in its own frame and what the JD
// method takes from it: the shift p of the arc, the tangent length q and the angle β.
struct TransitionSide {
  PlanePoint end{0, 0};
  double p = 0, q = 0, beta = 0;
};

TransitionSide transitionSide(double radius, double ls) {
  TransitionSide side;
  if (ls == 0) return side;
  side.beta = ls / (2 * radius);
  side.end = clothoidPoint(ls, radius * ls);
  // R(1 − cos β) written as 2R sin²(β/2): no cancellation for the small β of gentle transitions.
  const double halfSine = std::sin(side.beta / 2);
  side.p = side.end.y - 2 * radius * halfSine * halfSine;
  side.q = side.end.x - radius * std::sin(side.beta);
  return side;
}

// One JD's curve with everything needed to place its elements.
struct JdCurve {
  bool deflects = false;
  double sideSign = 0;  // +1 right, −1 left
  TransitionSide in, out;
  double arcLength = 0;
};

std::optional<BuildError> checkNumbers(const DesignTable& table) {
  const std::size_t count = table.points.size();
  for (std::size_t row = 0; row < count; ++row) {
    const DesignPoint& point = table.points[row];
    if (!std::isfinite(point.x)) {
      return errorAt(table, row, BuildProblem::NotFinite, "x", "X is not a finite number");
    }
    if (!std::isfinite(point.y)) {
      return errorAt(table, row, BuildProblem::NotFinite, "y", "Y is not a finite number");
    }
    if (row == 0 || row + 1 == count) continue;
    if (!std::isfinite(point.radius)) {
      return errorAt(table, row, BuildProblem::NotFinite, "radius",
                     "the radius is not a finite number");
    }
    if (!std::isfinite(point.lsIn)) {
      return errorAt(table, row, BuildProblem::NotFinite, "ls_in",
                     "the entry transition length is not a finite number");
    }
    if (!std::isfinite(point.lsOut)) {
      return errorAt(table, row, BuildProblem::NotFinite, "ls_out",
                     "the exit transition length is not a finite number");
    }
    if (point.lsIn < 0) {
      return errorAt(table, row, BuildProblem::NegativeTransition, "ls_in",
                     "the entry transition length is negative");
    }
    if (point.lsOut < 0) {
      return errorAt(table, row, BuildProblem::NegativeTransition, "ls_out",
                     "the exit transition length is negative");
    }
  }
  return std::nullopt;
}

PlanePoint along(PlanePoint from, const Leg& leg, double distance) {
  return {from.x + distance * leg.cosAzimuth, from.y + distance * leg.sinAzimuth};
}

PlanePoint pointOf(const DesignPoint& point) { return {point.x, point.y}; }

// Where one JD's curve elements are placed: its three elements in order (some may have zero
// length) and the chainage of ZH.
struct PlacedCurve {
  SpiralElement entry;
  ArcElement arc;
  SpiralElement exit;
  double zh;

  PlanePoint at(double chainage) const {
    double s = chainage - zh;
    Pose pose{};
    if (s < entry.length) {
      pose = entry.poseAt(s);
    } else if ((s -= entry.length) < arc.length) {
      pose = arc.poseAt(s);
    } else {
      pose = exit.poseAt(std::fmin(s - arc.length, exit.length));
    }
    return {pose.x, pose.y};
  }
};

class Builder {
 public:
  Builder(const DesignTable& table, double startChainage)
      : table_(table), chainage_(startChainage) {}

  std::variant<JdLayout, BuildError> run() {
    const std::size_t count = table_.points.size();
    if (count < 2) {
      if (count == 0) {
        return BuildError{.row = 0,
                          .pointName = "",
                          .field = "",
                          .message = "the table needs a start and an end point",
                          .problem = BuildProblem::TooFewPoints,
                          .otherRow = 0,
                          .overlap = 0};
      }
      return errorAt(table_, 0, BuildProblem::TooFewPoints, "",
                     "the table needs an end point after the start point");
    }
    if (!std::isfinite(chainage_)) {
      return errorAt(table_, 0, BuildProblem::StartChainageNotFinite, "",
                     "the start chainage is not a finite number");
    }
    if (auto error = checkNumbers(table_)) return *error;
    if (auto error = measureLegs()) return *error;
    for (std::size_t row = 1; row + 1 < count; ++row) {
      if (auto error = computeCurve(row)) return *error;
    }
    for (std::size_t leg = 0; leg + 1 < count; ++leg) {
      if (auto error = placeLeg(leg)) return *error;
    }
    return JdLayout{std::move(curves_), std::move(elements_), chainage_};
  }

 private:
  std::optional<BuildError> measureLegs() {
    for (std::size_t i = 0; i + 1 < table_.points.size(); ++i) {
      const double dx = table_.points[i + 1].x - table_.points[i].x;
      const double dy = table_.points[i + 1].y - table_.points[i].y;
      const double length = std::hypot(dx, dy);
      if (!std::isfinite(length)) {
        return errorAt(table_, i + 1, BuildProblem::TooLarge, "",
                       "the coordinates are too large to compute with");
      }
      if (length < kSamePointDistance) {
        BuildError error = errorAt(table_, i + 1, BuildProblem::RepeatedPoint, "",
                                   "repeats the point before it (" + nameOf(table_, i) + ")");
        error.otherRow = i;
        return error;
      }
      const double azimuth = azimuthOf(dx, dy);
      legs_.push_back({length, azimuth, dx / length, dy / length});
    }
    return std::nullopt;
  }

  std::optional<BuildError> computeCurve(std::size_t row) {
    const DesignPoint& jd = table_.points[row];
    const Leg& legIn = legs_[row - 1];
    const Leg& legOut = legs_[row];
    const double turn = signedAngle(legOut.azimuth - legIn.azimuth);
    const double alpha = std::fabs(turn);
    CurveElements curve{};
    curve.name = jd.name;
    curve.radius = jd.radius;
    curve.lsIn = jd.lsIn;
    curve.lsOut = jd.lsOut;
    JdCurve placement;
    if (std::numbers::pi - alpha <= kTurnBackTolerance) {
      return errorAt(table_, row, BuildProblem::TurnsBack, "",
                     "the line turns back on itself (deflection of 180°)");
    }
    if (alpha <= kStraightThroughDeflection) {
      curve.turn = Turn::None;
      curves_.push_back(std::move(curve));
      jdCurves_.push_back(placement);
      return std::nullopt;
    }
    curve.turn = turn > 0 ? Turn::Right : Turn::Left;
    curve.deflection = alpha;
    const double r = jd.radius;
    if (!(r > 0)) {
      return errorAt(table_, row, BuildProblem::NoRadius, "radius",
                     "the radius must be greater than 0 where the line turns");
    }
    placement.deflects = true;
    placement.sideSign = turn > 0 ? 1 : -1;
    placement.in = transitionSide(r, jd.lsIn);
    placement.out = transitionSide(r, jd.lsOut);
    const double arcAngle = alpha - placement.in.beta - placement.out.beta;
    if (arcAngle < -kNoArcTolerance) {
      return errorAt(table_, row, BuildProblem::TransitionsTooLong,
                     jd.lsIn >= jd.lsOut ? "ls_in" : "ls_out",
                     "the transitions are too long for the deflection (β1 + β2 > α)");
    }
    placement.arcLength = r * std::fmax(arcAngle, 0.0);
    const TransitionSide& in = placement.in;
    const TransitionSide& out = placement.out;
    const double sinAlpha = std::sin(alpha);
    const double cosAlpha = std::cos(alpha);
    curve.pIn = in.p;
    curve.qIn = in.q;
    curve.betaIn = in.beta;
    curve.pOut = out.p;
    curve.qOut = out.q;
    curve.betaOut = out.beta;
    curve.tIn = in.q + ((r + out.p) - (r + in.p) * cosAlpha) / sinAlpha;
    curve.tOut = out.q + ((r + in.p) - (r + out.p) * cosAlpha) / sinAlpha;
    curve.curveLength = jd.lsIn + placement.arcLength + jd.lsOut;
    curve.difference = curve.tIn + curve.tOut - curve.curveLength;
    // E from the shifted centre O, which sits q1 along the incoming tangent from ZH and R + p1
    // square off it on the inside of the turn.
    const double along = curve.tIn - in.q;
    const double across = r + in.p;
    curve.external = std::hypot(along, across) - r;
    if (!std::isfinite(curve.tIn) || !std::isfinite(curve.tOut) || !std::isfinite(curve.external)) {
      return errorAt(table_, row, BuildProblem::TooLarge, "",
                     "the curve's values are too large to compute with");
    }
    curves_.push_back(std::move(curve));
    jdCurves_.push_back(placement);
    return std::nullopt;
  }

  double tangentOut(std::size_t row) const {
    if (row == 0 || row + 1 == table_.points.size()) return 0;
    return jdCurves_[row - 1].deflects ? curves_[row - 1].tOut : 0;
  }
  double tangentIn(std::size_t row) const {
    if (row == 0 || row + 1 == table_.points.size()) return 0;
    return jdCurves_[row - 1].deflects ? curves_[row - 1].tIn : 0;
  }

  std::optional<BuildError> overlapError(std::size_t leg, double overlap) const {
    const std::size_t last = table_.points.size() - 1;
    const std::string by = " by " + lengthText(overlap, 4);
    const auto naming = [overlap](BuildError error, std::size_t other) {
      error.otherRow = other;
      error.overlap = overlap;
      return error;
    };
    if (leg == 0) {
      return naming(errorAt(table_, 0, BuildProblem::InsideCurve, "",
                            "the start point lies inside the curve of " + nameOf(table_, 1) + by),
                    1);
    }
    if (leg + 1 == last) {
      return naming(
          errorAt(table_, last, BuildProblem::InsideCurve, "",
                  "the end point lies inside the curve of " + nameOf(table_, last - 1) + by),
          last - 1);
    }
    return naming(errorAt(table_, leg + 1, BuildProblem::TangentsOverlap, "",
                          "its tangent overlaps the tangent of " + nameOf(table_, leg) + by),
                  leg);
  }

  std::optional<BuildError> placeLeg(std::size_t leg) {
    const Leg& legData = legs_[leg];
    const double fromTangent = tangentOut(leg);
    const double toTangent = tangentIn(leg + 1);
    const double straight = legData.length - fromTangent - toTangent;
    if (straight < -kTouchingTolerance) return overlapError(leg, -straight);
    if (straight > 0) {
      const PlanePoint start = along(pointOf(table_.points[leg]), legData, fromTangent);
      push(LineElement{start, legData.azimuth, straight});
    }
    const std::size_t row = leg + 1;
    if (row + 1 < table_.points.size() && jdCurves_[row - 1].deflects) placeCurve(row);
    return std::nullopt;
  }

  void placeCurve(std::size_t row) {
    const JdCurve& placement = jdCurves_[row - 1];
    CurveElements& curve = curves_[row - 1];
    const Leg& legIn = legs_[row - 1];
    const Leg& legOut = legs_[row];
    const PlanePoint jd = pointOf(table_.points[row]);
    const double side = placement.sideSign;
    const bool turnsRight = side > 0;
    const double r = curve.radius;

    const PlanePoint zh = along(jd, legIn, -curve.tIn);
    const PlanePoint hz = along(jd, legOut, curve.tOut);
    const SpiralElement entry{zh, legIn.azimuth, r * curve.lsIn, curve.lsIn, turnsRight, false};
    const SpiralElement exit{hz,
                             normalizedAzimuth(legOut.azimuth + std::numbers::pi),
                             r * curve.lsOut,
                             curve.lsOut,
                             turnsRight,
                             true};
    // The shifted centre: q1 along the incoming tangent from ZH, R + p1 to the inside.
    const double across = side * (r + placement.in.p);
    const PlanePoint centre{zh.x + placement.in.q * legIn.cosAzimuth - across * legIn.sinAzimuth,
                            zh.y + placement.in.q * legIn.sinAzimuth + across * legIn.cosAzimuth};
    // At HY the tangent has turned β1; the radius to it is square to the tangent, away from O.
    const double hyTangent = legIn.azimuth + side * placement.in.beta;
    const ArcElement arc{centre, r, normalizedAzimuth(hyTangent - side * std::numbers::pi / 2),
                         placement.arcLength, turnsRight};
    const PlacedCurve placed{entry, arc, exit, chainage_};

    // A JD without a name in the table is called after its place, as stakes name it.
    const std::string jdName = curve.name.empty() ? "JD" + std::to_string(row) : curve.name;
    const double start = chainage_;
    push(entry, jdName);
    push(arc, jdName);
    push(exit, jdName);
    chainage_ = start + curve.curveLength;

    const double hy = start + curve.lsIn;
    const double yh = hy + placement.arcLength;
    const double qz = start + curve.curveLength / 2;
    const Pose hyPose = curve.lsIn > 0 ? entry.poseAt(curve.lsIn) : Pose{zh.x, zh.y, 0};
    const Pose yhPose = curve.lsOut > 0 ? exit.poseAt(0) : Pose{hz.x, hz.y, 0};
    const PlanePoint qzPoint = placed.at(qz);
    if (curve.lsIn > 0 || curve.lsOut > 0) {
      curve.mainPoints = {{"ZH", start, zh.x, zh.y},
                          {"HY", hy, hyPose.x, hyPose.y},
                          {"QZ", qz, qzPoint.x, qzPoint.y},
                          {"YH", yh, yhPose.x, yhPose.y},
                          {"HZ", chainage_, hz.x, hz.y}};
    } else {
      curve.mainPoints = {{"ZY", start, zh.x, zh.y},
                          {"QZ", qz, qzPoint.x, qzPoint.y},
                          {"YZ", chainage_, hz.x, hz.y}};
    }
    for (MainPoint& point : curve.mainPoints) point.name = point.code + " " + jdName;
  }

  template <typename Shape>
  void push(const Shape& shape, const std::string& name = {}) {
    if (!(shape.length > 0)) return;
    elements_.push_back({chainage_, shape, name});
    chainage_ += shape.length;
  }

  const DesignTable& table_;
  double chainage_;
  std::vector<Leg> legs_;
  std::vector<CurveElements> curves_;
  std::vector<JdCurve> jdCurves_;
  std::vector<Element> elements_;
};

}  // namespace

std::variant<JdLayout, BuildError> layOutByJdMethod(const DesignTable& table,
                                                    double startChainage) {
  return Builder(table, startChainage).run();
}

}  // namespace curvestake::road
