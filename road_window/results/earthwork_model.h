#pragma once

#include <QAbstractTableModel>

#include "road_window/document/road_result.h"

namespace curvestake::roadui {

// The earthwork table (土方表): between each pair of neighbouring surveyed stations, their
// chainages, the distance along the road, the cut and fill volumes by average end areas and the
// running totals; a last row with the totals. A row whose station has no areas (a catch point
// not found) shows no volume, and the totals after it say they are incomplete.
class EarthworkModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void showResult(SharedRoadResult result);
  void setStale(bool stale);

 private:
  const std::vector<roadjob::EarthworkRow>& rows() const;

  SharedRoadResult result_;
  bool stale_ = false;
};

}  // namespace curvestake::roadui
