#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "road_window/document/measured_point.h"
#include "road_window/document/road_result.h"
#include "road_window/tables/element_columns.h"

// The window's files, through the readers and writers of the road's file library. Every answer
// that is not the value is one message naming the file and why.
namespace curvestake::roadui {

struct LoadedDesign {
  std::vector<JdRow> rows;                  // a JD road's
  std::vector<ElementTextRow> elementRows;  // an element road's
  bool isElementRoad = false;
  std::optional<double> startChainage;  // m; a LandXML file and an element table carry one
};

// A JD table or an element table (a CSV table or the first sheet of an .xls), or LandXML,
// whatever the file's name says: its content tells which.
std::variant<LoadedDesign, QString> loadDesignFile(const QString& path);

struct LoadedProfile {
  std::vector<ProfileRow> rows;
  QStringList notes;  // what the reader changed (a circular curve read as a parabola), English
};

// A profile: a CSV table, the first sheet of an .xls or LandXML, whatever the file's name says;
// chainages as the file gives them.
std::variant<LoadedProfile, QString> loadProfileFile(const QString& path);

// A points file (a CSV table or the first sheet of an .xls): name, X, Y and a height Z when it
// has a third coordinate column.
std::variant<std::vector<MeasuredPointRow>, QString> loadMeasuredPoints(const QString& path);

// Writes `bytes` as the whole file, atomically: on any failure the file is left as it was, and
// the answer says which file and why.
std::optional<QString> saveFile(const QString& path, const std::string& bytes);

// The files the window exports, each made whole in memory first; with a profile the controller
// CSV and the LandXML carry the design elevations (and the LandXML the profile). `title` names the
// road in the files that show a name (the plan's heading, the LandXML alignment).
// The element table is the road's as `--elements-csv` writes it, a JD road's too.
enum class ExportKind { ControllerCsv, LandXml, PlanSvg, ElementCsv };
std::string exportBytes(ExportKind kind, const RoadResult& result, const QString& title);

}  // namespace curvestake::roadui
