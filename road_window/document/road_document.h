#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <optional>
#include <set>
#include <vector>

#include "road_window/document/measured_point.h"
#include "road_window/document/road_answers.h"
#include "road_window/document/road_parameters.h"
#include "road_window/document/road_result.h"
#include "road_window/document/slope_stake_point.h"
#include "road_window/tables/text_table.h"

class QUndoStack;

namespace curvestake::roadui {

class ElementTextTableModel;
class JdTableModel;
class ProfileTableModel;
class SuperelevationTableModel;
class TemplateTableModel;

// Which table is the road's design: the JD table (交点法) or the element table (线元法). The
// other keeps what it holds, unused, until the design switches back to it.
enum class DesignMethod { Jd, Elements };

// What a new answer means for the views that draw the road.
struct RoadUpdate {
  // The first road of a design opened, pasted whole or typed into an empty table.
  bool newRoad = false;
  // The first heights of a profile typed in, pasted whole or opened.
  bool newProfile = false;
};

// The road being worked on: the JD table and the profile table with their one undo history, the
// stake parameters as typed, the measured points, and the answers. Every change of an input
// computes the answers again at once; an input that cannot be taken keeps the last good road (or
// heights) as the answer, marked stale, and names what is to blame. The window only shows it.
class RoadDocument : public QObject {
  Q_OBJECT

 public:
  explicit RoadDocument(QObject* parent = nullptr);
  ~RoadDocument() override;

  QUndoStack& undoStack() { return *undoStack_; }
  JdTableModel& jdTable() { return *jdTable_; }
  ElementTextTableModel& elementTable() { return *elementTable_; }
  ProfileTableModel& profileTable() { return *profileTable_; }
  // The cross-section's typed tables, on the same undo history. An empty template leaves the
  // road to the cross slopes; with one, the cross slopes are not used and the superelevation
  // table (none: the normal section everywhere) turns it.
  TemplateTableModel& templateTable() { return *templateTable_; }
  SuperelevationTableModel& superelevationTable() { return *superelevationTable_; }

  // The rest of the cross-section and the earthworks, as the road job is given them.
  const SectionInputs& sectionInputs() const { return sections_; }
  void setRotationAxis(road::RotationAxis axis);
  // The pavement layer's depth as typed (m; empty is 0): a text that is no number, or a depth
  // the road job refuses, is refused like a parameter.
  const QString& layerDepthText() const { return layerDepthText_; }
  void setLayerDepthText(const QString& text);

  // The parameters last taken; a refused text leaves them as they were.
  const RoadParameters& parameters() const { return parameters_; }
  // Every parameter at once, as numbers (their texts follow them).
  void setParameters(const RoadParameters& parameters);
  // A parameter as typed: a text that is no number, or outside the field's range, is refused
  // (the road on show goes stale and the problem names the parameter), never rounded or clamped.
  const QString& parameterText(Parameter parameter) const;
  void setParameterText(Parameter parameter, const QString& text);

  DesignMethod designMethod() const { return method_; }
  // The other table becomes the design, as one step to undo. Switching to the element method
  // with an empty element table and a JD road on show fills the table with that road's elements,
  // every row with its start, so that the road stays as it is and goes on as elements (a ramp
  // leaving a main line); otherwise the tables stay as they are.
  void setDesignMethod(DesignMethod method);

  // Replaces the design with a file's, as a new start (no undo into the old tables): a JD table
  // (CSV, .xls, LandXML) into the JD table, an element table or an element road's LandXML into
  // the element table, the other emptied and the method the file's. A failure leaves everything
  // as it was, and the answer names the file and says why.
  std::optional<QString> openDesignFile(const QString& path);
  // Replaces the profile table with a file's, as one step to undo; a failure leaves everything as
  // it was, and the answer names the file and says why.
  std::optional<QString> openProfileFile(const QString& path);
  // The template or the superelevation table replaced with a file's (CSV or an .xls first
  // sheet), as one step to undo. Side slopes and ground sections replace those on hand; a file
  // whose rows the road job refuses is not taken. A failure leaves everything as it was, and
  // the answer names the file, the row and why.
  std::optional<QString> openTemplateFile(const QString& path);
  std::optional<QString> openSuperelevationFile(const QString& path);
  std::optional<QString> openSideSlopesFile(const QString& path);
  std::optional<QString> openGroundFile(const QString& path);
  // The side slopes and ground sections forgotten.
  void clearEarthworks();
  // The files the side slopes and ground sections came from ("slopes.csv"); empty for none.
  const QString& sideSlopesFileName() const { return sideSlopesFileName_; }
  const QString& groundFileName() const { return groundFileName_; }

  // Every table emptied, as one step to undo, and the earthworks forgotten; the design is no
  // longer a file's.
  void clearTables();
  // The design file's name ("road.csv"); empty for a table typed in.
  const QString& designFileName() const { return designFileName_; }

