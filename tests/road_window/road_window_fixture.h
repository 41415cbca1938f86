#pragma once

#include <gtest/gtest.h>

#include <QTableView>
#include <QTest>
#include <QUndoStack>

#include "road_window/road_window.h"
#include "road_window/tables/text_table_model.h"

// A shown road window holding the five-JD road of data/five_jd_road.csv: transitions of equal
// and unequal lengths, one curve without transitions, Gauss-size coordinates.
class RoadWindowTest : public ::testing::Test {
 protected:
  static QString fixturePath(const char* name) {
    return QStringLiteral(ROAD_WINDOW_TEST_DATA "/") + QString::fromLatin1(name);
  }

  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_FALSE(window.document().openDesignFile(fixturePath("five_jd_road.csv")).has_value());
    ASSERT_NE(window.document().result(), nullptr);
  }

  // What a view does when the surveyor types `text` into a cell and presses Enter.
  void type(int row, int column, const QString& text) {
    window.document().jdTable().setData(window.document().jdTable().index(row, column), text,
                                        Qt::EditRole);
  }

  // What Ctrl+V does in a typed table: the block from its current cell, below the table without
  // one.
  void pasteInto(curvestake::roadui::TypedTable table, const QString& text) {
    QTableView& view =
        table == curvestake::roadui::TypedTable::Jd ? window.jdView() : window.profileView();
    const QModelIndex at = view.currentIndex();
    window.document().paste(table, at.isValid() ? at.row() : view.model()->rowCount(),
                            at.isValid() ? at.column() : 0, text);
  }

  // A cell's text as typed (what an edit starts from), not as its column shows it.
  QString cell(int row, int column) {
    return window.document().jdTable().index(row, column).data(Qt::EditRole).toString();
  }

  curvestake::roadui::RoadWindow window;
};
