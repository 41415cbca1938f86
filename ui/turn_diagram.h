#pragma once

#include <QWidget>

// The sketch beside the turn-direction buttons: one road bend seen from above, the direction
// of travel up the picture, with ZY, JD, the centre and the tangents and radii between them.
namespace curvestake::ui {

enum class Turn { Left, Right };

class TurnDiagram : public QWidget {
 public:
  TurnDiagram(Turn turn, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Turn turn_;
};

}  // namespace curvestake::ui
