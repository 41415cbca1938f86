#include "road_window/tables/typed_table_view.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <algorithm>

#include "road_window/tables/spreadsheet_block.h"
#include "road_window/tables/text_table.h"

namespace curvestake::roadui {

namespace {

// The editor of one cell, which never takes a block of cells as its text.
class CellDelegate : public QStyledItemDelegate {
 public:
  explicit CellDelegate(TypedTableView& view) : QStyledItemDelegate(&view), view_(view) {}

  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    auto* line = qobject_cast<QLineEdit*>(editor);
    // A block that reached the editor some other way (its context menu, a drop) is spread too.
    if (line && isCellBlock(line->text())) {
      emit view_.blockPasted(index.row(), index.column(), line->text());
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (editor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
      const QString text = QApplication::clipboard()->text();
      if (isCellBlock(text)) {
        // The cell as it was: the block goes over the cells from this one instead.
        const QModelIndex cell = view_.currentIndex();
        emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        emit view_.blockPasted(cell.row(), cell.column(), text);
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  TypedTableView& view_;
};

}  // namespace

TypedTableView::TypedTableView(QWidget* parent) : QTableView(parent) {
  // Not on a click, whether or not the cell was current: a click only selects, so that Ctrl+C,
  // Ctrl+V and Ctrl+Z after it act on the table, and a key typed at once goes into the cell.
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setItemDelegate(new CellDelegate(*this));
}

void TypedTableView::setModel(QAbstractItemModel* model) {
  if (this->model()) disconnect(this->model(), nullptr, this, nullptr);
  QTableView::setModel(model);
  if (!model) return;
  // Once for a paste of many cells, after it.
  const auto fit = [this] {
    if (fitPending_) return;
    fitPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          fitPending_ = false;
          fitColumnsToTexts();
        },
        Qt::QueuedConnection);
  };
  connect(model, &QAbstractItemModel::dataChanged, this, fit);
  connect(model, &QAbstractItemModel::rowsInserted, this, fit);
  connect(model, &QAbstractItemModel::rowsRemoved, this, fit);
  connect(model, &QAbstractItemModel::modelReset, this, fit);
  fitColumnsToTexts();
}

void TypedTableView::setLeastColumnTexts(std::vector<QString> texts) {
  leastColumnTexts_ = std::move(texts);
  fitColumnsToTexts();
}

void TypedTableView::fitColumnsToTexts() {
  const QAbstractItemModel* table = model();
  if (!table) return;
  // Room for the cell's margins and the grid line, as the style draws them.
  constexpr int kCellPadding = 18;
  const QFontMetrics metrics(font());
  for (int column = 0; column < table->columnCount(); ++column) {
    int width = metrics.horizontalAdvance(table->headerData(column, Qt::Horizontal).toString());
    if (static_cast<std::size_t>(column) < leastColumnTexts_.size()) {
      width = std::max(
          width, metrics.horizontalAdvance(leastColumnTexts_[static_cast<std::size_t>(column)]));
    }
    const QVariant widest = table->headerData(column, Qt::Horizontal, kWidestShownTextRole);
    if (widest.isValid()) width = std::max(width, metrics.horizontalAdvance(widest.toString()));
    width += kCellPadding;
    if (columnWidth(column) != width) setColumnWidth(column, width);
  }
}

}  // namespace curvestake::roadui
