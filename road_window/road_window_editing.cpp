// The edit commands of the road window's typed tables and the copy of any table's selection.
#include <QApplication>
#include <QClipboard>
#include <QTableView>
#include <algorithm>
#include <set>

#include "road_window/road_window.h"
#include "road_window/section_tab.h"
#include "road_window/tables/spreadsheet_block.h"
#include "road_window/tables/typed_table_view.h"

namespace curvestake::roadui {

TypedTableView& RoadWindow::activeTable() const {
  return lastEditedTable_ ? *lastEditedTable_ : *jdView_;
}

TypedTable RoadWindow::activeTableKind() const {
  const TypedTableView* view = &activeTable();
  if (view == profileView_) return TypedTable::Profile;
  if (view == &sectionTab_->templateView()) return TypedTable::Template;
  if (view == &sectionTab_->superelevationView()) return TypedTable::Superelevation;
  return view == elementTableView_ ? TypedTable::Elements : TypedTable::Jd;
}

void RoadWindow::paste(const QString& clipboardText) {
  const TypedTableView& view = activeTable();
  const QModelIndex current = view.currentIndex();
  // Without a current cell the block goes below the table.
  const int row = current.isValid() ? current.row() : view.model()->rowCount();
  const int column = current.isValid() ? current.column() : 0;
  document_->paste(activeTableKind(), row, column, clipboardText);
}

void RoadWindow::insertRow() {
  TypedTableView& view = activeTable();
  const QModelIndex current = view.currentIndex();
  // Without a current row a point goes before the end point, an element after the last.
  const int rows = view.model()->rowCount();
  const bool elements = activeTableKind() == TypedTable::Elements;
  const int row = current.isValid() ? current.row() : (elements ? rows : std::max(0, rows - 1));
  document_->insertRow(activeTableKind(), row);
  view.setCurrentIndex(view.model()->index(row, 0));
}

void RoadWindow::removeSelectedRows() {
  const TypedTableView& view = activeTable();
  std::set<int> rows;
  for (const QModelIndex& index : view.selectionModel()->selectedIndexes()) {
    rows.insert(index.row());
  }
  if (rows.empty() && view.currentIndex().isValid()) rows.insert(view.currentIndex().row());
  document_->removeRows(activeTableKind(), rows);
}

void RoadWindow::copySelection() {
  auto* view = qobject_cast<QTableView*>(focusWidget());
  if (!view) view = &activeTable();
  QModelIndexList cells = view->selectionModel()->selectedIndexes();
  if (cells.isEmpty()) return;
  std::sort(cells.begin(), cells.end());
  int top = cells.front().row(), bottom = top, left = cells.front().column(), right = left;
  for (const QModelIndex& cell : cells) {
    bottom = std::max(bottom, cell.row());
    left = std::min(left, cell.column());
    right = std::max(right, cell.column());
  }
  CellBlock block(static_cast<std::size_t>(bottom - top + 1),
                  std::vector<QString>(static_cast<std::size_t>(right - left + 1)));
  for (const QModelIndex& cell : cells) {
    block[static_cast<std::size_t>(cell.row() - top)]
         [static_cast<std::size_t>(cell.column() - left)] = cell.data().toString();
  }
  QApplication::clipboard()->setText(tabSeparatedText(block));
}

}  // namespace curvestake::roadui
