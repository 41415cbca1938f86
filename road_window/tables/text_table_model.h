#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "road_window/tables/column_format.h"
#include "road_window/tables/element_columns.h"
#include "road_window/tables/jd_columns.h"
#include "road_window/tables/profile_columns.h"
#include "road_window/tables/section_columns.h"
#include "road_window/tables/text_table.h"

class QUndoStack;

namespace curvestake::roadui {

// A table of points as the surveyor typed it: the start point first, the points between, the
// end point last. Each cell keeps its text as typed (the edit role); it shows it in its column's
// one number format (column_format.h). Edits from a view become commands on the window's one undo
// stack; the commands change the rows through the primitives below, which do not record anything
// themselves.
template <typename Row>
class TextTableModel : public QAbstractTableModel {
 public:
  static constexpr int kColumnCount = static_cast<int>(std::tuple_size_v<decltype(Row::cells)>);

  TextTableModel(QUndoStack& undoStack, TableLayout layout, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  const std::vector<Row>& rows() const { return rows_; }
  QUndoStack& undoStack() const { return undoStack_; }
  const TableLayout& layout() const { return layout_; }

  // The primitives the undo commands are made of.
  void setCellText(int row, int column, const QString& text);
  void insertTextRows(int row, const std::vector<Row>& rows);
  std::vector<Row> takeTextRows(int row, int count);
  void replaceAllRows(std::vector<Row> rows);

  // The cell a failed build blames, marked until the next build; -1, -1 marks nothing, and a
  // column of -1 marks the whole row.
  void markProblem(int row, int column);

 private:
  bool isEndRow(int row) const { return layout_.endRows && (row == 0 || row + 1 == rowCount()); }
  void refreshEndRows();
  ColumnKind kindOf(int column) const;
  QString shownText(int row, int column) const;
  // The decimals every column (or `onlyColumn`) shows, found again after its texts changed; a
  // column whose decimals change is shown again whole.
  void refreshShownDecimals(int onlyColumn = -1);

  std::array<int, kColumnCount> shownDecimals_{};
  QUndoStack& undoStack_;
  TableLayout layout_;
  std::vector<Row> rows_;
  int problemRow_ = -1;
  int problemColumn_ = -1;
};

extern template class TextTableModel<JdRow>;
extern template class TextTableModel<ProfileRow>;
extern template class TextTableModel<SuperelevationTextRow>;
extern template class TextTableModel<ElementTextRow>;

// The JD table (交点表).
class JdTableModel : public TextTableModel<JdRow> {
 public:
  explicit JdTableModel(QUndoStack& undoStack, QObject* parent = nullptr)
      : TextTableModel(undoStack, kJdTableLayout, parent) {}
};

// The profile table (变坡点表).
class ProfileTableModel : public TextTableModel<ProfileRow> {
 public:
  explicit ProfileTableModel(QUndoStack& undoStack, QObject* parent = nullptr)
      : TextTableModel(undoStack, kProfileTableLayout, parent) {}
};

// The normal cross-section (横断面模板): its parts from the centre line outward.
class TemplateTableModel : public TextTableModel<TemplateTextRow> {
 public:
  explicit TemplateTableModel(QUndoStack& undoStack, QObject* parent = nullptr)
      : TextTableModel(undoStack, kTemplateTableLayout, parent) {}
};

// The superelevation and widening table (超高加宽表).
class SuperelevationTableModel : public TextTableModel<SuperelevationTextRow> {
 public:
  explicit SuperelevationTableModel(QUndoStack& undoStack, QObject* parent = nullptr)
      : TextTableModel(undoStack, kSuperelevationTableLayout, parent) {}
};

// The element table (线元表).
class ElementTextTableModel : public TextTableModel<ElementTextRow> {
 public:
  explicit ElementTextTableModel(QUndoStack& undoStack, QObject* parent = nullptr)
      : TextTableModel(undoStack, kElementTableLayout, parent) {}
};

}  // namespace curvestake::roadui
