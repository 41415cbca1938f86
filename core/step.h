#pragma once

#include <cmath>
#include <optional>
#include <type_traits>
#include <utility>

// The compute command's failure rule, in one place: a step that divides by zero (0 ÷ 0
// included), overflows a double or converts to an integer out of range is skipped, and its
// target keeps the value it had. (A table row that does not exist is not written either:
// StakeTable::setRow refuses it.)
//
// Every step of the computation is written as `step(target, [&] { return …; })` or, when it
// has no single target, `step([&] { … })`. Inside, arithmetic that can fail goes through
// `Checked` or `require`, which throw StepFailed; `step` catches it and leaves the target
// alone. All inputs are finite (a field that overflows reads as 0), so a result that is not
// finite can only come from an overflow: `step` refuses to store one.
//
// StepFailed never leaves core/: a function that can throw it says so in its header and is
// called only inside a step; the functions the window and the command line call (computeCurve,
// readCurveInputs, the range check) run every fallible operation inside their own steps.
namespace curvestake {

struct StepFailed {};

// A double whose arithmetic fails the enclosing step instead of giving ±inf or NaN. It exists
// mainly for division: atan(x ÷ 0) would otherwise hide the failure behind a finite π/2.
class Checked {
 public:
  constexpr Checked(double v) : value_(v) {}  // implicit, so that formulas read as written
  constexpr double value() const { return value_; }
  explicit constexpr operator double() const { return value_; }

  friend Checked operator+(Checked a, Checked b) { return finite(a.value_ + b.value_); }
  friend Checked operator-(Checked a, Checked b) { return finite(a.value_ - b.value_); }
  friend Checked operator*(Checked a, Checked b) { return finite(a.value_ * b.value_); }
  friend Checked operator/(Checked a, Checked b) {
    if (b.value_ == 0.0) throw StepFailed{};
    return finite(a.value_ / b.value_);
  }
  friend Checked operator-(Checked a) { return Checked(-a.value_); }

  friend Checked sqrt(Checked a) { return finite(std::sqrt(a.value_)); }
  friend Checked atan(Checked a) { return Checked(std::atan(a.value_)); }
  friend Checked cos(Checked a) { return finite(std::cos(a.value_)); }
  friend Checked sin(Checked a) { return finite(std::sin(a.value_)); }

  static Checked finite(double v) {
    if (!std::isfinite(v)) throw StepFailed{};
    return Checked(v);
  }

 private:
  double value_;
};

// The value of an optional that a step needs; an empty one (a conversion out of range) fails it.
template <typename T>
T require(const std::optional<T>& v) {
  if (!v) throw StepFailed{};
  return *v;
}

// Runs one step: stores what `compute` returns in `target`, or leaves `target` unchanged when
// the step fails. Returns whether the step succeeded.
template <typename Target, typename Compute>
bool step(Target& target, Compute&& compute) {
  try {
    auto result = static_cast<Target>(std::forward<Compute>(compute)());
    if constexpr (std::is_floating_point_v<Target>) {
      if (!std::isfinite(result)) return false;
    }
    target = std::move(result);
    return true;
  } catch (const StepFailed&) {
    return false;
  }
}

// Runs a step without a single target (laying out a line).
template <typename Action>
bool step(Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const StepFailed&) {
    return false;
  }
}

}  // namespace curvestake
