#include "road_window/document/road_files.h"

#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>

#include "alignment_files/controller_csv.h"
#include "alignment_files/input_files.h"
#include "alignment_files/landxml.h"
#include "alignment_files/plan_svg.h"
#include "road_job_text/reader_text.h"
#include "road_window/document/job_refusal_text.h"
#include "road_window/tables/jd_table_reading.h"
#include "road_window/tables/profile_table_reading.h"

namespace curvestake::roadui {

namespace {

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

// The reader's refusal, its cell and fault in Chinese where it names them.
QString failure(const QString& path, const road::ReadError& error) {
  if (refusalLanguage() == jobtext::Language::English) {
    return QStringLiteral("%1: %2").arg(fileName(path), QString::fromStdString(error.message));
  }
  return QStringLiteral("%1：%2").arg(
      fileName(path), QString::fromStdString(jobtext::chineseReadErrorText(error, error.message)));
}

std::filesystem::path nativePath(const QString& path) {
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
  const auto read = road::readDesignFile(nativePath(path));
  if (!read.ok()) return failure(path, read.error());
  return LoadedDesign{jdRowsOf(read.value().table), read.value().startChainage};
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
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
      static_cast<qint64>(bytes.size())) {
    const QString why = file.errorString();
    file.cancelWriting();
    return QStringLiteral("%1: %2").arg(fileName(path), why);
  }
  if (!file.commit()) return QStringLiteral("%1: %2").arg(fileName(path), file.errorString());
  return std::nullopt;
}

std::string exportBytes(ExportKind kind, const RoadResult& result, const QString& title) {
  const road::StakeOptions options = stakeOptionsOf(result.parameters);
  switch (kind) {
    case ExportKind::ControllerCsv:
      if (result.profile)
        return road::writeControllerCsv(result.stakes, options, result.elevations);
      return road::writeControllerCsv(result.stakes, options);
    case ExportKind::LandXml: {
      road::LandXmlWriteOptions file;
      if (!title.isEmpty()) file.alignmentName = title.toStdString();
      return road::writeLandXml(result.alignment, result.stakes, options, file,
                                {result.profile.get(), result.elevations});
    }
    case ExportKind::PlanSvg: {
      road::PlanSvgOptions plan;
      plan.title = title.toStdString();
      plan.stakeInterval = result.parameters.interval;
      return road::planSvg(result.alignment, result.stakes, plan);
    }
  }
  return {};
}

}  // namespace curvestake::roadui
