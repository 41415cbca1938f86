#pragma once

#include <QWidget>
#include <functional>

#include "core/compute_curve.h"
#include "core/curve_inputs.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace curvestake::ui {

class TurnDiagram;

// The calculator's one window. Its controls are named Text1…Text13, Label1…, Check1, Option1,
// Command1 … (objectName too), and they are the program's only state: handlers read the fields, ask the core and show the answer.
class Form1 : public QWidget {
 public:
  explicit Form1(QWidget* parent = nullptr);

  // The inner size: 11100 × 9720 twips, widened to 11175 × 9735 so that the results box and
  // the clock label, which reach that far, are not cut at the window's edge.
  static QSize fixedClientSize();

  // Called at the end of a compute press while the export box is ticked, after Text1, Text3 and
  // Text13 hold the results. It may read every field and caption of the window by name.
  std::function<void(const CurveResult& result)> exportHandler;

  // The texts and choices a compute press starts from.
  CurveFieldTexts fieldTexts() const;

  // One beat of Timer1: clock label, its tooltip, then the title moves one code unit left.
  void tick();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void createWindow();
  void createLabels();
  void createFields();
  void createChoices();
  void createButtonAndDiagrams();
  void createResultsBoxAndClock();
  void setFocusOrder();
  void connectRules();

  void onOption1Toggled(bool selected);
  void onOption2Toggled(bool selected);
  void onCheck1Toggled(bool ticked);
  void onCheck2Toggled(bool ticked);
  bool onText11KeyPress(char16_t code);
  void checkSingleChainageRange();
  void onCommand1Clicked();

  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9,
      *Label10, *Label11, *Label12, *Label13;
  QLineEdit *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11,
      *Text12, *Text13;
  QPlainTextEdit* Text1;
  QCheckBox *Check1, *Check2;
  QRadioButton *Option1, *Option2;
  QPushButton* Command1;
  TurnDiagram *Image1, *Image2;
  QTimer* Timer1;
  bool shownOnce_ = false;
};

}  // namespace curvestake::ui
