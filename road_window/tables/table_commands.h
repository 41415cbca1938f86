#pragma once

#include <QUndoCommand>
#include <vector>

#include "road_window/tables/text_table_model.h"

namespace curvestake::roadui {

// Every change to a typed table is one of these on the window's undo stack. Each keeps what it
// needs to go back, so undo restores the table exactly, typed texts included.

template <typename Row>
class EditCellCommand : public QUndoCommand {
 public:
  EditCellCommand(TextTableModel<Row>& model, int row, int column, QString text,
                  QUndoCommand* parent = nullptr);
  void redo() override;
  void undo() override;

 private:
  TextTableModel<Row>& model_;
  int row_;
  int column_;
  QString newText_;
  QString oldText_;
};

template <typename Row>
class InsertRowsCommand : public QUndoCommand {
 public:
  InsertRowsCommand(TextTableModel<Row>& model, int row, std::vector<Row> rows,
                    QUndoCommand* parent = nullptr);
  void redo() override;
  void undo() override;

 private:
  TextTableModel<Row>& model_;
  int row_;
  std::vector<Row> rows_;
};

template <typename Row>
class RemoveRowsCommand : public QUndoCommand {
 public:
  RemoveRowsCommand(TextTableModel<Row>& model, int row, int count, QUndoCommand* parent = nullptr);
  void redo() override;
  void undo() override;

 private:
  TextTableModel<Row>& model_;
  int row_;
  int count_;
  std::vector<Row> removed_;
};

// A block of cells pasted with its top-left cell at (row, column): cells inside the table are
// overwritten, rows beyond its end are appended, columns beyond its right edge are dropped, and
// each cell keeps one line (see oneLine). Returns nullptr when the block holds no cell to paste.
template <typename Row>
QUndoCommand* makePasteCommand(TextTableModel<Row>& model, int row, int column,
                               const std::vector<std::vector<QString>>& block);

// The rows a block makes when its first column lands in `column`: each cell one line, the columns
// beyond the table's right edge dropped.
template <typename Row>
std::vector<Row> rowsOfBlock(const std::vector<std::vector<QString>>& block, int column = 0);

// The whole table replaced by `rows` (a file opened into it), as one step to undo.
template <typename Row>
QUndoCommand* makeReplaceCommand(TextTableModel<Row>& model, std::vector<Row> rows,
                                 const QString& text);

extern template class EditCellCommand<JdRow>;
extern template class EditCellCommand<ProfileRow>;
extern template class InsertRowsCommand<JdRow>;
extern template class InsertRowsCommand<ProfileRow>;
extern template class RemoveRowsCommand<JdRow>;
extern template class RemoveRowsCommand<ProfileRow>;
extern template class EditCellCommand<SuperelevationTextRow>;
extern template class InsertRowsCommand<SuperelevationTextRow>;
extern template class RemoveRowsCommand<SuperelevationTextRow>;
extern template class EditCellCommand<ElementTextRow>;
extern template class InsertRowsCommand<ElementTextRow>;
extern template class RemoveRowsCommand<ElementTextRow>;

}  // namespace curvestake::roadui
