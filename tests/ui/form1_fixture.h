#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ui/form1.h"

// A shown, active window, its controls reached by their object names.
class Form1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  template <class Widget = QWidget>
  Widget* control(const char* name) {
    auto* widget = form.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QLineEdit* field(const char* name) { return control<QLineEdit>(name); }
  QCheckBox* check(const char* name) { return control<QCheckBox>(name); }

  // A user's click in the middle of a check box, option button or push button.
  void click(const char* name) { QTest::mouseClick(control(name), Qt::LeftButton); }

  QString focusName() {
    return form.focusWidget() ? form.focusWidget()->objectName() : QString();
  }

  static bool wholeTextSelected(const QLineEdit* field) {
    return field->selectionStart() == 0 && field->selectedText() == field->text();
  }

  curvestake::ui::Form1 form;
};
