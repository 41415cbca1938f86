#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <span>

// The pieces every table the surveyor types into is made of: a row of cell texts, and a
// description of its columns.
namespace curvestake::roadui {

// The caption and tooltip are source texts of the context "TableColumns", shown translated.
struct TableColumn {
  const char* caption;  // header shown above the column
  const char* field;    // the engine's name of the field, so that a refusal finds its cell
  const char* tooltip;
};

// The JD and profile tables run from a start point through the points between to an end point;
// the columns from `firstCurveColumn` on describe a curve at a point between and are not read on
// the first and last rows. Tables of rows alike (the cross-section's, the element table) have no
// end rows: their rows are numbered, and a block pasted on the first cell replaces the table when
// its rows give the first `firstCurveColumn` columns.
struct TableLayout {
  std::span<const TableColumn> columns;
  int firstCurveColumn;
  int nameColumn;           // left-aligned; -1 when every column holds numbers
  int chainageColumn = -1;  // shown as K-forms; -1 for none
  bool endRows = true;      // the first and last rows are the start and end points
};

// The role under which a typed table's horizontal header gives the longest text a column shows,
// for the view to fit the column to; none for a column of names, which may be cut short.
inline constexpr int kWidestShownTextRole = Qt::UserRole + 1;

// One row as typed: texts, so that whatever the surveyor types stays visible until it is
// corrected.
template <std::size_t Columns>
struct TextRow {
  std::array<QString, Columns> cells;

  bool operator==(const TextRow&) const = default;
};

// Why a typed table gives nothing to build, or why the engine refused it: the row and column to
// mark (column -1 when the whole row is to blame) and a message naming the point and field.
struct TableProblem {
  int row = -1;
  int column = -1;
  QString message;
};

// A typed text as a message quotes it: trimmed, and cut short with "…" past a few words, so that
// a refusal stays one readable line whatever was pasted into the cell.
inline QString quotedCellText(const QString& text) {
  constexpr qsizetype kMostCharacters = 24;
  const QString trimmed = text.trimmed();
  if (trimmed.size() <= kMostCharacters) return trimmed;
  return trimmed.left(kMostCharacters) + QStringLiteral("…");
}

}  // namespace curvestake::roadui
