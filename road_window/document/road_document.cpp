#include "road_window/document/road_document.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "alignment/segments.h"
#include "road_job/job_checks.h"
#include "road_job_text/reader_text.h"
#include "road_window/document/job_refusal_text.h"
#include "road_window/document/road_files.h"
#include "road_window/tables/element_table_reading.h"
#include "road_window/tables/section_table_reading.h"
#include "road_window/tables/spreadsheet_block.h"
#include "road_window/tables/table_commands.h"
#include "road_window/tables/text_table_model.h"
#include "road_window/texts/number_text.h"
#include "section_files/section_tables.h"

namespace curvestake::roadui {

namespace {

QString tableName(TypedTable table) {
  switch (table) {
    case TypedTable::Jd:
      return QCoreApplication::translate("RoadDocument", "交点表");
    case TypedTable::Profile:
      return QCoreApplication::translate("RoadDocument", "变坡点表");
    case TypedTable::Template:
      return QCoreApplication::translate("RoadDocument", "横断面模板");
    case TypedTable::Superelevation:
      return QCoreApplication::translate("RoadDocument", "超高加宽表");
    case TypedTable::Elements:
      return QCoreApplication::translate("RoadDocument", "线元表");
  }
  return {};
}

// A reader's refusal as the window says it: the file, then the reader's words (they name the row
// and column), in Chinese where the reader said which cell and what is wrong with it.
QString fileRefusal(const QString& path, const road::ReadError& error) {
  if (refusalLanguage() == jobtext::Language::English) {
    return QStringLiteral("cannot read %1: %2")
        .arg(QFileInfo(path).fileName(), QString::fromStdString(error.message));
  }
  return QCoreApplication::translate("RoadDocument", "无法读取 %1：%2")
      .arg(QFileInfo(path).fileName(),
           QString::fromStdString(jobtext::chineseReadErrorText(error, error.message)));
}

// A block that gives every column a point needs, in as many rows as a start and an end point.
bool isWholeTable(const CellBlock& block, const TableLayout& layout) {
  if (block.size() < 2) return false;
  return std::all_of(block.begin(), block.end(), [&](const std::vector<QString>& row) {
    return static_cast<int>(row.size()) >= layout.firstCurveColumn;
  });
}

// `newTable` is told before the table changes that the paste replaces it whole.
template <typename Row>
std::optional<QString> pasteInto(TextTableModel<Row>& model, TypedTable table, int row, int column,
                                 const QString& clipboardText,
                                 const std::function<void()>& newTable) {
  const CellBlock block = withoutHeaderRows(parseTabSeparated(clipboardText));
  if (row == 0 && column == 0 && model.rowCount() > 0 && isWholeTable(block, model.layout())) {
    const int before = model.rowCount();
    newTable();
    model.undoStack().push(makeReplaceCommand(
        model, rowsOfBlock<Row>(block), QCoreApplication::translate("RoadDocument", "粘贴整表")));
    return QCoreApplication::translate("RoadDocument",
                                       "粘贴的 %1 行替换了整个%2（原 %3 行）；撤销可恢复原表")
        .arg(block.size())
        .arg(tableName(table))
        .arg(before);
  }
  if (QUndoCommand* paste = makePasteCommand(model, row, column, block)) {
    model.undoStack().push(paste);
  }
  return std::nullopt;
}

template <typename Row>
void insertRowInto(TextTableModel<Row>& model, int row) {
  // Without a row the new one goes before the end point (a new JD or PVI), or at the end of a
  // table without end rows.
  if (row < 0) row = model.layout().endRows ? std::max(0, model.rowCount() - 1) : model.rowCount();
  model.undoStack().push(new InsertRowsCommand<Row>(model, row, {Row{}}));
}

template <typename Row>
void removeRowsOf(TextTableModel<Row>& model, const std::set<int>& rows) {
  if (rows.empty()) return;
  QUndoStack& undo = model.undoStack();
  undo.beginMacro(QCoreApplication::translate("RoadDocument", "删除行"));
  // From the bottom up, so that the indices of the rows still to go hold.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    if (*it >= 0 && *it < model.rowCount()) undo.push(new RemoveRowsCommand<Row>(model, *it, 1));
  }
  undo.endMacro();
}

// A switch of the design between the JD and the element table.
class DesignMethodCommand : public QUndoCommand {
 public:
  DesignMethodCommand(std::function<void(DesignMethod)> apply, DesignMethod from, DesignMethod to)
      : QUndoCommand(to == DesignMethod::Elements
                         ? QCoreApplication::translate("RoadDocument", "改用线元法")
                         : QCoreApplication::translate("RoadDocument", "改用交点法")),
        apply_(std::move(apply)),
        from_(from),
        to_(to) {}
  void redo() override { apply_(to_); }
  void undo() override { apply_(from_); }

