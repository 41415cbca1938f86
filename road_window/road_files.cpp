#include "road_window/road_files.h"

#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>

#include "alignment_files/controller_csv.h"
#include "alignment_files/design_file.h"
#include "alignment_files/landxml.h"
#include "alignment_files/plan_svg.h"
#include "alignment_files/points_csv.h"
#include "road_window/jd_table_reading.h"

namespace curvestake::roadui {

namespace {

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

QString failure(const QString& path, const std::string& message) {
  return QStringLiteral("%1: %2").arg(fileName(path), QString::fromStdString(message));
}

std::filesystem::path nativePath(const QString& path) {
  return std::filesystem::path(path.toStdU16String());
}

road::StakeOptions stakeOptionsOf(const RoadParameters& parameters) {
  road::StakeOptions options;
  options.interval = parameters.interval;
  options.leftOffset = parameters.leftOffset;
  options.rightOffset = parameters.rightOffset;
  return options;
}

}  // namespace

std::variant<LoadedDesign, QString> loadDesignFile(const QString& path) {
  const auto read = road::readDesignFile(nativePath(path));
  if (!read.ok()) return failure(path, read.error().message);
  return LoadedDesign{jdRowsOf(read.value().table), read.value().startChainage};
}

std::variant<std::vector<MeasuredPointRow>, QString> loadMeasuredPoints(const QString& path) {
  const auto bytes = road::readFileBytes(nativePath(path));
  if (!bytes.ok()) return failure(path, bytes.error().message);
  const auto read = road::readPointsCsv(bytes.value());
  if (!read.ok()) return failure(path, read.error().message);
  std::vector<MeasuredPointRow> points;
  points.reserve(read.value().size());
  for (const road::MeasuredPoint& point : read.value()) {
    points.push_back({QString::fromStdString(point.name), point.x, point.y, std::nullopt});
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
      return road::writeControllerCsv(result.stakes, options);
    case ExportKind::LandXml: {
      road::LandXmlWriteOptions file;
      if (!title.isEmpty()) file.alignmentName = title.toStdString();
      return road::writeLandXml(result.alignment, result.stakes, options, file);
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
