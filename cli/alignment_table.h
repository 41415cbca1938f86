#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Column-aligned text tables for the report. The rows are formatted twice, once to measure the
// columns and once to write them, so that a table of 200 000 rows never sits in memory whole.
namespace curvestake::cli {

struct TableColumn {
  std::string heading;
  bool alignLeft = false;  // names left, numbers right
};

// Fills `cells` (one text per column) for row `row`.
using RowCells = std::function<void(std::size_t row, std::vector<std::string>& cells)>;
using Writer = std::function<void(std::string_view)>;

// The headings, then `rowCount` rows, columns two blanks apart, each line ending in "\n".
void writeTable(const std::vector<TableColumn>& columns, std::size_t rowCount,
                const RowCells& rowCells, const Writer& write);

}  // namespace curvestake::cli
