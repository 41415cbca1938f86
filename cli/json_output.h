#pragma once

#include <functional>
#include <string_view>

#include "core/curve_inputs.h"

namespace curvestake::cli {

// Computes the curve and hands one JSON object with every text of the computation, in UTF-8, to
// `write` piece by piece. The results text is written as the stakes are laid out; the table,
// which follows it, is held meanwhile once, as it is printed (UTF-8, escaped). A table of more than
// 65 536 rows is written only up to its last written row, and "table_rows_omitted" counts the empty
// rows left out; row_count is always the whole count.
void writeResultJson(const CurveInputs& inputs, const std::function<void(std::string_view)>& write);

}  // namespace curvestake::cli
