#include "cli/alignment_table.h"

#include <algorithm>

#include "cli/alignment_text.h"

namespace curvestake::cli {

namespace {

constexpr std::size_t kPieceBytes = 1 << 16;  // handed to the writer in pieces of about this

void appendPadded(std::string& line, const std::string& text, std::size_t width, bool left) {
  const std::size_t padding = width - std::min(width, displayWidth(text));
  if (!left) line.append(padding, ' ');
  line += text;
  if (left) line.append(padding, ' ');
}

void appendLine(std::string& out, const std::vector<TableColumn>& columns,
                const std::vector<std::string>& cells, const std::vector<std::size_t>& widths) {
  const std::size_t start = out.size();
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (c > 0) out += "  ";
    appendPadded(out, cells[c], widths[c], columns[c].alignLeft);
  }
  // No trailing blanks after a left-aligned last column.
  while (out.size() > start && out.back() == ' ') out.pop_back();
  out += '\n';
}

}  // namespace

void writeTable(const std::vector<TableColumn>& columns, std::size_t rowCount,
                const RowCells& rowCells, const Writer& write) {
  std::vector<std::size_t> widths(columns.size());
  std::vector<std::string> cells(columns.size());
  for (std::size_t c = 0; c < columns.size(); ++c) widths[c] = displayWidth(columns[c].heading);
  for (std::size_t row = 0; row < rowCount; ++row) {
    rowCells(row, cells);
    for (std::size_t c = 0; c < columns.size(); ++c) {
      widths[c] = std::max(widths[c], displayWidth(cells[c]));
    }
  }

  std::string out;
  for (std::size_t c = 0; c < columns.size(); ++c) cells[c] = columns[c].heading;
  appendLine(out, columns, cells, widths);
  for (std::size_t row = 0; row < rowCount; ++row) {
    rowCells(row, cells);
    appendLine(out, columns, cells, widths);
    if (out.size() >= kPieceBytes) {
      write(out);
      out.clear();
    }
  }
  write(out);
}

}  // namespace curvestake::cli
