#include "cli/alignment_command.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "alignment/segments.h"
#include "alignment_files/cass_points.h"
#include "alignment_files/controller_csv.h"
#include "alignment_files/element_table_csv.h"
#include "alignment_files/landxml.h"
#include "alignment_files/plan_svg.h"
#include "cli/alignment_export.h"
#include "cli/alignment_job.h"
#include "cli/alignment_json.h"
#include "cli/alignment_options.h"
#include "cli/alignment_refusals.h"
#include "cli/alignment_report.h"
#include "cli/cli_language.h"
#include "cli/earthwork_csv.h"
#include "cli/output_paths.h"
#include "cli/standard_output.h"
#include "drawing/road_plan_files.h"
#include "road_job/built_road.h"
#include "road_job/placed_points.h"
#include "road_job/section_exports.h"
#include "road_job/staked_road.h"
#include "xls/replace_file.h"
#include "xls/workbook_error.h"

namespace curvestake::cli {

namespace {

constexpr const char* kProgram = "curvestake-cli alignment";

void complain(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
}

// Every file the command writes, with the option that asks for it.
std::vector<NamedFile> outputsOf(const AlignmentOptions& options) {
  std::vector<NamedFile> outputs;
  if (options.csvPath) outputs.push_back({"--csv", *options.csvPath});
  if (options.landXmlPath) outputs.push_back({"--landxml", *options.landXmlPath});
  if (options.svgPath) outputs.push_back({"--svg", *options.svgPath});
  if (options.elementsCsvPath) outputs.push_back({"--elements-csv", *options.elementsCsvPath});
  if (options.dxfPath) outputs.push_back({"--dxf", *options.dxfPath});
  if (options.cassPath) outputs.push_back({"--cass", *options.cassPath});
  if (options.exportPath) outputs.push_back({"--export", *options.exportPath});
  if (options.earthworkCsvPath) outputs.push_back({"--earthwork-csv", *options.earthworkCsvPath});
  return outputs;
}

std::vector<NamedFile> inputsOf(const AlignmentOptions& options) {
  std::vector<NamedFile> inputs = {{said("the design file", "设计文件"), options.designFile}};
  const auto add = [&inputs](const std::optional<std::string>& file, std::string_view english,
                             std::string_view chinese) {
    if (file) inputs.push_back({said(english, chinese), *file});
  };
  add(options.profileFile, "the profile", "纵断面");
  add(options.chainBreaksFile, "the chain breaks", "断链表");
  add(options.crossSlopesFile, "the cross slopes", "横坡表");
  add(options.inverseFile, "the points file", "测点文件");
  add(options.templateFile, "the template", "横断面模板");
  add(options.superelevationFile, "the superelevation table", "超高加宽表");
  add(options.sideSlopesFile, "the side slopes", "边坡表");
  add(options.groundFile, "the ground sections", "地面线");
  add(options.slopeStakeFile, "the slope stake points", "边坡放样点");
  return inputs;
}

bool writeOutputFile(const std::string& path, std::string_view bytes) {
  try {
    xls::replaceFile(path,
                     std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    return true;
  } catch (const xls::WorkbookError& error) {
    // Names the file and the system's reason.
    complain(said(error.what(), path + "：无法写入该文件（" + error.what() + "）"));
  } catch (const std::exception& error) {
    complain(path + said(": ", "：无法写入该文件：") + error.what());
  }
  return false;
}

// The plan as DXF, in the command line's words, with the JDs as the design table names them and
// the measured points as the report names them.
std::string planDxf(const AlignmentOptions& options, const CommandJob& command,
                    const roadjob::StakedRoad& staked) {
  std::vector<drawing::NamedPoint> measured;
  measured.reserve(command.points.size());
  for (std::size_t i = 0; i < command.points.size(); ++i) {
    const road::MeasuredPoint& point = command.points[i];
    measured.push_back({point.name.empty() ? std::to_string(i + 1) : point.name, point.x, point.y});
  }
  drawing::RoadPlanFile file;
  file.stakeOptions = staked.stakeOptions;
  file.tangentPoints = command.job.design.points;
  file.measuredPoints = measured;
  file.texts = {.straight = "straight", .transition = "transition", .arc = "arc", .north = "N"};
  file.title = std::filesystem::path(options.designFile).stem().string();
  return drawing::roadPlanDxf(staked.road.alignment, staked.stakes, file, options.dxfScale);
}

// The stake list, the LandXML file and the plans; false, with the reason shown, at the first
// that cannot be written.
bool writeOutputFiles(const AlignmentOptions& options, const CommandJob& command,
                      const roadjob::StakedRoad& staked) {
  const roadjob::BuiltRoad& road = staked.road;
  const std::string roadName = std::filesystem::path(options.designFile).stem().string();
  if (options.csvPath) {
    const std::span<const road::StakeElevations> heights =
        road.profile ? std::span(staked.elevations) : std::span<const road::StakeElevations>();
    const std::string csv = road::writeControllerCsv(staked.stakes, staked.stakeOptions, heights,
                                                     roadjob::stakeSectionPoints(staked));
    if (!writeOutputFile(*options.csvPath, csv)) return false;
  }
  if (options.landXmlPath) {
    road::LandXmlWriteOptions landXmlOptions;
    landXmlOptions.alignmentName = roadName;
    road::LandXmlHeights landXmlHeights;
    if (road.profile) {
      landXmlHeights.profile = &*road.profile;
      landXmlHeights.elevations = staked.elevations;
    }
    const std::vector<road::LandXmlCrossSection> crossSections =
        roadjob::landXmlCrossSections(staked);
    landXmlHeights.crossSections = crossSections;
    if (!writeOutputFile(*options.landXmlPath,
                         road::writeLandXml(road.alignment, staked.stakes, staked.stakeOptions,
                                            landXmlOptions, landXmlHeights))) {
      return false;
    }
  }
  if (options.svgPath) {
    road::PlanSvgOptions planOptions;
    planOptions.title = roadName;
    planOptions.stakeInterval = options.interval;
    if (!writeOutputFile(*options.svgPath,
                         road::planSvg(road.alignment, staked.stakes, planOptions))) {
      return false;
    }
  }
  if (options.dxfPath && !writeOutputFile(*options.dxfPath, planDxf(options, command, staked))) {
    return false;
  }
  if (options.cassPath) {
    const std::span<const road::StakeElevations> heights =
        road.profile ? std::span<const road::StakeElevations>(staked.elevations)
                     : std::span<const road::StakeElevations>();
    if (!writeOutputFile(*options.cassPath,
                         road::writeCassPoints(staked.stakes, staked.stakeOptions, heights))) {
      return false;
    }
  }
  if (options.earthworkCsvPath &&
      !writeOutputFile(*options.earthworkCsvPath, earthworkCsv(staked.earthwork))) {
    return false;
  }
  if (options.elementsCsvPath &&
      !writeOutputFile(*options.elementsCsvPath,
                       road::writeElementTableCsv(road::elementTableOf(road.alignment)))) {
    return false;
  }
  return true;
}

}  // namespace

int runAlignmentCommand(const std::vector<std::string>& args) {
  const AlignmentParseResult parsed = parseAlignmentOptions(args);
  if (!parsed.error.empty()) {
    complain(parsed.error);
    return 2;
  }
  const AlignmentOptions& options = parsed.options;
  StandardOutput out;
  if (options.help) {
    out.write(messageLanguage() == jobtext::Language::Chinese ? kAlignmentChineseHelpText
                                                              : kAlignmentHelpText);
    return out.finish(kProgram) ? 0 : 1;
  }
  // Nothing is written unless every output can be.
  if (const auto problem = outputsProblem(outputsOf(options), inputsOf(options))) {
    complain(*problem);
    return 1;
  }

  auto read = readCommandJob(options);
  if (const auto* refusal = std::get_if<roadjob::JobRefusal>(&read)) {
    complain(refusalText(*refusal, options));
    return 1;
  }
  const CommandJob& command = std::get<CommandJob>(read);
  auto built = roadjob::buildRoad(command.job);
  if (const auto* refusal = std::get_if<roadjob::JobRefusal>(&built)) {
    complain(refusalText(*refusal, options, &command));
    return 1;
  }
  for (const std::string& note : command.notes) complain(note);
  auto staked = roadjob::stakeRoad(std::get<roadjob::BuiltRoad>(std::move(built)), command.job);
  if (const auto* refusal = std::get_if<roadjob::JobRefusal>(&staked)) {
    complain(refusalText(*refusal, options, &command));
    return 1;
  }
  const roadjob::StakedRoad& road = std::get<roadjob::StakedRoad>(staked);
  // The JSON places each point as it writes its answer, so that a day's points are read, placed
  // and written without a list of answers; the report sizes its columns from every answer.
  std::vector<roadjob::PlacedPoint> answers;
  if (options.json) {
    if (auto refusal = roadjob::checkPointsToPlace(command.points)) {
      complain(refusalText(*refusal, options, &command));
      return 1;
    }
  } else {
    auto placed = roadjob::placePoints(road.road, command.points);
    if (const auto* refusal = std::get_if<roadjob::JobRefusal>(&placed)) {
      complain(refusalText(*refusal, options, &command));
      return 1;
    }
    answers = std::get<std::vector<roadjob::PlacedPoint>>(std::move(placed));
  }

  // Files before standard output, so that a failed file leaves nothing half-reported.
  if (!writeOutputFiles(options, command, road)) return 1;
  if (options.json) {
    writeAlignmentJson(road, command.points, out.writer());
  } else {
    writeAlignmentReport(options.designFile, road, command.points, answers, out.writer(),
                         command.job.elements.has_value());
  }
  if (!out.finish(kProgram)) return 1;
  // The workbook comes after the results, as the calculator's export does: a failed export
  // leaves them written.
  // Without a profile the blocks keep the layout they had before roads had heights.
  const std::span<const road::StakeElevations> workbookElevations =
      road.road.profile ? std::span<const road::StakeElevations>(road.elevations)
                        : std::span<const road::StakeElevations>();
  if (options.exportPath &&
      !exportAlignmentStakes(*options.exportPath, options.designFile, road.road.alignment,
                             road.stakeOptions, road.stakes, workbookElevations)) {
    return 1;
  }
  return 0;
}

}  // namespace curvestake::cli
