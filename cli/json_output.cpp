#include "cli/json_output.h"

#include <charconv>
#include <functional>
#include <string_view>

#include "cli/json_text.h"
#include "core/utf.h"

namespace curvestake::cli {
namespace {

// The rows of a worksheet: a table up to this size is written row by row, empty rows included.
constexpr std::int32_t kMostRowsWrittenInFull = 65536;

void appendJsonString(std::string& out, std::u16string_view text) {
  cli::appendJsonString(out, toUtf8(text));
}

}  // namespace

void writeResultJson(const CurveResult& result,
                     const std::function<void(std::string_view)>& write) {
  std::string out = "{\"results_text\":";
  appendJsonString(out, result.resultsText);
  out += ",\"end_chainage\":";
  appendJsonString(out, result.endChainageText);
  out += ",\"tangent_azimuth\":";
  appendJsonString(out, result.tangentAzimuthText);
  out += ",\"row_count\":" + std::to_string(result.elements.rowCount);
  out += ",\"table\":";
  std::int32_t omittedRows = 0;
  if (!result.table) {
    out += "null";
  } else {
    // The text goes out in pieces rather than being built whole in memory.
    constexpr std::size_t kPiece = 1 << 16;
    const StakeTable& table = *result.table;
    // An absurd curve gives up to 2^31 rows, all empty past the last one written: beyond what
    // a sheet can hold, those are counted instead of written.
    std::int32_t rowsWritten = table.rowCount();
    if (rowsWritten > kMostRowsWrittenInFull) {
      rowsWritten = table.filledRows();
      omittedRows = table.rowCount() - rowsWritten;
    }
    out += '[';
    for (std::int32_t row = 1; row <= rowsWritten; ++row) {
      out += row == 1 ? "[" : ",[";
      for (int column = 1; column <= kStakeColumns; ++column) {
        if (column > 1) out += ',';
        appendJsonString(out, table.cell(row, column));
      }
      out += ']';
      if (out.size() >= kPiece) {
        write(out);
        out.clear();
      }
    }
    out += ']';
  }
  if (omittedRows > 0) out += ",\"table_rows_omitted\":" + std::to_string(omittedRows);
  out += "}\n";
  write(out);
}

}  // namespace curvestake::cli
