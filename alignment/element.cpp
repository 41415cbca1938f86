#include "alignment/element.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "alignment/azimuth.h"

namespace curvestake::road {

namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;

// Newton on a foot stops when its step is below this share of the element's length (at least a
// metre's worth): far below the micrometre a round trip must hold, still above the rounding of
// coordinates in the millions.
constexpr double kFootStepTolerance = 1e-13;
constexpr int kMaxFootIterations = 100;

// When a point may see several feet on one transition it is examined in this many pieces: the
// tangent turns less than π/32 along each (τ < π), so that a piece holds one foot at most for any
// point but one almost at a centre of curvature, where every foot is as near as the others.
constexpr int kSpiralPieces = 32;

double squared(double v) { return v * v; }

double distanceSquared(PlanePoint a, PlanePoint b) {
  return squared(a.x - b.x) + squared(a.y - b.y);
}

}  // namespace

Pose LineElement::poseAt(double s) const {
  return {start.x + s * std::cos(azimuth), start.y + s * std::sin(azimuth), azimuth};
}

std::optional<double> LineElement::footOf(PlanePoint point) const {
  const double s =
      (point.x - start.x) * std::cos(azimuth) + (point.y - start.y) * std::sin(azimuth);
  if (s < 0 || s > length) return std::nullopt;
  return s;
}

Pose ArcElement::poseAt(double s) const {
  const double side = turnsRight ? 1 : -1;
  const double angle = startAngle + side * s / radius;
  return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle),
          normalizedAzimuth(angle + side * kQuarterTurn)};
}

// Of the two feet on the full circle the one on the point's side of the centre is the nearer;
// the centre itself sees every point of the arc and takes the start.
std::optional<double> ArcElement::footOf(PlanePoint point) const {
  const double dx = point.x - centre.x;
  const double dy = point.y - centre.y;
  if (dx == 0 && dy == 0) return 0.0;
  const double side = turnsRight ? 1 : -1;
  const double swept = normalizedAzimuth(side * (std::atan2(dy, dx) - startAngle));
  const double s = swept * radius;
  if (s > length) return std::nullopt;
  return s;
}

namespace {

// A transition in its own frame: the origin at zero curvature, +x along the tangent there into
// the transition, +y to the side it turns to. `l` runs from the origin.
struct SpiralFrame {
  PlanePoint origin;
  double cosAzimuth, sinAzimuth;  // of +x
  double side;                    // +1 when +y points to the right of +x

  PlanePoint toPlane(PlanePoint local) const {
    const double yRight = side * local.y;
    return {origin.x + local.x * cosAzimuth - yRight * sinAzimuth,
            origin.y + local.x * sinAzimuth + yRight * cosAzimuth};
  }
  PlanePoint toLocal(PlanePoint plane) const {
    const double dx = plane.x - origin.x;
    const double dy = plane.y - origin.y;
    return {dx * cosAzimuth + dy * sinAzimuth, side * (-dx * sinAzimuth + dy * cosAzimuth)};
  }
};

SpiralFrame frameOf(const SpiralElement& spiral) {
  // Walked from its origin, an exit transition turns to the other side.
  const bool frameTurnsRight = spiral.turnsRight != spiral.isExit;
  return {spiral.origin, std::cos(spiral.originAzimuth), std::sin(spiral.originAzimuth),
          frameTurnsRight ? 1.0 : -1.0};
}

// g(l) = (C(l) − q)·t(l): negative before the foot, zero at it; and its derivative
// g'(l) = 1 + (C(l) − q)·n(l)·κ(l) with κ = l/A².
struct FootFunction {
  PlanePoint target;  // q in the frame
  double a2;

  struct Value {
    double g, slope;
  };
  Value operator()(double l) const {
    const PlanePoint c = clothoidPoint(l, a2);
    const double tau = clothoidTangentAngle(l, a2);
    const double dx = c.x - target.x;
    const double dy = c.y - target.y;
    const double ct = std::cos(tau);
    const double st = std::sin(tau);
    return {dx * ct + dy * st, 1 + (-dx * st + dy * ct) * (l / a2)};
  }
};

// The root of g in [lo, hi] where g(lo) ≤ 0 ≤ g(hi): Newton, falling back to bisection whenever
// a step would leave the bracket, so that it converges from any start.
double footInBracket(const FootFunction& g, double lo, double glo, double hi, double ghi) {
  if (glo == 0) return lo;
  if (ghi == 0) return hi;
  const double tolerance = kFootStepTolerance * std::fmax(1.0, hi);
  double l = lo + (hi - lo) * (-glo / (ghi - glo));
  for (int i = 0; i < kMaxFootIterations; ++i) {
    const auto [value, slope] = g(l);
    if (value == 0) return l;
    if (value < 0) {
      lo = l;
    } else {
      hi = l;
    }
    if (slope > 0) {
      const double step = value / slope;
      // A step this small is the answer: the next one would only chase rounding noise, and a
      // bisection taken for a step that rounds onto the bracket's end would undo it.
      if (std::fabs(step) <= tolerance) return std::clamp(l - step, lo, hi);
    }
    double next = slope > 0 ? l - value / slope : lo - 1;
    if (!(next > lo && next < hi)) next = lo + (hi - lo) / 2;
    l = next;
    if (hi - lo <= tolerance) break;
  }
  return l;
}

}  // namespace

