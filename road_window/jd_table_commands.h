#pragma once

#include <QUndoCommand>
#include <vector>

#include "road_window/jd_columns.h"

namespace curvestake::roadui {

class JdTableModel;

// Every change to the JD table is one of these on the undo stack. Each keeps what it needs to go
// back, so undo restores the table exactly, typed texts included.

class EditCellCommand : public QUndoCommand {
 public:
  EditCellCommand(JdTableModel& model, int row, int column, QString text,
                  QUndoCommand* parent = nullptr);
  void redo() override;
  void undo() override;

 private:
  JdTableModel& model_;
  int row_;
  int column_;
  QString newText_;
  QString oldText_;
};

class InsertRowsCommand : public QUndoCommand {
 public:
  InsertRowsCommand(JdTableModel& model, int row, std::vector<JdRow> rows,
                    QUndoCommand* parent = nullptr);
  void redo() override;
  void undo() override;

 private:
  JdTableModel& model_;
  int row_;
  std::vector<JdRow> rows_;
};

class RemoveRowsCommand : public QUndoCommand {
 public:
  RemoveRowsCommand(JdTableModel& model, int row, int count, QUndoCommand* parent = nullptr);
  void redo() override;
  void undo() override;

 private:
  JdTableModel& model_;
  int row_;
  int count_;
  std::vector<JdRow> removed_;
};

// A block of cells pasted with its top-left cell at (row, column): cells inside the table are
// overwritten, rows beyond its end are appended, columns beyond its right edge are dropped.
// Returns nullptr when the block holds no cell to paste.
QUndoCommand* makePasteCommand(JdTableModel& model, int row, int column,
                               const std::vector<std::vector<QString>>& block);

}  // namespace curvestake::roadui
