#include "road_window/tables/table_commands.h"

#include <QCoreApplication>
#include <algorithm>

#include "road_window/tables/spreadsheet_block.h"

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
  setText(QCoreApplication::translate("TypedTables", "编辑"));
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
  setText(QCoreApplication::translate("TypedTables", "插入行"));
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
  setText(QCoreApplication::translate("TypedTables", "删除行"));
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
std::vector<Row> rowsOfBlock(const std::vector<std::vector<QString>>& block, int column) {
  const int width = std::max(0, TextTableModel<Row>::kColumnCount - column);
  std::vector<Row> rows;
  rows.reserve(block.size());
  for (const std::vector<QString>& cells : block) {
    Row row;
    const int count = std::min(width, static_cast<int>(cells.size()));
    for (int c = 0; c < count; ++c) {
      row.cells[static_cast<std::size_t>(column + c)] = oneLine(cells[static_cast<std::size_t>(c)]);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

template <typename Row>
QUndoCommand* makePasteCommand(TextTableModel<Row>& model, int row, int column,
                               const std::vector<std::vector<QString>>& block) {
  const int width = std::max(0, TextTableModel<Row>::kColumnCount - column);
  if (block.empty() || width == 0 || row < 0) return nullptr;
  auto* paste = new QUndoCommand(QCoreApplication::translate("TypedTables", "粘贴"));
  const int existingRows = model.rowCount();
  const int inside = std::clamp(existingRows - row, 0, static_cast<int>(block.size()));
  for (int r = 0; r < inside; ++r) {
    const std::vector<QString>& cells = block[static_cast<std::size_t>(r)];
    const int count = std::min(width, static_cast<int>(cells.size()));
    for (int c = 0; c < count; ++c) {
      const QString text = oneLine(cells[static_cast<std::size_t>(c)]);
      const QString& old = model.rows()[static_cast<std::size_t>(row + r)]
                               .cells[static_cast<std::size_t>(column + c)];
      if (text != old) new EditCellCommand<Row>(model, row + r, column + c, text, paste);
    }
  }
  // A block that starts below the last row lands right after it, with no empty rows between.
  if (inside < static_cast<int>(block.size())) {
    const std::vector<std::vector<QString>> below(block.begin() + inside, block.end());
    new InsertRowsCommand<Row>(model, existingRows, rowsOfBlock<Row>(below, column), paste);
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
template class EditCellCommand<ElementTextRow>;
template class InsertRowsCommand<ElementTextRow>;
template class RemoveRowsCommand<ElementTextRow>;
template QUndoCommand* makePasteCommand(TextTableModel<JdRow>&, int, int,
                                        const std::vector<std::vector<QString>>&);
template QUndoCommand* makePasteCommand(TextTableModel<ProfileRow>&, int, int,
                                        const std::vector<std::vector<QString>>&);
template std::vector<JdRow> rowsOfBlock(const std::vector<std::vector<QString>>&, int);
template std::vector<ProfileRow> rowsOfBlock(const std::vector<std::vector<QString>>&, int);
template QUndoCommand* makeReplaceCommand(TextTableModel<JdRow>&, std::vector<JdRow>,
                                          const QString&);
template QUndoCommand* makeReplaceCommand(TextTableModel<ProfileRow>&, std::vector<ProfileRow>,
                                          const QString&);
template class EditCellCommand<SuperelevationTextRow>;
template class InsertRowsCommand<SuperelevationTextRow>;
template class RemoveRowsCommand<SuperelevationTextRow>;
template QUndoCommand* makePasteCommand(TextTableModel<SuperelevationTextRow>&, int, int,
                                        const std::vector<std::vector<QString>>&);
template std::vector<SuperelevationTextRow> rowsOfBlock(const std::vector<std::vector<QString>>&,
                                                        int);
template QUndoCommand* makeReplaceCommand(TextTableModel<SuperelevationTextRow>&,
                                          std::vector<SuperelevationTextRow>, const QString&);

template QUndoCommand* makePasteCommand(TextTableModel<ElementTextRow>&, int, int,
                                        const std::vector<std::vector<QString>>&);
template std::vector<ElementTextRow> rowsOfBlock(const std::vector<std::vector<QString>>&, int);
template QUndoCommand* makeReplaceCommand(TextTableModel<ElementTextRow>&,
                                          std::vector<ElementTextRow>, const QString&);

}  // namespace curvestake::roadui