 private:
  std::function<void(DesignMethod)> apply_;
  DesignMethod from_;
  DesignMethod to_;
};

}  // namespace

RoadDocument::RoadDocument(QObject* parent) : QObject(parent) {
  undoStack_ = new QUndoStack(this);
  jdTable_ = new JdTableModel(*undoStack_, this);
  elementTable_ = new ElementTextTableModel(*undoStack_, this);
  profileTable_ = new ProfileTableModel(*undoStack_, this);
  templateTable_ = new TemplateTableModel(*undoStack_, this);
  superelevationTable_ = new SuperelevationTableModel(*undoStack_, this);
  for (const ParameterField& field : kParameterFields) {
    setValueOf(parameters_, field.parameter, field.start);
    parameterTexts_[static_cast<std::size_t>(field.parameter)] =
        roadui::parameterText(field.parameter, field.start);
  }
  // One recompute per command: a paste of forty cells is one edit, and so is its undo.
  connect(undoStack_, &QUndoStack::indexChanged, this, [this] { recompute(); });
  recompute();
}

RoadDocument::~RoadDocument() {
  // The undo stack signals as it is cleared on its way out: nothing may reach a half-gone document.
  disconnect(undoStack_, nullptr, this, nullptr);
}

const QString& RoadDocument::parameterText(Parameter parameter) const {
  return parameterTexts_[static_cast<std::size_t>(parameter)];
}

void RoadDocument::setParameters(const RoadParameters& parameters) {
  for (const ParameterField& field : kParameterFields) {
    parameterTexts_[static_cast<std::size_t>(field.parameter)] =
        roadui::parameterText(field.parameter, valueOf(parameters, field.parameter));
  }
  parameters_ = parameters;
  parameterProblem_.reset();
  emit parametersChanged();
  recompute();
}

void RoadDocument::setParameterText(Parameter parameter, const QString& text) {
  parameterTexts_[static_cast<std::size_t>(parameter)] = text;
  readParameterTexts();
  recompute();
}

// Every text again, so that a refusal stands until its own field is mended.
void RoadDocument::readParameterTexts() {
  parameterProblem_.reset();
  RoadParameters read = parameters_;
  for (const ParameterField& field : kParameterFields) {
    const auto value =
        readParameter(field.parameter, parameterTexts_[static_cast<std::size_t>(field.parameter)]);
    if (const auto* why = std::get_if<QString>(&value)) {
      if (!parameterProblem_) parameterProblem_ = RoadProblem{-1, -1, field.parameter, *why};
      continue;
    }
    setValueOf(read, field.parameter, std::get<double>(value));
  }
  if (!parameterProblem_) parameters_ = read;
}

void RoadDocument::setDesignMethod(DesignMethod method) {
  if (method == method_) return;
  const bool fill =
      method == DesignMethod::Elements && elementTable_->rowCount() == 0 && result_ && !stale_;
  undoStack_->beginMacro(method == DesignMethod::Elements
                             ? QCoreApplication::translate("RoadDocument", "改用线元法")
                             : QCoreApplication::translate("RoadDocument", "改用交点法"));
  if (fill) {
    undoStack_->push(
        makeReplaceCommand(*elementTable_, elementRowsOf(road::elementTableOf(result_->alignment)),
                           QCoreApplication::translate("RoadDocument", "由交点法线形生成线元表")));
  }
  undoStack_->push(
      new DesignMethodCommand([this](DesignMethod to) { applyDesignMethod(to); }, method_, method));
  undoStack_->endMacro();
}

