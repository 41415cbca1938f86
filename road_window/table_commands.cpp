#include "road_window/table_commands.h"

#include <algorithm>

namespace curvestake::roadui {

template <typename Row>
EditCellCommand<Row>::EditCellCommand(TextTableModel<Row>& model, int row, int column, QString text,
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

template <typename Row>
void EditCellCommand<Row>::redo() {
  model_.setCellText(row_, column_, newText_);
}

template <typename Row>
void EditCellCommand<Row>::undo() {
  model_.setCellText(row_, column_, oldText_);
}

template <typename Row>
InsertRowsCommand<Row>::InsertRowsCommand(TextTableModel<Row>& model, int row,
                                          std::vector<Row> rows, QUndoCommand* parent)
    : QUndoCommand(parent), model_(model), row_(row), rows_(std::move(rows)) {
  setText(QStringLiteral("插入行"));
}

template <typename Row>
void InsertRowsCommand<Row>::redo() {
  model_.insertTextRows(row_, rows_);
}

template <typename Row>
void InsertRowsCommand<Row>::undo() {
  model_.takeTextRows(row_, static_cast<int>(rows_.size()));
}

template <typename Row>
RemoveRowsCommand<Row>::RemoveRowsCommand(TextTableModel<Row>& model, int row, int count,
                                          QUndoCommand* parent)
    : QUndoCommand(parent), model_(model), row_(row), count_(count) {
  setText(QStringLiteral("删除行"));
}

template <typename Row>
void RemoveRowsCommand<Row>::redo() {
  removed_ = model_.takeTextRows(row_, count_);
}

template <typename Row>
void RemoveRowsCommand<Row>::undo() {
  model_.insertTextRows(row_, removed_);
}

template <typename Row>
QUndoCommand* makePasteCommand(TextTableModel<Row>& model, int row, int column,
                               const std::vector<std::vector<QString>>& block) {
  const int width = std::max(0, TextTableModel<Row>::kColumnCount - column);
  if (block.empty() || width == 0 || row < 0) return nullptr;
  auto* paste = new QUndoCommand(QStringLiteral("粘贴"));
  const int existingRows = model.rowCount();
  std::vector<Row> appended;
  for (std::size_t r = 0; r < block.size(); ++r) {
    const int target = row + static_cast<int>(r);
    const std::vector<QString>& cells = block[r];
    const int count = std::min(width, static_cast<int>(cells.size()));
    if (target >= existingRows) {
      Row added;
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
      if (text != old) new EditCellCommand<Row>(model, target, column + c, text, paste);
    }
  }
  // A block that starts below the last row lands right after it, with no empty rows between.
  if (!appended.empty()) {
    new InsertRowsCommand<Row>(model, existingRows, std::move(appended), paste);
  }
  if (paste->childCount() == 0) {
    delete paste;
    return nullptr;
  }
  return paste;
}

template <typename Row>
QUndoCommand* makeReplaceCommand(TextTableModel<Row>& model, std::vector<Row> rows,
                                 const QString& text) {
  auto* replace = new QUndoCommand(text);
  if (model.rowCount() > 0) new RemoveRowsCommand<Row>(model, 0, model.rowCount(), replace);
  if (!rows.empty()) new InsertRowsCommand<Row>(model, 0, std::move(rows), replace);
  return replace;
}

template class EditCellCommand<JdRow>;
template class EditCellCommand<ProfileRow>;
template class InsertRowsCommand<JdRow>;
template class InsertRowsCommand<ProfileRow>;
template class RemoveRowsCommand<JdRow>;
template class RemoveRowsCommand<ProfileRow>;
template QUndoCommand* makePasteCommand(TextTableModel<JdRow>&, int, int,
                                        const std::vector<std::vector<QString>>&);
template QUndoCommand* makePasteCommand(TextTableModel<ProfileRow>&, int, int,
                                        const std::vector<std::vector<QString>>&);
template QUndoCommand* makeReplaceCommand(TextTableModel<ProfileRow>&, std::vector<ProfileRow>,
                                          const QString&);

}  // namespace curvestake::roadui
