#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/compute_curve.h"

namespace curvestake::cli {

// One JSON object with every text of a computation, in UTF-8, handed to `write` piece by piece.
// A table of more than 65 536 rows is written only up to its last written row, and
// "table_rows_omitted" counts the empty rows left out; row_count is always the whole count.
void writeResultJson(const CurveResult& result, const std::function<void(std::string_view)>& write);

}  // namespace curvestake::cli