void RoadDocument::applyDesignMethod(DesignMethod method) {
  if (method == method_) return;
  method_ = method;
  if (method == DesignMethod::Elements) {
    // The field is not the element road's start: a refusal of its text no longer stands.
    parameterTexts_[static_cast<std::size_t>(Parameter::StartChainage)] =
        roadui::parameterText(Parameter::StartChainage, parameters_.startChainage);
    readParameterTexts();
    emit parametersChanged();
  }
  // The other table's road may lie elsewhere: the views fit it. The undo stack recomputes.
  pending_.newRoad = true;
  emit designMethodChanged();
}

std::optional<QString> RoadDocument::openDesignFile(const QString& path) {
  auto loaded = loadDesignFile(path);
  if (const auto* failure = std::get_if<QString>(&loaded)) return *failure;
  LoadedDesign& design = std::get<LoadedDesign>(loaded);
  // A new file is a new document: its table cannot be undone into the old one.
  undoStack_->clear();
  if (design.isElementRoad && !design.elementRows.empty() && design.startChainage &&
      design.elementRows.front().cells[kElementChainageColumn].isEmpty()) {
    // The element road's start chainage is its first row's.
    design.elementRows.front().cells[kElementChainageColumn] = shortestText(*design.startChainage);
  }
  jdTable_->replaceAllRows(std::move(design.rows));
  elementTable_->replaceAllRows(std::move(design.elementRows));
  const DesignMethod method = design.isElementRoad ? DesignMethod::Elements : DesignMethod::Jd;
  if (method != method_) {
    method_ = method;
    emit designMethodChanged();
  }
  designFileName_ = QFileInfo(path).fileName();
  pending_ = {true, true};  // the long section spans other chainages as well
  emit designFileChanged();
  if (design.startChainage) {
    RoadParameters changed = parameters_;
    changed.startChainage = *design.startChainage;
    setParameters(changed);  // recomputes
  } else {
    recompute();
  }
  return std::nullopt;
}

std::optional<QString> RoadDocument::openProfileFile(const QString& path) {
  auto loaded = loadProfileFile(path);
  if (const auto* failure = std::get_if<QString>(&loaded)) return *failure;
  LoadedProfile& profile = std::get<LoadedProfile>(loaded);
  // Into the same document as the JD table: one step on the undo stack, not a new start.
  pending_.newProfile = true;
  undoStack_->push(makeReplaceCommand(*profileTable_, std::move(profile.rows),
                                      QCoreApplication::translate("RoadDocument", "打开纵断面 %1")
                                          .arg(QFileInfo(path).fileName())));
  if (!profile.notes.isEmpty())
    emit noted(profile.notes.join(QCoreApplication::translate("RoadDocument", "；")));
  return std::nullopt;
}

void RoadDocument::clearTables() {
  designFileName_.clear();
  emit designFileChanged();
  clearEarthworks();
  if (jdTable_->rowCount() + elementTable_->rowCount() + profileTable_->rowCount() +
          templateTable_->rowCount() + superelevationTable_->rowCount() ==
      0) {
    return;
  }
  undoStack_->beginMacro(QCoreApplication::translate("RoadDocument", "新建"));
  if (jdTable_->rowCount() > 0) {
    undoStack_->push(new RemoveRowsCommand<JdRow>(*jdTable_, 0, jdTable_->rowCount()));
  }
  if (elementTable_->rowCount() > 0) {
    undoStack_->push(
        new RemoveRowsCommand<ElementTextRow>(*elementTable_, 0, elementTable_->rowCount()));
  }
  if (profileTable_->rowCount() > 0) {
    undoStack_->push(
        new RemoveRowsCommand<ProfileRow>(*profileTable_, 0, profileTable_->rowCount()));
  }
  if (templateTable_->rowCount() > 0) {
    undoStack_->push(
        new RemoveRowsCommand<TemplateTextRow>(*templateTable_, 0, templateTable_->rowCount()));
  }
  if (superelevationTable_->rowCount() > 0) {
    undoStack_->push(new RemoveRowsCommand<SuperelevationTextRow>(
        *superelevationTable_, 0, superelevationTable_->rowCount()));
  }
  undoStack_->endMacro();
}