Pose SpiralElement::poseAt(double s) const {
  const SpiralFrame frame = frameOf(*this);
  const double l = isExit ? length - s : s;
  const PlanePoint p = frame.toPlane(clothoidPoint(l, a2));
  const double tangent = originAzimuth + frame.side * clothoidTangentAngle(l, a2);
  return {p.x, p.y, normalizedAzimuth(isExit ? tangent + std::numbers::pi : tangent)};
}

namespace {

// Of a transition in its own frame: the l (m) of the nearest point including both ends, and the
// l of the nearest foot when there is one.
struct SpiralNearest {
  double nearest;
  std::optional<double> foot;
};

// Along the transition g' = 1 − h·κ with h the distance of the point on the concave side. When
// the point is nearer than the smallest radius of curvature to every point of the transition
// (|q − mid| + Ls/2 < R), g rises throughout: at most one foot, and it is the nearest point, or
// else the nearer end is. Otherwise the transition is examined piece by piece, and the nearest
// of the feet found and the two ends wins.
SpiralNearest nearestOnSpiral(const SpiralElement& spiral, PlanePoint point) {
  const double length = spiral.length;
  const double a2 = spiral.a2;
  const FootFunction g{frameOf(spiral).toLocal(point), a2};
  const double smallestRadius = a2 / length;
  const PlanePoint mid = clothoidPoint(length / 2, a2);
  const bool single = std::sqrt(distanceSquared(mid, g.target)) + length / 2 < smallestRadius;
  const int pieces = single ? 1 : kSpiralPieces;

  std::optional<double> foot;
  double footDistance = 0;
  const double g0 = g(0).g;
  double lo = 0;
  double glo = g0;
  for (int i = 1; i <= pieces; ++i) {
    const double hi = i == pieces ? length : length * i / pieces;
    const double ghi = g(hi).g;
    if (glo <= 0 && ghi >= 0) {
      const double l = footInBracket(g, lo, glo, hi, ghi);
      const double d = distanceSquared(clothoidPoint(l, a2), g.target);
      if (!foot || d < footDistance) {
        foot = l;
        footDistance = d;
      }
    }
    lo = hi;
    glo = ghi;
  }
  if (single) return {foot ? *foot : (g0 >= 0 ? 0.0 : length), foot};
  double nearest = 0;
  double nearestDistance = distanceSquared({0, 0}, g.target);
  const double endDistance = distanceSquared(clothoidPoint(length, a2), g.target);
  if (endDistance < nearestDistance) {
    nearest = length;
    nearestDistance = endDistance;
  }
  if (foot && footDistance <= nearestDistance) nearest = *foot;
  return {nearest, foot};
}

}  // namespace

std::optional<double> SpiralElement::footOf(PlanePoint point) const {
  if (!(length > 0)) return std::nullopt;
  const std::optional<double> l = nearestOnSpiral(*this, point).foot;
  if (!l) return std::nullopt;
  return isExit ? length - *l : *l;
}

double SpiralElement::nearestLocal(PlanePoint point) const {
  if (!(length > 0)) return 0;
  const double l = nearestOnSpiral(*this, point).nearest;
  return isExit ? length - l : l;
}

double LineElement::nearestLocal(PlanePoint point) const {
  const double s =
      (point.x - start.x) * std::cos(azimuth) + (point.y - start.y) * std::sin(azimuth);
  return std::clamp(s, 0.0, length);
}

// Distance to a point of the circle grows with its angle from the point's own direction, so
// outside the arc the end nearer in angle is the nearer end.
double ArcElement::nearestLocal(PlanePoint point) const {
  const double dx = point.x - centre.x;
  const double dy = point.y - centre.y;
  if (dx == 0 && dy == 0) return 0;
  const double side = turnsRight ? 1 : -1;
  const double swept = normalizedAzimuth(side * (std::atan2(dy, dx) - startAngle)) * radius;
  if (swept <= length) return swept;
  const double beyondEnd = swept - length;
  const double beforeStart = kFullTurn * radius - swept;
  return beyondEnd <= beforeStart ? length : 0;
}

ElementKind Element::kind() const {
  switch (shape.index()) {
    case 0:
      return ElementKind::Line;
    case 1:
      return ElementKind::Spiral;
    default:
      return ElementKind::Arc;
  }
}

double Element::length() const {
  return std::visit([](const auto& e) { return e.length; }, shape);
}

Pose Element::poseAt(double s) const {
  return std::visit([s](const auto& e) { return e.poseAt(s); }, shape);
}

std::optional<double> Element::footOf(PlanePoint point) const {
  return std::visit([point](const auto& e) { return e.footOf(point); }, shape);
}

double Element::nearestLocal(PlanePoint point) const {
  return std::visit([point](const auto& e) { return e.nearestLocal(point); }, shape);
}

}  // namespace curvestake::road
