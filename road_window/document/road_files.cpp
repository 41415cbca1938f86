/*
 * Reads design, profile and points files into the window's table rows, writes bytes to disk, and
 * turns a road result into an export file's bytes. Each loader calls a road reader with a native
 * path. On failure it answers one line naming the file and the reader's fault, which is Chinese
 * text unless English refusals are chosen. saveFile writes through QSaveFile, so the file at the
 * path is replaced only on commit. exportBytes picks the writer by kind and adds section points
 * only when the result carries a staked road.
 */
#include "road_window/document/road_files.h"

#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>

#include "alignment/segments.h"
#include "alignment_files/controller_csv.h"
#include "alignment_files/element_table_csv.h"
#include "alignment_files/input_files.h"
#include "alignment_files/landxml.h"
#include "alignment_files/plan_svg.h"
#include "road_job/section_exports.h"
#include "road_job_text/reader_text.h"
#include "road_window/document/job_refusal_text.h"
#include "road_window/tables/element_table_reading.h"
#include "road_window/tables/jd_table_reading.h"
#include "road_window/tables/profile_table_reading.h"

namespace curvestake::roadui {

namespace {

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

// The reader's refusal, its cell and fault in Chinese where it names them.
QString failure(const QString& path, const road::ReadError& error) {
  // English refusals keep the reader's own message; otherwise the Chinese text is built from the
  // error, with that message passed along.
  if (refusalLanguage() == jobtext::Language::English) {
    return QStringLiteral("%1: %2").arg(fileName(path), QString::fromStdString(error.message));
  }
  return QStringLiteral("%1：%2").arg(
      fileName(path), QString::fromStdString(jobtext::chineseReadErrorText(error, error.message)));
}

std::filesystem::path nativePath(const QString& path) {
  // Going through UTF-16 hands the path to std::filesystem without a narrow-encoding step, so
  // non-ASCII folder and file names arrive as typed.
  return std::filesystem::path(path.toStdU16String());
}

}  // namespace

std::variant<LoadedProfile, QString> loadProfileFile(const QString& path) {
  const auto read = road::readProfileFile(nativePath(path));
  if (!read.ok()) return failure(path, read.error());
  LoadedProfile loaded;
  loaded.rows = profileRowsOf(read.value().table);
  for (const std::string& note : read.value().notes) loaded.notes << QString::fromStdString(note);
  return loaded;
}

std::variant<LoadedDesign, QString> loadDesignFile(const QString& path) {
  const auto read = road::readRoadFile(nativePath(path));
  if (!read.ok()) return failure(path, read.error());
  LoadedDesign loaded;
  loaded.startChainage = read.value().startChainage;
  // An element table fills only elementRows and sets isElementRoad; any other table is taken as a
  // JD design table, and its rows fill rows. The start chainage is kept in both cases.
  if (const auto* elements = std::get_if<road::ElementTable>(&read.value().table)) {
    loaded.elementRows = elementRowsOf(*elements);
    loaded.isElementRoad = true;
  } else {
    loaded.rows = jdRowsOf(std::get<road::DesignTable>(read.value().table));
  }
  return loaded;
}

std::variant<std::vector<MeasuredPointRow>, QString> loadMeasuredPoints(const QString& path) {
  const auto read = road::readPointsFile(nativePath(path));
  if (!read.ok()) return failure(path, read.error());
  std::vector<MeasuredPointRow> points;
  points.reserve(read.value().size());
  for (const road::MeasuredPoint& point : read.value()) {
    points.push_back(
        {.name = QString::fromStdString(point.name), .x = point.x, .y = point.y, .z = point.z});
  }
  return points;
}

std::optional<QString> saveFile(const QString& path, const std::string& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return QStringLiteral("%1: %2").arg(fileName(path), file.errorString());
  }
  // A short write counts as a failure. The reason is read first, then the write is cancelled, so
  // the file at the path keeps its old content.
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
      static_cast<qint64>(bytes.size())) {
    const QString why = file.errorString();
    file.cancelWriting();
    return QStringLiteral("%1: %2").arg(fileName(path), why);
  }
  // Only a successful commit puts the new bytes in place of the file at the path.
  if (!file.commit()) return QStringLiteral("%1: %2").arg(fileName(path), file.errorString());
  return std::nullopt;
}

namespace {

// The staked road whole again, its stakes and heights the result's, for the points and sections
// that a template and ground sections add to the files (the same as the command line writes).
roadjob::StakedRoad wholeStakedRoad(const RoadResult& result) {
  // A copy whose stakes and elevations are overwritten with the result's, so the exported section
  // points match the stakes and heights on show. The caller must have checked that result.staked
  // is not null.
  roadjob::StakedRoad whole = *result.staked;
  whole.stakes = result.stakes;
  whole.elevations = result.elevations;
  return whole;
}

}  // namespace

std::string exportBytes(ExportKind kind, const RoadResult& result, const QString& title) {
  const road::StakeOptions options = stakeOptionsOf(result.parameters);
  switch (kind) {
    case ExportKind::ControllerCsv: {
      // Heights go in only when the result has a profile; an empty span writes the CSV without
      // them. With no staked road, no section points are added.
      const std::span<const road::StakeElevations> heights =
          result.profile ? std::span(result.elevations) : std::span<const road::StakeElevations>();
      if (!result.staked) return road::writeControllerCsv(result.stakes, options, heights, {});
      return road::writeControllerCsv(result.stakes, options, heights,
                                      roadjob::stakeSectionPoints(wholeStakedRoad(result)));
    }
    case ExportKind::LandXml: {
      road::LandXmlWriteOptions file;
      // An empty title leaves the writer's own alignment name unchanged.
      if (!title.isEmpty()) file.alignmentName = title.toStdString();
      std::vector<road::LandXmlCrossSection> crossSections;
      if (result.staked) crossSections = roadjob::landXmlCrossSections(wholeStakedRoad(result));
      return road::writeLandXml(result.alignment, result.stakes, options, file,
                                {result.profile.get(), result.elevations, crossSections});
    }
    case ExportKind::ElementCsv:
      // The table is derived from the alignment, so a road designed by JD table also exports as
      // elements.
      return road::writeElementTableCsv(road::elementTableOf(result.alignment));
    case ExportKind::PlanSvg: {
      road::PlanSvgOptions plan;
      plan.title = title.toStdString();
      plan.stakeInterval = result.parameters.interval;
      return road::planSvg(result.alignment, result.stakes, plan);
    }
  }
  // Reached only for a kind outside the enum's listed values; answers no bytes.
  return {};
}

}  // namespace curvestake::roadui
