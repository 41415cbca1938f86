#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace curvestake::roadui {

class RoadDocument;
class SlopeStakeModel;

// The 边坡放样 tab: a ground point measured near a slope's foot or top (X, Y and its height Z),
// typed or from a points file, answered as the command line's --slope-stake answers it; the
// answers as a table, and for the selected one the instruction the crew reads.
class SlopeStakeTab : public QWidget {
  Q_OBJECT

 public:
  SlopeStakeTab(RoadDocument& document, QWidget* parent = nullptr);

  QLineEdit& xField() { return *x_; }
  QLineEdit& yField() { return *y_; }
  QLineEdit& zField() { return *z_; }
  QPushButton& computeButton() { return *compute_; }
  QTableView& answerView() { return *view_; }
  // The row of the answer selected; -1 for none.
  int selectedRow() const;
  // The instruction for the selected answer ("右侧 填方 向外 1.300 m"); empty for none.
  QString instructionText() const;
  // What the tab says about the last thing asked: a refused text or file, or why there are no
  // answers.
  QString messageText() const;

  // The typed point answered (once: the same point again only selects its answer).
  void computeTypedPoint();
  // The points of a file chosen in a dialog.
  void openPointsFile();
  // The same without the dialog; false when the file is refused (messageText says why).
  bool openPointsFile(const QString& path);

 signals:
  // The answer selected in the table (its row; -1 for none), for the cross-section to show.
  void answerSelected(int row);

 private:
  void showPoints();
  void showSelected();
  void showInstruction();
  void say(const QString& message, bool warning);

  RoadDocument& document_;
  SlopeStakeModel* model_;
  QLineEdit *x_, *y_, *z_;
  QPushButton* compute_;
  QTableView* view_;
  QLabel* instruction_;
  QLabel* message_;
  bool messageIsOwn_ = false;  // the message is the last request's, not the road's
};

}  // namespace curvestake::roadui
