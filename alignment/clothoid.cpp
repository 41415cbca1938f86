#include "alignment/clothoid.h"

#include <cmath>
#include <limits>

namespace curvestake::road {

namespace {

// The series below needs about 2τ + 20 terms before they fall under the rounding of the sum;
// this many cover τ up to 2π with room to spare and bound the loop for any argument.
constexpr int kMaxSeriesTerms = 200;

}  // namespace

double clothoidTangentAngle(double length, double a2) { return length * length / (2 * a2); }

// With τ = l²/2A² both integrals expand into one power series in τ:
//   x = l Σ_k even (−1)^(k/2)     τ^k / (k! (2k+1))
//   y = l Σ_k odd  (−1)^((k−1)/2) τ^k / (k! (2k+1))
// The magnitudes τ^k/k! grow while k < τ and fall after; from there on each of the two series
// alternates with falling terms, so the error of stopping is below the first term left out. The
// loop stops once k > τ and the last term of each series is below half an ulp of its own sum.
// For τ ≤ π (a transition's β < π) the largest term is about 5 times the sum, so cancellation
// costs at most a few ulps.
PlanePoint clothoidPoint(double length, double a2) {
  if (length == 0) return {0, 0};
  const double tau = clothoidTangentAngle(length, a2);
  constexpr double kHalfUlp = std::numeric_limits<double>::epsilon() / 2;
  double magnitude = 1;  // τ^k / k!
  double sumX = 0;
  double sumY = 0;
  bool xSettled = false;
  bool ySettled = false;
  for (int k = 0; k < kMaxSeriesTerms; ++k) {
    if (k > 0) magnitude *= tau / k;
    const double term = magnitude / (2 * k + 1);
    const bool negative = (k / 2) % 2 == 1;
    if (k % 2 == 0) {
      sumX += negative ? -term : term;
      xSettled = k > tau && term <= kHalfUlp * std::fabs(sumX);
    } else {
      sumY += negative ? -term : term;
      ySettled = k > tau && term <= kHalfUlp * std::fabs(sumY);
    }
    if (xSettled && ySettled) break;
  }
  return {length * sumX, length * sumY};
}

}  // namespace curvestake::road
