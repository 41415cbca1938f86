#include "road_window/jd_table_commands.h"

#include <algorithm>

#include "road_window/jd_table_model.h"

namespace curvestake::roadui {

EditCellCommand::EditCellCommand(JdTableModel& model, int row, int column, QString text,
                                 QUndoCommand* parent)
    : QUndoCommand(parent),
      model_(model),
      row_(row),
      column_(column),
      newText_(std::move(text)),
      oldText_(
          model.rows()[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)]) {
  setText(QStringLiteral("编辑"));
}

void EditCellCommand::redo() { model_.setCellText(row_, column_, newText_); }
void EditCellCommand::undo() { model_.setCellText(row_, column_, oldText_); }

InsertRowsCommand::InsertRowsCommand(JdTableModel& model, int row, std::vector<JdRow> rows,
                                     QUndoCommand* parent)
    : QUndoCommand(parent), model_(model), row_(row), rows_(std::move(rows)) {
  setText(QStringLiteral("插入行"));
}

void InsertRowsCommand::redo() { model_.insertJdRows(row_, rows_); }
void InsertRowsCommand::undo() { model_.takeJdRows(row_, static_cast<int>(rows_.size())); }

RemoveRowsCommand::RemoveRowsCommand(JdTableModel& model, int row, int count, QUndoCommand* parent)
    : QUndoCommand(parent), model_(model), row_(row), count_(count) {
  setText(QStringLiteral("删除行"));
}

void RemoveRowsCommand::redo() { removed_ = model_.takeJdRows(row_, count_); }
void RemoveRowsCommand::undo() { model_.insertJdRows(row_, removed_); }

QUndoCommand* makePasteCommand(JdTableModel& model, int row, int column,
                               const std::vector<std::vector<QString>>& block) {
  const int width = std::max(0, kJdColumnCount - column);
  if (block.empty() || width == 0 || row < 0) return nullptr;
  auto* paste = new QUndoCommand(QStringLiteral("粘贴"));
  const int existingRows = model.rowCount();
  std::vector<JdRow> appended;
  for (std::size_t r = 0; r < block.size(); ++r) {
    const int target = row + static_cast<int>(r);
    const std::vector<QString>& cells = block[r];
    const int count = std::min(width, static_cast<int>(cells.size()));
    if (target >= existingRows) {
      JdRow added;
      for (int c = 0; c < count; ++c) {
        added.cells[static_cast<std::size_t>(column + c)] = cells[static_cast<std::size_t>(c)];
      }
      appended.push_back(std::move(added));
      continue;
    }
    for (int c = 0; c < count; ++c) {
      const QString& text = cells[static_cast<std::size_t>(c)];
      const QString& old = model.rows()[static_cast<std::size_t>(target)]
                               .cells[static_cast<std::size_t>(column + c)];
      if (text != old) new EditCellCommand(model, target, column + c, text, paste);
    }
  }
  // A block that starts below the last row lands right after it, with no empty rows between.
  if (!appended.empty()) new InsertRowsCommand(model, existingRows, std::move(appended), paste);
  if (paste->childCount() == 0) {
    delete paste;
    return nullptr;
  }
  return paste;
}

}  // namespace curvestake::roadui
