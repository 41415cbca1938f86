#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "road_window/document/slope_stake_point.h"

namespace curvestake::roadui {

// The slope stake points (边坡放样) with the road job's answers: where each lies, the side, cut or
// fill, the hinge, the catch point's estimate, the move and the instruction for the crew.
class SlopeStakeModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column {
    kName,
    kChainage,
    kOffset,
    kSide,
    kKind,
    kHingeOffset,
    kHingeZ,
    kCatch,
    kMove,
    kInstruction,
    kColumnCount
  };

  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The points to show, which outlive the model (the document's), answered anew; `stale` greys
  // the answers (they are the last good road's).
  void showPoints(const std::vector<SlopeStakeRow>* points, bool stale);

 private:
  const std::vector<SlopeStakeRow>* points_ = nullptr;
  int shownRows_ = 0;
  bool stale_ = false;
};

}  // namespace curvestake::roadui
