#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "road_window/document/road_result.h"

namespace curvestake::roadui {

// Every stake of the road (逐桩坐标表): name, chainage, centre X, Y, azimuth, the left and right
// side stakes, with a profile the design elevations of the centre and side stakes, and the
// element it lies on; with a template and a profile, the height of every template point, a
// column per code and side from the left edge to the right edge. Texts are made when a view asks
// for a visible cell, so a list of 100 000 stakes costs nothing until it is looked at.
class StakeTableModel : public QAbstractTableModel {
 public:
  explicit StakeTableModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // `heightsStale` greys the elevations alone: they come from the last good profile.
  void showResult(SharedRoadResult result, bool heightsStale = false);
  void setStale(bool stale);  // greys the rows as the last good answer

  // The widest text of a column on show, for sizing the view without measuring every row.
  QString widestText(int section) const;

 private:
  // A template point's column: its side and code.
  struct SectionColumn {
    road::SectionSide side;
    std::string code;
  };

  // The columns on show, as indices into the full list: the elevations only with a profile,
  // then the template points' (indices from the list's end on, into sectionColumns_).
  std::vector<int> columnsFor(bool heights) const;
  QString sectionHeightText(std::size_t row, const SectionColumn& column) const;

  SharedRoadResult result_;
  std::vector<SectionColumn> sectionColumns_;
  // The last stake's section asked for: a row's cells are asked one after another.
  mutable std::optional<std::pair<std::size_t, road::Section>> lastSection_;
  std::vector<int> columns_;
  bool stale_ = false;
  bool heightsStale_ = false;
};

}  // namespace curvestake::roadui