  // A block of cells copied from a spreadsheet pasted with its first cell at (row, column), as
  // one step to undo: its header rows are skipped, each cell keeps one line, and cells beyond the
  // table's right edge are dropped. A block of whole points (every column a point needs) pasted
  // on the first cell of the start point is a new table and replaces the old one with all its
  // rows, which `noted` says; any other block overwrites the cells it covers and appends the rows
  // below the table's end.
  void paste(TypedTable table, int row, int column, const QString& clipboardText);
  // An empty row before `row`, or before the end point when `row` is -1.
  void insertRow(TypedTable table, int row);
  // The rows, as one step to undo.
  void removeRows(TypedTable table, const std::set<int>& rows);

  const std::vector<MeasuredPointRow>& measuredPoints() const { return measuredPoints_; }
  // The points placed on the road on show; refused, all of them, with a line naming the point:
  // a coordinate or height beyond the road job's limits.
  std::optional<QString> addMeasuredPoints(std::vector<MeasuredPointRow> points);
  void clearMeasuredPoints();
  // The point (x, y) placed on the road on show as a measured point is, with the design
  // elevation there; none without a road or beyond the limits.
  std::optional<roadjob::PlacedPoint> placePoint(double x, double y) const;

  // Ground points measured for slope stakes (边坡放样), each answered on the road on show as the
  // command line answers it. Refused, all of them, with a line naming the point: a coordinate or
  // height beyond the road job's limits.
  const std::vector<SlopeStakeRow>& slopeStakePoints() const { return slopeStakePoints_; }
  std::optional<QString> addSlopeStakePoints(std::vector<SlopeStakeRow> points);
  // The points of a points file (x,y,z or name,x,y,z; CSV or an .xls first sheet, read by its
  // content as the command line's slope stake file is) added; a file refused, or a row without
  // its ground height, adds none, and the answer names the file, the row or point and why.
  std::optional<QString> openSlopeStakeFile(const QString& path);
  void clearSlopeStakePoints();
  // Why the points have no answers although there is a road (no profile, no side slopes).
  const std::optional<QString>& slopeStakeProblem() const { return slopeStakeProblem_; }

  // The road on show: the last good one while `resultIsStale`; null before the first good table
  // and after the table is emptied.
  const SharedRoadResult& result() const { return result_; }
  bool resultIsStale() const { return stale_; }
  // The last profile that could be built (null for none); `heightsAreStale` while the typed one
  // is refused and this one stands in for it.
  const SharedProfile& profile() const { return answers_.lastGoodProfile(); }
  bool heightsAreStale() const { return heightsStale_; }
  // Why the road on show is not the tables' and parameters' own (or why there is none); a cell it
  // names is in the design's table.
  const std::optional<RoadProblem>& roadProblem() const { return roadProblem_; }
  // Why the typed profile gives no heights.
  const std::optional<TableProblem>& profileProblem() const { return profileProblem_; }
  // Whether the road on show, heights included, is the one the inputs describe, so that it may go
  // into a record (the stake workbook).
  bool answersAreCurrent() const { return result_ && !stale_ && !heightsStale_; }

 signals:
  void resultChanged(const curvestake::roadui::RoadUpdate& update);
  void sectionInputsChanged();  // the axis, the layer depth, the side slopes or ground files
  void measuredPointsChanged();
  void slopeStakesChanged();
  void parametersChanged();  // texts set by the document: a design file's start chainage, …
  void designFileChanged();
  void designMethodChanged();
  void noted(const QString& note);  // something the surveyor should read: what a paste replaced

 private:
  void recompute();
  void applyDesignMethod(DesignMethod method);
  void showElementStartChainage();
  void readParameterTexts();
  void placeMeasuredPoints();
  void answerSlopeStakes();
  void readLayerDepthText();
  void markProblem(const std::optional<RoadProblem>& problem);
  // Takes `inputs` when the road job does not refuse them for `blamed`; else keeps the old
  // ones and answers the refusal.
  std::optional<QString> takeEarthworks(SectionInputs inputs, roadjob::JobInput blamed);

  QUndoStack* undoStack_;
  JdTableModel* jdTable_;
  ElementTextTableModel* elementTable_;
  ProfileTableModel* profileTable_;
  TemplateTableModel* templateTable_;
  SuperelevationTableModel* superelevationTable_;
  SectionInputs sections_;  // its typed tables are the models' rows when asked
  QString layerDepthText_;
  std::optional<RoadProblem> layerDepthProblem_;
  QString sideSlopesFileName_;
  QString groundFileName_;
  DesignMethod method_ = DesignMethod::Jd;

  RoadParameters parameters_;
  std::array<QString, kParameterCount> parameterTexts_;
  std::optional<RoadProblem> parameterProblem_;

  RoadAnswers answers_;
  SharedRoadResult result_;
  bool stale_ = false;
  std::optional<RoadProblem> roadProblem_;
  bool heightsStale_ = false;
  std::optional<TableProblem> profileProblem_;

  RoadUpdate pending_{true, true};  // told with the next answer
  std::vector<MeasuredPointRow> measuredPoints_;
  std::vector<SlopeStakeRow> slopeStakePoints_;
  std::optional<QString> slopeStakeProblem_;
  QString designFileName_;
};

}  // namespace curvestake::roadui
