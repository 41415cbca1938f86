#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <span>

// The pieces every table the surveyor types into is made of: a row of cell texts, and a
// description of its columns.
namespace curvestake::roadui {

struct TableColumn {
  const char16_t* caption;  // header shown above the column
  const char* field;        // the engine's name of the field, so that a refusal finds its cell
  const char16_t* tooltip;
};

// The JD and profile tables run from a start point through the points between to an end point;
// the columns from `firstCurveColumn` on describe a curve at a point between and are not read on
// the first and last rows. A table of elements has no end points: every row is an element, and
// `firstCurveColumn` only says how many columns a row needs to be whole.
struct TableLayout {
  std::span<const TableColumn> columns;
  int firstCurveColumn;
  int nameColumn;         // left-aligned; -1 when every column holds numbers
  bool endPoints = true;  // the first and last rows are the start and end points
};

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