std::optional<QString> RoadDocument::openTemplateFile(const QString& path) {
  auto read = sectionfiles::readTemplateFile(path.toStdString());
  if (!read.ok()) return fileRefusal(path, read.error());
  undoStack_->push(
      makeReplaceCommand(*templateTable_, templateTextRowsOf(read.value().rows),
                         QCoreApplication::translate("RoadDocument", "打开横断面模板 %1")
                             .arg(QFileInfo(path).fileName())));
  return std::nullopt;
}

std::optional<QString> RoadDocument::openSuperelevationFile(const QString& path) {
  auto read = sectionfiles::readSuperelevationFile(path.toStdString());
  if (!read.ok()) return fileRefusal(path, read.error());
  std::vector<road::SuperelevationRow> rows;
  for (const roadjob::SuperelevationInputRow& row : read.value().rows) rows.push_back(row.row);
  undoStack_->push(
      makeReplaceCommand(*superelevationTable_, superelevationTextRowsOf(rows),
                         QCoreApplication::translate("RoadDocument", "打开超高加宽表 %1")
                             .arg(QFileInfo(path).fileName())));
  return std::nullopt;
}

std::optional<QString> RoadDocument::openSideSlopesFile(const QString& path) {
  auto read = sectionfiles::readSideSlopesFile(path.toStdString());
  if (!read.ok()) return fileRefusal(path, read.error());
  SectionInputs inputs = sections_;
  inputs.sideSlopes =
      std::make_shared<const std::vector<earthwork::SlopeTableRow>>(std::move(read.value().rows));
  if (auto refused = takeEarthworks(std::move(inputs), roadjob::JobInput::SideSlopes)) {
    return QStringLiteral("%1：%2").arg(QFileInfo(path).fileName(), *refused);
  }
  sideSlopesFileName_ = QFileInfo(path).fileName();
  emit sectionInputsChanged();
  return std::nullopt;
}

std::optional<QString> RoadDocument::openGroundFile(const QString& path) {
  auto read = sectionfiles::readGroundFile(path.toStdString());
  if (!read.ok()) return fileRefusal(path, read.error());
  SectionInputs inputs = sections_;
  inputs.ground =
      std::make_shared<const std::vector<roadjob::GroundInputRow>>(std::move(read.value().rows));
  if (auto refused = takeEarthworks(std::move(inputs), roadjob::JobInput::Ground)) {
    return QStringLiteral("%1：%2").arg(QFileInfo(path).fileName(), *refused);
  }
  groundFileName_ = QFileInfo(path).fileName();
  emit sectionInputsChanged();
  if (!sections_.sideSlopes || profileTable_->rowCount() == 0) {
    emit noted(QCoreApplication::translate(
        "RoadDocument", "地面线已读入；有了纵断面和边坡表才能求坡脚、坡口和土方"));
  }
  return std::nullopt;
}

std::optional<QString> RoadDocument::takeEarthworks(SectionInputs inputs,
                                                    roadjob::JobInput blamed) {
  SectionInputs old = std::exchange(sections_, std::move(inputs));
  recompute();
  if (roadProblem_ && roadProblem_->input == blamed) {
    const QString why = roadProblem_->message;
    sections_ = std::move(old);
    recompute();
    return why;
  }
  return std::nullopt;
}

void RoadDocument::clearEarthworks() {
  if (!sections_.sideSlopes && !sections_.ground) return;
  sections_.sideSlopes.reset();
  sections_.ground.reset();
  sideSlopesFileName_.clear();
  groundFileName_.clear();
  emit sectionInputsChanged();
  recompute();
}

void RoadDocument::setRotationAxis(road::RotationAxis axis) {
  if (axis == sections_.axis) return;
  sections_.axis = axis;
  emit sectionInputsChanged();
  recompute();
}

void RoadDocument::setLayerDepthText(const QString& text) {
  layerDepthText_ = text;
  readLayerDepthText();
  recompute();
}

