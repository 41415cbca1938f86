#pragma once

#include <functional>
#include <string_view>

#include "core/curve_inputs.h"

namespace curvestake::cli {

// Computes the curve and hands its results text, in UTF-8, to `write` piece by piece as the
// stakes are laid out: not even the largest series is ever held whole.
void writeResultsText(const CurveInputs& inputs,
                      const std::function<void(std::string_view)>& write);

}  // namespace curvestake::cli
