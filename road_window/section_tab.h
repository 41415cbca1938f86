#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace curvestake::roadui {

class RoadDocument;
class TypedTableView;

// The 横断面 tab beside the JD and profile tables: the normal section (横断面模板) and the
// superelevation and widening table (超高加宽表) typed like the other tables, the rotation axis,
// the pavement layer's depth, and which side-slope and ground files the earthworks use.
class SectionTab : public QWidget {
  Q_OBJECT

 public:
  SectionTab(RoadDocument& document, QWidget* parent = nullptr);

  TypedTableView& templateView() { return *templateView_; }
  TypedTableView& superelevationView() { return *superelevationView_; }
  QComboBox& axisChoice() { return *axis_; }
  QLineEdit& layerDepthField() { return *layerDepth_; }

 private:
  void showInputs();
  void showProblem();

  RoadDocument& document_;
  TypedTableView* templateView_;
  TypedTableView* superelevationView_;
  QComboBox* axis_;
  QLineEdit* layerDepth_;
  QLabel* earthworkFiles_;
  bool layerDepthRefused_ = false;
};

}  // namespace curvestake::roadui
