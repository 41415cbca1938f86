#include "core/compute_curve.h"
#include "form1_fixture.h"

namespace {

// Text1 keeps lines, not line ends: the engine's CR LF become its line breaks.
QString asShown(const std::u16string& engineText) {
  return QString::fromStdU16String(engineText).replace(QStringLiteral("\r\n"),
                                                       QStringLiteral("\n"));
}

}  // namespace

class ComputePressTest : public Form1Test {
 protected:
  void expectShown(const curvestake::CurveResult& expected) {
    EXPECT_EQ(field("Text3")->text(), QString::fromStdU16String(expected.endChainageText));
    EXPECT_EQ(field("Text13")->text(), QString::fromStdU16String(expected.tangentAzimuthText));
    EXPECT_EQ(control<QPlainTextEdit>("Text1")->toPlainText(), asShown(expected.resultsText));
  }
};

TEST_F(ComputePressTest, DefaultCurveFillsTheThreeFieldsAsTheEngineGivesThem) {
  click("Command1");
  const curvestake::CurveFieldTexts startValues;  // the engine's own copy of the start values
  expectShown(curvestake::computeCurve(curvestake::readCurveInputs(startValues)));
  EXPECT_EQ(field("Text3")->text(), QStringLiteral("157.08"));
  EXPECT_EQ(field("Text13")->text(), QStringLiteral(" 0°00′0″"));
  EXPECT_EQ(control<QPlainTextEdit>("Text1")->document()->blockCount(), 5 + 16 + 1);
}

TEST_F(ComputePressTest, EditedFieldsLeftTurnAndSingleModeReachTheEngine) {
  field("Text2")->setText(QStringLiteral("12.3"));
  field("Text8")->setText(QStringLiteral("200"));
  field("Text9")->setText(QStringLiteral("30"));
  field("Text5")->setText(QStringLiteral("250"));
  field("Text10")->setText(QStringLiteral("7.5"));
  field("Text12")->setText(QStringLiteral("6"));
  field("Text4")->setText(QStringLiteral("20"));
  click("Option1");
  click("Command1");

  curvestake::CurveFieldTexts typed;
  typed.startChainage = u"12.3";
  typed.jdX = u"200";
  typed.jdY = u"30";
  typed.radius = u"250";
  typed.leftOffset = u"7.5";
  typed.rightOffset = u"6";
  typed.stakeInterval = u"20";
  typed.rightTurn = false;
  expectShown(curvestake::computeCurve(curvestake::readCurveInputs(typed)));

  click("Check1");
  field("Text11")->setText(QStringLiteral("33.5"));
  click("Command1");
  typed.singleMode = true;
  typed.singleChainage = u"33.5";
  expectShown(curvestake::computeCurve(curvestake::readCurveInputs(typed)));
}

TEST_F(ComputePressTest, ExportRunsAfterTheFieldsAreFilledAndOnlyWhileCheck2IsTicked) {
  int calls = 0;
  form.exportHandler = [&](const curvestake::CurveResult& result) {
    ++calls;
    EXPECT_EQ(field("Text3")->text(), QString::fromStdU16String(result.endChainageText));
    EXPECT_EQ(control<QPlainTextEdit>("Text1")->toPlainText(), asShown(result.resultsText));
    ASSERT_TRUE(result.table.has_value());
    EXPECT_EQ(result.table->rowCount(), 17);
  };
  click("Command1");
  EXPECT_EQ(calls, 1);

  click("Check2");  // cleared
  click("Command1");
  EXPECT_EQ(calls, 1);
}
