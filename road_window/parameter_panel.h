#pragma once

#include <QCoreApplication>
#include <QGroupBox>
#include <array>

#include "road_window/document/road_parameters.h"

class QLineEdit;

namespace curvestake::roadui {

class RoadDocument;

// The stake parameters beside the tables (起点里程, 桩距, the side-stake offsets and the cross
// slopes), each a field that hands the document what was typed when Enter is pressed or the field
// is left. A refused field keeps its text, marked, with the reason as its tooltip, until it is
// mended.
class ParameterPanel : public QGroupBox {
  Q_DECLARE_TR_FUNCTIONS(ParameterPanel)

 public:
  ParameterPanel(RoadDocument& document, QWidget* parent = nullptr);

  QLineEdit& field(Parameter parameter) { return *fields_[static_cast<std::size_t>(parameter)]; }

 private:
  void showTexts();
  void showProblem();

  RoadDocument& document_;
  std::array<QLineEdit*, kParameterCount> fields_{};
  std::array<bool, kParameterCount> refusedShown_{};
};

}  // namespace curvestake::roadui