void RoadDocument::readLayerDepthText() {
  layerDepthProblem_.reset();
  if (layerDepthText_.trimmed().isEmpty()) {
    sections_.layerDepth = 0;
    return;
  }
  const auto depth = readNumber(layerDepthText_);
  if (!depth) {
    RoadProblem problem;
    problem.layerDepth = true;
    problem.message = QCoreApplication::translate("RoadDocument", "路面结构层厚 “%1” 不是数")
                          .arg(quotedCellText(layerDepthText_));
    layerDepthProblem_ = std::move(problem);
    return;
  }
  sections_.layerDepth = *depth;
}

// Calls `act` with the model of `table`.
template <typename Act>
void withTable(RoadDocument& document, TypedTable table, Act act) {
  switch (table) {
    case TypedTable::Jd:
      return act(document.jdTable());
    case TypedTable::Profile:
      return act(document.profileTable());
    case TypedTable::Elements:
      return act(document.elementTable());
    case TypedTable::Template:
      return act(document.templateTable());
    case TypedTable::Superelevation:
      return act(document.superelevationTable());
  }
}

void RoadDocument::paste(TypedTable table, int row, int column, const QString& clipboardText) {
  // A whole table pasted is a new road or profile, as a file opened is: the drawings show all of
  // it.
  const auto newTable = [this, table] {
    if (table == TypedTable::Jd || table == TypedTable::Elements) pending_.newRoad = true;
    if (table == TypedTable::Profile) pending_.newProfile = true;
  };
  std::optional<QString> note;
  withTable(*this, table, [&](auto& model) {
    note = pasteInto(model, table, row, column, clipboardText, newTable);
  });
  if (note) emit noted(*note);
}

void RoadDocument::insertRow(TypedTable table, int row) {
  withTable(*this, table, [&](auto& model) { insertRowInto(model, row); });
}

void RoadDocument::removeRows(TypedTable table, const std::set<int>& rows) {
  withTable(*this, table, [&](auto& model) { removeRowsOf(model, rows); });
}

namespace {

// The job gives a design elevation only with a measured height, to compare with; the window shows
// it for every point on the road, so a point without one is asked with a height of 0, and its cut
// or fill is no one's (see withoutStandInCutFill).
std::vector<road::MeasuredPoint> jobPointsOf(const std::vector<MeasuredPointRow>& rows) {
  std::vector<road::MeasuredPoint> points;
  points.reserve(rows.size());
  for (const MeasuredPointRow& row : rows) {
    points.push_back({row.name.toStdString(), row.x, row.y, row.z.value_or(0.0)});
  }
  return points;
}

roadjob::PlacedPoint withoutStandInCutFill(roadjob::PlacedPoint placed, bool measuredZ) {
  if (!measuredZ) placed.cutFill = std::numeric_limits<double>::quiet_NaN();
  return placed;
}

}  // namespace

std::optional<QString> RoadDocument::addMeasuredPoints(std::vector<MeasuredPointRow> points) {
  if (points.empty()) return std::nullopt;
  // The job's own check, so that a point it would refuse is never kept, road or not.
  if (const auto refusal = roadjob::checkPoints(jobPointsOf(points))) {
    return jobRefusalText(*refusal, roadjob::RoadJob{});
  }
  measuredPoints_.insert(measuredPoints_.end(), std::make_move_iterator(points.begin()),
                         std::make_move_iterator(points.end()));
  placeMeasuredPoints();
  emit measuredPointsChanged();
  return std::nullopt;
}

void RoadDocument::clearMeasuredPoints() {
  measuredPoints_.clear();
  emit measuredPointsChanged();
}

std::optional<roadjob::PlacedPoint> RoadDocument::placePoint(double x, double y) const {
  const road::MeasuredPoint point{{}, x, y, 0.0};  // a stand-in height, as for a typed point
  const auto placed = answers_.place(std::span(&point, 1));
  if (!placed) return std::nullopt;
  const auto* answers = std::get_if<std::vector<roadjob::PlacedPoint>>(&*placed);
  if (!answers) return std::nullopt;
  return withoutStandInCutFill(answers->front(), false);
}

