#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <vector>

#include "road_window/road_result.h"

namespace curvestake::roadui {

// A point measured on site and where it lies on the road.
struct MeasuredPointRow {
  QString name;
  double x = 0;                            // northing, m
  double y = 0;                            // easting, m
  std::optional<road::Location> location;  // none while there is no road
};

// The points asked about (typed or from a file) with their chainage and offset, answered again
// whenever the road changes.
class MeasuredPointModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  const std::vector<MeasuredPointRow>& points() const { return points_; }

  void addPoints(std::vector<MeasuredPointRow> points);
  void clear();
  // Answers every point on `result`'s alignment; a null result keeps the answers, greyed.
  void locateOn(SharedRoadResult result);

 private:
  std::vector<MeasuredPointRow> points_;
  SharedRoadResult result_;
  bool stale_ = false;
};

}  // namespace curvestake::roadui
