#pragma once

#include <QAbstractTableModel>
#include <limits>
#include <optional>
#include <vector>

#include "road_window/road_result.h"

namespace curvestake::roadui {

// A point measured on site and where it lies on the road.
struct MeasuredPointRow {
  QString name;
  double x = 0;                                           // northing, m
  double y = 0;                                           // easting, m
  std::optional<double> z = std::nullopt;                 // measured height, m, when one was given
  std::optional<road::Location> location = std::nullopt;  // none while there is no road
  // The design elevation (m) at the foot's chainage and offset, cross slope included; NaN
  // without a profile or off it.
  double designZ = std::numeric_limits<double>::quiet_NaN();
};

// The points asked about (typed or from a file) with their chainage and offset, and with a
// profile and a measured height their design elevation and cut or fill (挖/填: Z − design,
// positive cut), answered again whenever the road or the profile changes.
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
  // `heightsStale` greys the heights alone: the profile behind them is the last good one.
  void locateOn(SharedRoadResult result, bool heightsStale = false);

  // Cut (positive) or fill (negative), m: measured Z − design elevation; NaN without either.
  static double cutFill(const MeasuredPointRow& point);

 private:
  // The point's place on the road on show and its design elevation there.
  void answer(MeasuredPointRow& point) const;

  std::vector<MeasuredPointRow> points_;
  SharedRoadResult result_;
  bool stale_ = false;
  bool heightsStale_ = false;
};

}  // namespace curvestake::roadui
