#include "form1_fixture.h"

namespace {

enum class Action { TickCheck1, TickCheck2, ClearCheck1, ClearCheck2 };

struct ModeCase {
  const char* name;
  bool check1Before, check2Before;
  Action action;
  bool check1After, check2After;
  const char* focusAfter;  // the field whose whole text is selected, or the box clicked
};

// The six mode changes: a box ticked or cleared, with the other box's state before it.
const ModeCase kModeCases[] = {
    {"ticking Check1 clears a ticked Check2", false, true, Action::TickCheck1, true, false, "Text11"},
    {"ticking Check1 with Check2 clear",      false, false, Action::TickCheck1, true, false, "Text11"},
    {"ticking Check2 ends single mode",       true, false, Action::TickCheck2, false, true, "Text4"},
    {"ticking Check2 in interval mode",       false, false, Action::TickCheck2, false, true, "Check2"},
    {"clearing Check1 returns to intervals",  true, false, Action::ClearCheck1, false, false, "Text4"},
    {"clearing Check2 does nothing else",     false, true, Action::ClearCheck2, false, false, "Check2"},
};

const char* boxOf(Action action) {
  return action == Action::TickCheck1 || action == Action::ClearCheck1 ? "Check1" : "Check2";
}

}  // namespace

TEST_F(Form1Test, EachModeChangeLeavesTheBoxesFocusAndFieldsInTheirModesState) {
  for (const auto& c : kModeCases) {
    SCOPED_TRACE(c.name);
    check("Check1")->setChecked(c.check1Before);
    check("Check2")->setChecked(c.check2Before);
    field("Text6")->setFocus();

    click(boxOf(c.action));

    EXPECT_EQ(check("Check1")->isChecked(), c.check1After);
    EXPECT_EQ(check("Check2")->isChecked(), c.check2After);
    EXPECT_EQ(focusName(), c.focusAfter);
    if (QLineEdit* focused = qobject_cast<QLineEdit*>(form.focusWidget())) {
      EXPECT_TRUE(wholeTextSelected(focused));
    }

    const bool single = c.check1After;
    EXPECT_EQ(field("Text11")->isEnabled(), single);
    EXPECT_EQ(control("Label11")->isEnabled(), single);
    EXPECT_EQ(field("Text4")->isEnabled(), !single);
    EXPECT_EQ(control("Label5")->isEnabled(), !single);
  }
}

TEST_F(Form1Test, SettingCheck2FromCodeRunsItsRuleAtOnce) {
  check("Check1")->setChecked(true);
  ASSERT_FALSE(check("Check2")->isChecked());
  check("Check2")->setChecked(true);  // nested: Check2's rule clears Check1, whose rule runs too
  EXPECT_FALSE(check("Check1")->isChecked());
  EXPECT_TRUE(field("Text4")->isEnabled());
  EXPECT_EQ(focusName(), "Text4");
}

TEST_F(Form1Test, EachTurnDirectionShowsOnlyItsOwnDiagram) {
  click("Option1");
  EXPECT_TRUE(control("Image1")->isVisible());
  EXPECT_FALSE(control("Image2")->isVisible());

  click("Option2");
  EXPECT_FALSE(control("Image1")->isVisible());
  EXPECT_TRUE(control("Image2")->isVisible());

  QTest::keyClick(control("Option2"), Qt::Key_Up);  // the arrow keys move within the pair
  EXPECT_TRUE(control<QRadioButton>("Option1")->isChecked());
  EXPECT_TRUE(control("Image1")->isVisible());
  EXPECT_FALSE(control("Image2")->isVisible());
}
