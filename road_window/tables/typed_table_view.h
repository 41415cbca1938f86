#pragma once

#include <QTableView>
#include <vector>

namespace curvestake::roadui {

// A table the surveyor types into as into a spreadsheet: a click selects a cell (a Shift+click a
// block), the first key typed starts editing the current cell with that key, a double click or F2
// edits it in place, and no key is ever taken as a search that moves to another cell. A block of
// cells pasted into a cell's editor (a text with tabs or line breaks) is not typed into that cell:
// it is handed on as `blockPasted`, to be spread over the cells from that one. A column of numbers
// is always as wide as its longest number (the model's kWidestShownTextRole), so that no number
// is cut short; a column of names may be.
class TypedTableView : public QTableView {
  Q_OBJECT

 public:
  explicit TypedTableView(QWidget* parent = nullptr);

  void setModel(QAbstractItemModel* model) override;
  // The texts the columns are at least as wide as (with their captions), while they hold nothing
  // longer: the width a name column keeps.
  void setLeastColumnTexts(std::vector<QString> texts);

 signals:
  void blockPasted(int row, int column, const QString& text);

 protected:
  // A view searches the column for the keys typed while no editor takes them; in a table of
  // numbers that moves the current cell to another row, and the rest of the number goes there.
  void keyboardSearch(const QString&) override {}

 private:
  void fitColumnsToTexts();

  std::vector<QString> leastColumnTexts_;
  bool fitPending_ = false;
};

}  // namespace curvestake::roadui
