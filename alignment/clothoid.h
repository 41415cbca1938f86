#pragma once

// The clothoid (Euler spiral) in its own frame: the origin where the curvature is zero, +x along
// the tangent there, +y to the side the curve turns to. Lengths in metres (any one unit).
namespace curvestake::road {

struct PlanePoint {
  double x;
  double y;
};

// The point at arc length `length` (m, ≥ 0) from the origin of the clothoid with parameter
// `a2` = A² = R·Ls (m², > 0): x(l) = ∫₀ˡ cos(s²/2A²) ds, y(l) = ∫₀ˡ sin(s²/2A²) ds, to full
// double precision for tangent angles τ = l²/2A² up to 2π (a transition's β = Ls/2R is below π).
PlanePoint clothoidPoint(double length, double a2);

// The tangent angle τ = l²/2A² (radians) at arc length `length` (m).
double clothoidTangentAngle(double length, double a2);

}  // namespace curvestake::road
