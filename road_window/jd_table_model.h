#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "road_window/jd_columns.h"

class QUndoStack;

namespace curvestake::roadui {

// The JD table as the surveyor typed it: the start point first, the JDs, the end point last.
// Edits from a view become commands on the undo stack; the commands change the rows through the
// primitives below, which do not record anything themselves.
class JdTableModel : public QAbstractTableModel {
 public:
  explicit JdTableModel(QUndoStack& undoStack, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  const std::vector<JdRow>& rows() const { return rows_; }
  QUndoStack& undoStack() const { return undoStack_; }

  // The primitives the undo commands are made of.
  void setCellText(int row, int column, const QString& text);
  void insertJdRows(int row, const std::vector<JdRow>& rows);
  std::vector<JdRow> takeJdRows(int row, int count);
  void replaceAllRows(std::vector<JdRow> rows);

  // The cell a failed build blames, marked until the next build; -1, -1 marks nothing, and a
  // column of -1 marks the whole row.
  void markProblem(int row, int column);

 private:
  bool isEndRow(int row) const { return row == 0 || row + 1 == rowCount(); }

  QUndoStack& undoStack_;
  std::vector<JdRow> rows_;
  int problemRow_ = -1;
  int problemColumn_ = -1;
};

}  // namespace curvestake::roadui
