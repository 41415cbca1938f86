#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/compute_curve.h"

namespace curvestake::cli {

// One JSON object with every text of a computation, in UTF-8, handed to `write` piece by piece.
void writeResultJson(const CurveResult& result, const std::function<void(std::string_view)>& write);

}  // namespace curvestake::cli
