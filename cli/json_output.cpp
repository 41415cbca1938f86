#include "cli/json_output.h"

#include <optional>
#include <string>

#include "cli/json_text.h"
#include "cli/piece_writer.h"
#include "cli/utf8_stake_line.h"
#include "core/compute_curve.h"
#include "core/stake_table.h"
#include "core/utf.h"

namespace curvestake::cli {
namespace {

// The rows of a worksheet: a table up to this size is written row by row, empty rows included.
constexpr std::int32_t kMostRowsWrittenInFull = 65536;

// `line`'s cells each escaped for a JSON string, into `out`: the form the JSON prints them in,
// both within the results text and as the table's cells.
void escapeCells(const Utf8StakeLine& line, Utf8StakeLine& out) {
  out.text.clear();
  for (int column = 1; column <= kStakeColumns; ++column) {
    appendJsonCharacters(out.text, line.cell(column));
    out.cellEnds[static_cast<std::size_t>(column - 1)] =
        static_cast<std::uint32_t>(out.text.size());
  }
}

// Writes the table's rows, whose cells are held escaped, and gives the number of empty rows
// left out.
std::int32_t appendTable(PieceWriter& writer, const Utf8StakeTable& table) {
  std::string& out = writer.out();
  // An absurd curve gives up to 2^31 rows, all empty past the last one written: beyond what a
  // sheet can hold, those are counted instead of written.
  const std::int32_t rowsWritten =
      table.rowCount() > kMostRowsWrittenInFull ? table.filledRows() : table.rowCount();
  out += '[';
  for (std::int32_t row = 1; row <= rowsWritten; ++row) {
    out += row == 1 ? "[" : ",[";
    for (int column = 1; column <= kStakeColumns; ++column) {
      if (column > 1) out += ',';
      out += '"';
      out += table.cell(row, column);
      out += '"';
    }
    out += ']';
    writer.handOnWhenFull();
  }
  out += ']';
  return table.rowCount() - rowsWritten;
}

}  // namespace

void writeResultJson(const CurveInputs& inputs,
                     const std::function<void(std::string_view)>& write) {
  const CurveSummary summary = summarizeCurve(inputs);
  const std::int32_t rowCount = summary.elements.rowCount;
  std::optional<Utf8StakeTable> table;  // each cell held as the JSON prints it, escaped
  if (rowCount >= 1) table.emplace(rowCount);

  PieceWriter writer(write);
  std::string& out = writer.out();
  out += "{\"results_text\":\"";
  appendJsonCharacters(out, toUtf8(summary.elementLines));
  const std::string lineEnd = toUtf8(kLineEnd);
  Utf8StakeLine utf8;
  Utf8StakeLine escaped;
  forEachStakeLine(inputs, summary.elements, [&](const StakeLine& line, std::int32_t tableRow) {
    convertToUtf8(line, utf8);
    escapeCells(utf8, escaped);
    out += escaped.text;
    appendJsonCharacters(out, lineEnd);
    if (table) table->setRow(tableRow, escaped);  // kNoTableRow writes nothing
    writer.handOnWhenFull();
  });
  out += '"';
  out += ",\"end_chainage\":";
  appendJsonString(out, toUtf8(summary.endChainageText));
  out += ",\"tangent_azimuth\":";
  appendJsonString(out, toUtf8(summary.tangentAzimuthText));
  out += ",\"row_count\":" + std::to_string(rowCount);
  out += ",\"table\":";
  std::int32_t omittedRows = 0;
  if (table) {
    omittedRows = appendTable(writer, *table);
  } else {
    out += "null";
  }
  if (omittedRows > 0) out += ",\"table_rows_omitted\":" + std::to_string(omittedRows);
  out += "}\n";
  writer.handOn();
}

}  // namespace curvestake::cli