void RoadDocument::placeMeasuredPoints() {
  if (measuredPoints_.empty()) return;
  const auto placed = answers_.place(jobPointsOf(measuredPoints_));
  if (!placed) return;  // no road yet: the points wait for one
  // Every point passed the job's check as it came in: the job places them all.
  const auto& answers = std::get<std::vector<roadjob::PlacedPoint>>(*placed);
  for (std::size_t i = 0; i < measuredPoints_.size(); ++i) {
    MeasuredPointRow& point = measuredPoints_[i];
    point.placed = withoutStandInCutFill(answers[i], point.z.has_value());
  }
}

// The cell to blame in whichever typed table it lies; the others unmarked.
void RoadDocument::markProblem(const std::optional<RoadProblem>& problem) {
  auto mark = [&](auto& model, TypedTable table) {
    const bool here = problem && problem->table == table && !problem->layerDepth &&
                      !problem->parameter && problem->row >= 0;
    model.markProblem(here ? problem->row : -1, here ? problem->column : -1);
  };
  // Only the design's table is read: a mark left in the other would blame a table not in use.
  mark(*jdTable_, TypedTable::Jd);
  mark(*elementTable_, TypedTable::Elements);
  mark(*templateTable_, TypedTable::Template);
  mark(*superelevationTable_, TypedTable::Superelevation);
}

void RoadDocument::recompute() {
  const bool hadProfile = answers_.lastGoodProfile() != nullptr;
  const bool byElements = method_ == DesignMethod::Elements;
  const int designRows = byElements ? elementTable_->rowCount() : jdTable_->rowCount();
  if (designRows == 0) {
    const RoadUpdate update = pending_;
    // An emptied table is a new start, not a mistake: nothing is left on show.
    answers_.forgetRoad();
    if (profileTable_->rowCount() == 0) answers_.forgetProfile();
    result_.reset();
    stale_ = false;
    roadProblem_ = parameterProblem_;
    profileProblem_.reset();
    heightsStale_ = false;
    markProblem(std::nullopt);
    profileTable_->markProblem(-1, -1);
    pending_.newRoad = true;
    answerSlopeStakes();  // none without a road
    emit resultChanged(update);
    emit measuredPointsChanged();
    emit slopeStakesChanged();
    return;
  }
  RoadAnswers::Answer answer;
  sections_.templateRows = templateTable_->rows();
  sections_.superelevationRows = superelevationTable_->rows();
  if (parameterProblem_) {
    answer.road = *parameterProblem_;
  } else if (layerDepthProblem_) {
    answer.road = *layerDepthProblem_;
  } else if (byElements) {
    answer = answers_.answer(elementTable_->rows(), profileTable_->rows(), sections_, parameters_);
  } else {
    answer = answers_.answer(jdTable_->rows(), profileTable_->rows(), sections_, parameters_);
  }
  profileProblem_ = std::move(answer.profileProblem);
  heightsStale_ = profileProblem_ && answers_.lastGoodProfile();
  profileTable_->markProblem(profileProblem_ ? profileProblem_->row : -1,
                             profileProblem_ ? profileProblem_->column : -1);
  if (!hadProfile && answers_.lastGoodProfile()) pending_.newProfile = true;
  const RoadUpdate update = pending_;
  if (auto* problem = std::get_if<RoadProblem>(&answer.road)) {
    stale_ = result_ != nullptr;
    markProblem(*problem);
    roadProblem_ = std::move(*problem);
  } else {
    result_ = std::get<SharedRoadResult>(std::move(answer.road));
    stale_ = false;
    roadProblem_.reset();
    markProblem(std::nullopt);
    if (byElements) showElementStartChainage();
    placeMeasuredPoints();
    answerSlopeStakes();
    pending_.newRoad = false;
    if (result_->profile) pending_.newProfile = false;
  }
  emit resultChanged(update);
  emit measuredPointsChanged();
  emit slopeStakesChanged();
}

// The start chainage field shows where the element road starts: its first row's chainage, which
// the road takes in place of the field's.
void RoadDocument::showElementStartChainage() {
  const double start = result_->parameters.startChainage;
  QString& text = parameterTexts_[static_cast<std::size_t>(Parameter::StartChainage)];
  const QString shown = roadui::parameterText(Parameter::StartChainage, start);
  if (parameters_.startChainage == start && text == shown) return;
  parameters_.startChainage = start;
  text = shown;
  emit parametersChanged();
}

}  // namespace curvestake::roadui
