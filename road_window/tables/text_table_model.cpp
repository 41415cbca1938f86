#include "road_window/tables/text_table_model.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QUndoStack>
#include <algorithm>

#include "road_window/tables/spreadsheet_block.h"
#include "road_window/tables/table_commands.h"

namespace curvestake::roadui {

namespace {

const QColor kProblemBackground(255, 214, 214);
const QColor kUnusedBackground(238, 238, 238);

}  // namespace

template <typename Row>
TextTableModel<Row>::TextTableModel(QUndoStack& undoStack, TableLayout layout, QObject* parent)
    : QAbstractTableModel(parent), undoStack_(undoStack), layout_(layout) {}

template <typename Row>
int TextTableModel<Row>::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

template <typename Row>
int TextTableModel<Row>::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

template <typename Row>
QVariant TextTableModel<Row>::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row();
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      return shownText(row, column);
    case Qt::EditRole:
      return rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)];
    case Qt::TextAlignmentRole:
      return column == layout_.nameColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                          : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
      if (row == problemRow_ && (problemColumn_ < 0 || column == problemColumn_)) {
        return QBrush(kProblemBackground);
      }
      // The start and end points have no curve: their curve cells are not read.
      if (layout_.endRows && isEndRow(row) && column >= layout_.firstCurveColumn) {
        return QBrush(kUnusedBackground);
      }
      return {};
    default:
      return {};
  }
}

template <typename Row>
QVariant TextTableModel<Row>::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal) {
    if (section < 0 || section >= kColumnCount) return {};
    const TableColumn& info = layout_.columns[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) return QCoreApplication::translate("TableColumns", info.caption);
    if (role == Qt::ToolTipRole) return QCoreApplication::translate("TableColumns", info.tooltip);
    if (role == kWidestShownTextRole && kindOf(section) != ColumnKind::Name) {
      QString widest;
      for (int row = 0; row < rowCount(); ++row) {
        QString shown = shownText(row, section);
        if (shown.size() > widest.size()) widest = std::move(shown);
      }
      return widest;
    }
    return {};
  }
  if (role != Qt::DisplayRole) return {};
  if (!layout_.endRows) return section + 1;
  if (section == 0) return QCoreApplication::translate("TypedTables", "起点");
  if (section + 1 == rowCount()) return QCoreApplication::translate("TypedTables", "终点");
  return section;
}

template <typename Row>
Qt::ItemFlags TextTableModel<Row>::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

template <typename Row>
bool TextTableModel<Row>::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  const QString text = value.toString().trimmed();
  // A cell holds one line: a block of cells is pasted over cells, never typed into one.
  if (isCellBlock(text)) return false;
  if (text == rows_[static_cast<std::size_t>(index.row())]
                  .cells[static_cast<std::size_t>(index.column())]) {
    return true;
  }
  undoStack_.push(new EditCellCommand<Row>(*this, index.row(), index.column(), text));
  return true;
}

template <typename Row>
ColumnKind TextTableModel<Row>::kindOf(int column) const {
  if (column == layout_.nameColumn) return ColumnKind::Name;
  return column == layout_.chainageColumn ? ColumnKind::Chainage : ColumnKind::Number;
}

template <typename Row>
QString TextTableModel<Row>::shownText(int row, int column) const {
  return shownCellText(rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)],
                       kindOf(column), shownDecimals_[static_cast<std::size_t>(column)]);
}

template <typename Row>
void TextTableModel<Row>::refreshShownDecimals(int onlyColumn) {
  for (int column = 0; column < kColumnCount; ++column) {
    if (onlyColumn >= 0 && column != onlyColumn) continue;
    int decimals = 0;
    for (const Row& row : rows_) {
      decimals = std::max(
          decimals,
          typedDecimals(row.cells[static_cast<std::size_t>(column)], kindOf(column)).value_or(0));
    }
    int& shown = shownDecimals_[static_cast<std::size_t>(column)];
    if (decimals == shown) continue;
    shown = decimals;
    if (rowCount() > 0) {
      emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::DisplayRole});
    }
  }
}

template <typename Row>
void TextTableModel<Row>::setCellText(int row, int column, const QString& text) {
  rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)] = text;
  const QModelIndex cell = index(row, column);
  emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
  refreshShownDecimals(column);
}

template <typename Row>
void TextTableModel<Row>::refreshEndRows() {
  // Which rows are the start and the end may have changed.
  if (rowCount() == 0) return;
  emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
  emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1), {Qt::BackgroundRole});
}

template <typename Row>
void TextTableModel<Row>::insertTextRows(int row, const std::vector<Row>& rows) {
  if (rows.empty()) return;
  beginInsertRows({}, row, row + static_cast<int>(rows.size()) - 1);
  rows_.insert(rows_.begin() + row, rows.begin(), rows.end());
  endInsertRows();
  refreshEndRows();
  refreshShownDecimals();
}

template <typename Row>
std::vector<Row> TextTableModel<Row>::takeTextRows(int row, int count) {
  if (count <= 0) return {};
  beginRemoveRows({}, row, row + count - 1);
  std::vector<Row> taken(rows_.begin() + row, rows_.begin() + row + count);
  rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
  endRemoveRows();
  refreshEndRows();
  refreshShownDecimals();
  return taken;
}

template <typename Row>
void TextTableModel<Row>::replaceAllRows(std::vector<Row> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  problemRow_ = -1;
  problemColumn_ = -1;
  shownDecimals_.fill(0);
  endResetModel();
  refreshShownDecimals();
}

template <typename Row>
void TextTableModel<Row>::markProblem(int row, int column) {
  if (row == problemRow_ && column == problemColumn_) return;
  const int oldRow = problemRow_;
  problemRow_ = row;
  problemColumn_ = column;
  for (const int changed : {oldRow, row}) {
    if (changed >= 0 && changed < rowCount()) {
      emit dataChanged(index(changed, 0), index(changed, kColumnCount - 1), {Qt::BackgroundRole});
    }
  }
}

template class TextTableModel<JdRow>;
template class TextTableModel<ProfileRow>;
template class TextTableModel<SuperelevationTextRow>;
template class TextTableModel<ElementTextRow>;

}  // namespace curvestake::roadui
