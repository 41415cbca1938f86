#pragma once

#include <QAbstractTableModel>

#include "road_window/document/road_result.h"

namespace curvestake::roadui {

// The profile's vertical curves (竖曲线要素表), one row per PVI: its chainage and elevation,
// the grades in and out and their change ω (%), convex (凸) or concave (凹), R, L, T, E, the
// curve's start and end and its highest or lowest point where that lies inside it.
class VerticalCurveModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // `stale`: the profile is the last good one, the table on show is refused.
  void showProfile(SharedProfile profile, bool stale);

 private:
  SharedProfile profile_;
  bool stale_ = false;
};

}  // namespace curvestake::roadui
