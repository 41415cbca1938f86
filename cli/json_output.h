#pragma once

#include <string>

#include "core/compute_curve.h"

namespace curvestake::cli {

// One JSON object with every text of a computation, in UTF-8.
std::string resultJson(const CurveResult& result);

}  // namespace curvestake::cli
