#pragma once

#include <QAbstractTableModel>

#include "road_window/road_result.h"

namespace curvestake::roadui {

// Every stake of the road (逐桩坐标表): name, chainage, centre X, Y, azimuth, the left and right
// side stakes and the element it lies on. Texts are made when a view asks for a visible cell,
// so a list of 100 000 stakes costs nothing until it is looked at.
class StakeTableModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void showResult(SharedRoadResult result);
  void setStale(bool stale);  // greys the rows as the last good answer

  // The widest text of each column, for sizing the view without measuring every row.
  static QString widestText(int column);

 private:
  SharedRoadResult result_;
  bool stale_ = false;
};

}  // namespace curvestake::roadui
