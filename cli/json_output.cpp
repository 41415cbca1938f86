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

// Output is handed on in pieces of about this many bytes, so that not even the largest series
// is ever built whole in memory.
constexpr std::size_t kPieceBytes = 1 << 16;
constexpr std::size_t kPieceUnits = 1 << 14;

void appendEscaped(std::string& out, char16_t c) {
  switch (c) {
    case u'"':
      out += "\\\"";
      return;
    case u'\\':
      out += "\\\\";
      return;
    case u'\r':
      out += "\\r";
      return;
    case u'\n':
      out += "\\n";
      return;
    case u'\t':
      out += "\\t";
      return;
    default:
      if (c < 0x20) {
        static const char* hex = "0123456789abcdef";
        out += "\\u00";
        out += hex[(c >> 4) & 0xF];
        out += hex[c & 0xF];
      } else {
        out += static_cast<char>(c);
      }
  }
}

// The characters of a JSON string, without the quotes. Only ASCII is escaped; every run of
// other characters goes to UTF-8 whole, so that a surrogate pair stays one character.
void appendJsonCharacters(std::string& out, std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] < 0x80) {
      appendEscaped(out, text[i++]);
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && text[end] >= 0x80) ++end;
    appendUtf8(out, text.substr(i, end - i));
    i = end;
  }
}

void appendJsonString(std::string& out, std::u16string_view text) {
  out += '"';
  appendJsonCharacters(out, text);
  out += '"';
}

}  // namespace

void writeResultJson(const CurveResult& result,
                     const std::function<void(std::string_view)>& write) {
  std::string out = "{\"results_text\":\"";
  forEachPiece(result.resultsText, kPieceUnits, [&](std::u16string_view piece) {
    appendJsonCharacters(out, piece);
    write(out);
    out.clear();
  });
  out += '"';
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
      if (out.size() >= kPieceBytes) {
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
