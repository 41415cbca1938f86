#include "cli/json_output.h"

#include <charconv>
#include <functional>
#include <string_view>

#include "core/utf.h"

namespace curvestake::cli {
namespace {

void appendJsonString(std::string& out, std::u16string_view text) {
  out += '"';
  for (char c : toUtf8(text)) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          static const char* hex = "0123456789abcdef";
          out += "\\u00";
          out += hex[(c >> 4) & 0xF];
          out += hex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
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
  if (!result.table) {
    out += "null";
  } else {
    // A tiny interval gives up to 2^31 rows, nearly all empty: the text goes out in pieces
    // rather than being built whole in memory.
    constexpr std::size_t kPiece = 1 << 16;
    const StakeTable& table = *result.table;
    out += '[';
    for (std::int32_t row = 1; row <= table.rowCount(); ++row) {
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
  out += "}\n";
  write(out);
}

}  // namespace curvestake::cli
