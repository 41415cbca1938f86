// The edit commands of the road window's JD table and the copy of any table's selection.
#include <QApplication>
#include <QClipboard>
#include <QTableView>
#include <QUndoStack>
#include <algorithm>
#include <set>

#include "road_window/jd_table_commands.h"
#include "road_window/jd_table_model.h"
#include "road_window/road_window.h"
#include "road_window/spreadsheet_block.h"

namespace curvestake::roadui {

void RoadWindow::pasteIntoJdTable(const QString& clipboardText) {
  const CellBlock block = withoutHeaderRows(parseTabSeparated(clipboardText));
  const QModelIndex current = jdView_->currentIndex();
  const int row = current.isValid() ? current.row() : jdModel_->rowCount();
  const int column = current.isValid() ? current.column() : 0;
  if (QUndoCommand* paste = makePasteCommand(*jdModel_, row, column, block)) {
    undoStack_->push(paste);
  }
}

void RoadWindow::insertJdRow() {
  const QModelIndex current = jdView_->currentIndex();
  // Without a current row the new row goes before the end point: a new JD.
  const int row = current.isValid() ? current.row() : std::max(0, jdModel_->rowCount() - 1);
  undoStack_->push(new InsertRowsCommand(*jdModel_, row, {JdRow{}}));
  jdView_->setCurrentIndex(jdModel_->index(row, 0));
}

void RoadWindow::removeSelectedJdRows() {
  std::set<int> rows;
  for (const QModelIndex& index : jdView_->selectionModel()->selectedIndexes()) {
    rows.insert(index.row());
  }
  if (rows.empty() && jdView_->currentIndex().isValid()) rows.insert(jdView_->currentIndex().row());
  if (rows.empty()) return;
  // A contiguous selection is one command; the rows go from the bottom up so the indices hold.
  undoStack_->beginMacro(QStringLiteral("删除行"));
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    undoStack_->push(new RemoveRowsCommand(*jdModel_, *it, 1));
  }
  undoStack_->endMacro();
}

void RoadWindow::copySelection() {
  auto* view = qobject_cast<QTableView*>(focusWidget());
  if (!view) view = jdView_;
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
