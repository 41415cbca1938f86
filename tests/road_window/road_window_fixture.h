#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QUndoStack>

#include "road_window/road_window.h"
#include "road_window/text_table_model.h"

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
    ASSERT_FALSE(window.openDesignFile(fixturePath("five_jd_road.csv")).has_value());
    ASSERT_NE(window.result(), nullptr);
  }

  // What a view does when the surveyor types `text` into a cell and presses Enter.
  void type(int row, int column, const QString& text) {
    window.jdModel().setData(window.jdModel().index(row, column), text, Qt::EditRole);
  }

  QString cell(int row, int column) {
    return window.jdModel().index(row, column).data().toString();
  }

  curvestake::roadui::RoadWindow window;
};
