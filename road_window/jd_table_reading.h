#pragma once

#include <QString>
#include <variant>
#include <vector>

#include "alignment/design_table.h"
#include "road_window/jd_columns.h"

// Between the typed JD table and the engine's design table.
namespace curvestake::roadui {

// Why the typed table gives no design table, or why the engine refused it: the row and column
// to mark (column -1 when the whole row is to blame) and a message naming the point and field.
struct TableProblem {
  int row = -1;
  int column = -1;
  QString message;
};

// The design table the texts describe, read as the design table files are: an empty Ls1 is 0,
// an empty Ls2 the same as Ls1, R and the transitions of the start and end points unread; X, Y
// and a JD's R must be numbers.
std::variant<road::DesignTable, TableProblem> readJdRows(const std::vector<JdRow>& rows);

// The texts of a design table, every number the shortest text that reads back to itself.
std::vector<JdRow> jdRowsOf(const road::DesignTable& table);

}  // namespace curvestake::roadui
