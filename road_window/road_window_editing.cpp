// The edit commands of the road window's two typed tables and the copy of any table's selection.
#include <QApplication>
#include <QClipboard>
#include <QTableView>
#include <QUndoStack>
#include <algorithm>
#include <set>

#include "road_window/road_window.h"
#include "road_window/spreadsheet_block.h"
#include "road_window/table_commands.h"
#include "road_window/text_table_model.h"

namespace curvestake::roadui {

namespace {

template <typename Row>
void pasteInto(TextTableModel<Row>& model, QTableView& view, const QString& clipboardText) {
  const CellBlock block = withoutHeaderRows(parseTabSeparated(clipboardText));
  const QModelIndex current = view.currentIndex();
  const int row = current.isValid() ? current.row() : model.rowCount();
  const int column = current.isValid() ? current.column() : 0;
  if (QUndoCommand* paste = makePasteCommand(model, row, column, block)) {
    model.undoStack().push(paste);
  }
}

template <typename Row>
void insertRowInto(TextTableModel<Row>& model, QTableView& view) {
  const QModelIndex current = view.currentIndex();
  // Without a current row the new row goes before the end point: a new JD or PVI.
  const int row = current.isValid() ? current.row() : std::max(0, model.rowCount() - 1);
  model.undoStack().push(new InsertRowsCommand<Row>(model, row, {Row{}}));
  view.setCurrentIndex(model.index(row, 0));
}

template <typename Row>
void removeSelectedRowsOf(TextTableModel<Row>& model, QTableView& view) {
  std::set<int> rows;
  for (const QModelIndex& index : view.selectionModel()->selectedIndexes()) {
    rows.insert(index.row());
  }
  if (rows.empty() && view.currentIndex().isValid()) rows.insert(view.currentIndex().row());
  if (rows.empty()) return;
  // A contiguous selection is one command; the rows go from the bottom up so the indices hold.
  QUndoStack& undo = model.undoStack();
  undo.beginMacro(QStringLiteral("删除行"));
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    undo.push(new RemoveRowsCommand<Row>(model, *it, 1));
  }
  undo.endMacro();
}

}  // namespace

void RoadWindow::pasteIntoJdTable(const QString& clipboardText) {
  pasteInto(*jdModel_, *jdView_, clipboardText);
}

void RoadWindow::pasteIntoProfileTable(const QString& clipboardText) {
  pasteInto(*profileModel_, *profileView_, clipboardText);
}

void RoadWindow::insertJdRow() { insertRowInto(*jdModel_, *jdView_); }
void RoadWindow::insertProfileRow() { insertRowInto(*profileModel_, *profileView_); }
void RoadWindow::removeSelectedJdRows() { removeSelectedRowsOf(*jdModel_, *jdView_); }
void RoadWindow::removeSelectedProfileRows() {
  removeSelectedRowsOf(*profileModel_, *profileView_);
}

void RoadWindow::copySelection() {
  auto* view = qobject_cast<QTableView*>(focusWidget());
  if (!view) view = lastEditedTable_ ? lastEditedTable_ : jdView_;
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
