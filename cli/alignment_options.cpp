#include "cli/alignment_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>

#include "cli/cli_language.h"
#include "road_job/job_limits.h"
#include "road_text/number_reading.h"
#include "road_text/quoted_text.h"

namespace curvestake::cli {

const char* const kAlignmentHelpText =
    R"(Usage: curvestake-cli alignment FILE [OPTION]...

Computes a whole road from its design table: the elements at every JD (straights, clothoid
transitions, circular arcs) in one continuous chainage, the stakes with their side stakes, and
the chainage and offset of measured points. A road given element by element (a ramp's element
table, 线元表) is taken the same way.

FILE is read by what it holds, whatever its name: a table with a header row, as CSV (UTF-8,
UTF-16 or GB18030) or on the first sheet of an .xls workbook, or a LandXML 1.2 alignment. The
table is a JD table (name,x,y,radius,ls_in,ls_out or the Chinese headers; first row the start
point, last row the end point, the JDs between) or an element table
(name,chainage,x,y,azimuth,length,radius_start,radius_end,turn[,a] or the Chinese headers; the
first row giving chainage, x, y and azimuth). Every input file is read so, and may hold at most
64 MiB.

Stakes
  --start-chainage S   chainage of the start point, m  (default 0, the LandXML staStart or the
                       element table's first chainage)
  --interval V         whole stakes every V m of chainage          (default 20)
  --left-offset A      left side stake A m left of the centre line (default 0)
  --right-offset B     right side stake B m right of it            (default 0)
  --at CHAINAGE        one more stake at that chainage (1250.5 or K1+250.5); repeatable. In a
                       long chain, where a chainage names two points, K2+500:back or
                       K2+500:ahead picks one (default ahead)

Heights and broken chainages
  --profile P          the vertical profile: CSV/.txt (chainage,elevation,radius,length), .xls
                       or LandXML <ProfAlign>; stakes gain the design elevation z of the centre
                       line and left_z, right_z of the side stakes
  --chain-breaks C     chain breaks, CSV or .xls (back,ahead): stakes, main points, --at and
                       the answers of --inverse are in the broken stationing; the geometry and
                       the stakes' distance run on from the start without breaks
  --cross-slope-left S   cross slope of the left side, % (default 0)
  --cross-slope-right S  cross slope of the right side, % (default 0)
  --cross-slopes T     a table chainage,left,right (%), CSV or .xls, linear between its rows;
                       in place of the two above
  Cross slopes are NEGATIVE falling AWAY from the centre line on either side: a crowned road
  is -2 on both sides; a side stake d m out lies S/100 * d above the centre line.

Cross-section (in place of the cross slopes)
  --template T         the normal cross-section, CSV or .xls: side,code,width,slope[,rotates]
                       [,widens] (侧,名称,宽度,横坡,是否旋转,是否加宽) from the centre line
                       outward; side left, right or both; every stake gains each part's edge
  --superelevation S   superelevation and widening, CSV or .xls: chainage,left,right
                       [,left_widening,right_widening] (桩号,左横坡,右横坡,左加宽,右加宽), %
                       and m, linear between rows; the rotating parts take these slopes
  --rotation-axis A    centre (default), inner or outer: the line the section turns about;
                       about an edge the centre line rises or drops with the superelevation
  --layer-depth D      every height D m lower, for staking a pavement layer (default 0)

Earthworks (with --profile)
  --side-slopes F      side slopes, CSV or .xls: side,kind,ratio,height,berm (侧,类型,坡率,
                       每级高度,平台宽), kind fill, cut or ditch (width,depth,inner,outer); the
                       stages run from the section's outer edge, a slope of 1:ratio for
                       height m (blank: without limit), then a level berm
  --ground G           ground sections, CSV or .xls: chainage,offset,elevation (桩号,偏距,
                       高程), offset negative left; each surveyed station is staked with its
                       catch points (坡脚/坡口) and cut and fill areas, and the volumes between
                       stations are summed by average end areas (needs --side-slopes)
  --slope-stake X,Y,Z  a ground point measured near a slope's foot or top: its chainage and
                       offset, cut or fill, and how far to move outward (+) or inward (-) to
                       the catch point; repeatable (needs --side-slopes). CHAINAGE,X,Y,Z
                       takes the point on that station's section, its offset square off the
                       centre line there (K0+120,1121.3,507.2,99.6)
  --slope-stake-file F the same for every row of the CSV file F (x,y,z or name,x,y,z)

Points on the road
  --inverse X,Y[,Z]    chainage and offset of the point X (northing), Y (easting); with a
                       height Z and a profile also the design elevation there and the cut (+)
                       or fill (-), Z minus design; repeatable
  --inverse-file F     the same for every row of the table F, CSV or .xls (x,y[,z] or
                       name,x,y[,z]), after the --inverse points

Output
  --json               one JSON object on standard output in place of the report
  --csv OUT            the stakes as a controller's point file (UTF-8 with BOM); names are
                       unique: a station's later stakes (a long chain) are K1+240_2C, _3 ...
  --landxml OUT        the alignment and its stakes as LandXML 1.2
  --svg OUT            a plan of the road
  --elements-csv OUT   the road's element table (a JD road's too), every row with its start
                       chainage, X, Y and azimuth (decimal degrees); read back, the same road
  --dxf OUT            the plan as a DXF drawing (AutoCAD R12, GBK texts): the centre line on
                       layers by kind, every stake a POINT with its name, main points and JDs
                       labelled; x the easting, y the northing, in metres
  --dxf-scale N        texts and symbols of --dxf sized to plot at 1:N   (default 1000)
  --cass OUT           the stakes as a CASS coordinate file (.dat, GBK): one point a line,
                       name,code,east,north,elevation; the code is the main point's name, the
                       elevation the design elevation (0.000 without --profile)
  --export XLS         append the stakes to the stake workbook XLS, one dated block on each of
                       its straight, transition and circular sheets (created when missing);
                       with --profile a design elevation column after the coordinates
  --earthwork-csv OUT  the earthwork table (from,to,length,cut and fill volumes and totals),
                       CSV, UTF-8 with BOM (needs --ground)
  --help               show this help

Numbers are plain decimals with one sign at most ("1250.37", "-3", "1e3"). Offsets are
positive to the right of the direction of increasing chainage. Output files are replaced whole
or not at all, and only when every one of them can be: a read-only file, a folder or an input
file is never replaced. Coordinates, chainages, elevations and offsets must lie within +-1e9 m,
radii and transitions be 0 or at least 0.001 m, and a road have at most 1000000 stakes.

Exit status: 0 on success, 1 when the file or the alignment is refused or an output file or the
export cannot be written, 2 for a bad command line.
)";

namespace {

// The value of a number option: the road's one reading of numbers (road_text/).
std::optional<double> parseNumber(std::string_view text) {
  const road::NumberReading number = road::readNumber(text);
  if (!number.ok()) return std::nullopt;
  return number.value;
}

// A setter returns the reason why the value is refused, or an empty text.
using Setter = std::function<std::string(AlignmentOptions&, const std::string&)>;

Setter number(double AlignmentOptions::*field, double smallest, const char* rule,
              const char* chineseRule) {
  return [field, smallest, rule, chineseRule](AlignmentOptions& o,
                                              const std::string& v) -> std::string {
    const std::optional<double> value = parseNumber(v);
    if (!value) return said("is not a number", "不是数");
    if (*value < smallest) return said(rule, chineseRule);
    o.*field = *value;
    return {};
  };
}

Setter path(std::optional<std::string> AlignmentOptions::*field) {
  return [field](AlignmentOptions& o, const std::string& v) -> std::string {
    if (v.empty()) return said("is an empty file name", "是空的文件名");
    o.*field = v;
    return {};
  };
}

// "X,Y" or "X,Y,Z", also with blanks after the commas as people type coordinates
// ("3000, 5000"): each number is read with the blanks around it.
std::string setInversePoint(AlignmentOptions& o, const std::string& v) {
  std::vector<std::optional<double>> numbers;
  std::string_view rest = v;
  for (std::size_t comma; (comma = rest.find(',')) != std::string_view::npos;) {
    numbers.push_back(parseNumber(rest.substr(0, comma)));
    rest.remove_prefix(comma + 1);
  }
  numbers.push_back(parseNumber(rest));
  const std::string notAPoint = said("is not X,Y or X,Y,Z", "不是 X,Y 或 X,Y,Z");
  if (numbers.size() < 2 || numbers.size() > 3) return notAPoint;
  for (const std::optional<double>& number : numbers) {
    if (!number) return notAPoint;
  }
  o.inversePoints.push_back({.name = {},
                             .x = *numbers[0],
                             .y = *numbers[1],
                             .z = numbers.size() == 3 ? numbers[2] : std::nullopt});
  return {};
}

// centre, inner, outer, and the engine's words (inner-edge, 内边线, ...).
std::string setRotationAxis(AlignmentOptions& o, const std::string& v) {
  if (v == "inner") {
    o.rotationAxis = road::RotationAxis::InnerEdge;
  } else if (v == "outer") {
    o.rotationAxis = road::RotationAxis::OuterEdge;
  } else if (const auto axis = road::rotationAxisFromWord(v)) {
    o.rotationAxis = *axis;
  } else {
    return said("is none of centre, inner, outer", "不是 centre、inner、outer 之一");
  }
  return {};
}

// "1250.5", "K1+250.5", either with ":back" or ":ahead".
std::string setAtChainage(AlignmentOptions& o, const std::string& v) {
  std::string_view chainage = v;
  road::ChainSide side = road::ChainSide::Ahead;
  if (const std::size_t colon = chainage.rfind(':'); colon != std::string_view::npos) {
    const std::string_view sideName = chainage.substr(colon + 1);
    if (sideName == "back") {
      side = road::ChainSide::Back;
    } else if (sideName != "ahead") {
      return said("names no side (back or ahead)", "没有说明是哪一侧（back 或 ahead）");
    }
    chainage = chainage.substr(0, colon);
  }
  const road::NumberReading number = road::readChainage(chainage);
  if (!number.ok()) return said("is not a chainage", "不是桩号");
  o.atChainages.push_back({v, number.value, side});
  return {};
}

// "X,Y,Z", or "CHAINAGE,X,Y,Z" for a point measured for the station CHAINAGE (1120, K0+120,
// K0+120:back); a ground point needs its height.
std::string setSlopeStake(AlignmentOptions& o, const std::string& v) {
  const std::string kForm = said("is not X,Y,Z or CHAINAGE,X,Y,Z", "不是 X,Y,Z 或 CHAINAGE,X,Y,Z");
  std::string_view point = v;
  std::optional<AtChainage> station;
  if (std::count(v.begin(), v.end(), ',') == 3) {
    const std::size_t comma = v.find(',');
    AlignmentOptions scratch;
    if (!setAtChainage(scratch, std::string(road::trimmedBlanks(point.substr(0, comma)))).empty())
      return kForm;
    station = scratch.atChainages.front();
    point.remove_prefix(comma + 1);
  }
  AlignmentOptions scratch;
  if (!setInversePoint(scratch, std::string(point)).empty() || !scratch.inversePoints.front().z) {
    return kForm;
  }
  o.slopeStakePoints.push_back(scratch.inversePoints.front());
  o.slopeStakeStations.push_back(std::move(station));
  return {};
}

Setter percent(double AlignmentOptions::*field) {
  return [field](AlignmentOptions& o, const std::string& v) -> std::string {
    const std::optional<double> value = parseNumber(v);
    if (!value) return said("is not a number (per cent, without '%')", "不是数（百分数，不带 %）");
    o.*field = *value;
    o.crossSlopesGiven = true;
    return {};
  };
}

const std::map<std::string, Setter, std::less<>>& valueOptions() {
  static const std::map<std::string, Setter, std::less<>> options = {
      {"--start-chainage",
       [](AlignmentOptions& o, const std::string& v) -> std::string {
         const std::optional<double> value = parseNumber(v);
         if (!value) return "is not a number";
         o.startChainage = *value;
         return {};
       }},
      {"--interval", number(&AlignmentOptions::interval, roadjob::kSmallestInterval,
                            "must be at least 0.001", "至少为 0.001")},
      {"--left-offset",
       number(&AlignmentOptions::leftOffset, 0, "must not be negative", "不能为负")},
      {"--right-offset",
       number(&AlignmentOptions::rightOffset, 0, "must not be negative", "不能为负")},
      {"--inverse", setInversePoint},
      {"--inverse-file", path(&AlignmentOptions::inverseFile)},
      {"--at", setAtChainage},
      {"--profile", path(&AlignmentOptions::profileFile)},
      {"--chain-breaks", path(&AlignmentOptions::chainBreaksFile)},
      {"--cross-slopes",
       [](AlignmentOptions& o, const std::string& v) -> std::string {
         o.crossSlopesGiven = true;
         return path(&AlignmentOptions::crossSlopesFile)(o, v);
       }},
      {"--template", path(&AlignmentOptions::templateFile)},
      {"--superelevation", path(&AlignmentOptions::superelevationFile)},
      {"--rotation-axis", setRotationAxis},
      {"--layer-depth",
       number(&AlignmentOptions::layerDepth, 0, "must not be negative", "不能为负")},
      {"--side-slopes", path(&AlignmentOptions::sideSlopesFile)},
      {"--ground", path(&AlignmentOptions::groundFile)},
      {"--slope-stake", setSlopeStake},
      {"--slope-stake-file", path(&AlignmentOptions::slopeStakeFile)},
      {"--earthwork-csv", path(&AlignmentOptions::earthworkCsvPath)},
      {"--cross-slope-left", percent(&AlignmentOptions::crossSlopeLeft)},
      {"--cross-slope-right", percent(&AlignmentOptions::crossSlopeRight)},
      {"--csv", path(&AlignmentOptions::csvPath)},
      {"--landxml", path(&AlignmentOptions::landXmlPath)},
      {"--svg", path(&AlignmentOptions::svgPath)},
      {"--elements-csv", path(&AlignmentOptions::elementsCsvPath)},
      {"--dxf", path(&AlignmentOptions::dxfPath)},
      {"--dxf-scale",
       [](AlignmentOptions& o, const std::string& v) -> std::string {
         const std::optional<double> value = parseNumber(v);
         if (!value) return said("is not a number", "不是数");
         if (*value < 1 || *value > 1e6) {
           return said("must lie from 1 to 1000000 (1:N)", "须在 1 至 1000000 之间（1:N）");
         }
         o.dxfScale = *value;
         return {};
       }},
      {"--cass", path(&AlignmentOptions::cassPath)},
      {"--export", path(&AlignmentOptions::exportPath)},
  };
  return options;
}

}  // namespace

AlignmentParseResult parseAlignmentOptions(const std::vector<std::string>& args) {
  AlignmentParseResult result;
  AlignmentOptions& options = result.options;
  bool haveFile = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--help") {
      options.help = true;
    } else if (const auto opt = valueOptions().find(arg); opt != valueOptions().end()) {
      if (i + 1 >= args.size()) {
        result.error = said("option '" + arg + "' needs a value", "选项 " + arg + " 需要一个值");
        return result;
      }
      const std::string& value = args[++i];  // taken as a value, also when it begins with "-"
      if (const std::string reason = opt->second(options, value); !reason.empty()) {
        result.error = said("option '" + arg + "': '" + road::shortened(value) + "' " + reason,
                            "选项 " + arg + " 的值“" + road::shortened(value) + "”" + reason);
        return result;
      }
    } else if (arg.size() > 1 && arg.front() == '-') {
      result.error = said("unknown option '" + road::shortened(arg) + "' (see alignment --help)",
                          "未知选项“" + road::shortened(arg) + "”（见 alignment --help）");
      return result;
    } else if (haveFile) {
      result.error = said("a second design file '" + arg + "' (only one is read)",
                          "第二个设计文件“" + arg + "”（只读一个）");
      return result;
    } else {
      options.designFile = arg;
      haveFile = true;
    }
  }
  if (!haveFile && !options.help) {
    result.error = said("no design file given (see alignment --help)",
                        "没有给出设计文件（见 alignment --help）");
  } else if (!options.templateFile && (options.superelevationFile || options.rotationAxis)) {
    const std::string option = options.superelevationFile ? "--superelevation" : "--rotation-axis";
    result.error = said("option '" + option + "' needs a template (--template)",
                        "选项 " + option + " 需要横断面模板（--template）");
  } else if (options.templateFile && options.crossSlopesGiven) {
    result.error = said(
        "a template (--template) and cross slopes (--cross-slopes, --cross-slope-left, "
        "--cross-slope-right) say the same thing; give one",
        "横断面模板（--template）与横坡（--cross-slopes、--cross-slope-left、--cross-slope-right）"
        "说的是同一件事，只能给一种");
  } else if (options.earthworkCsvPath && !options.groundFile) {
    result.error = said("option '--earthwork-csv' needs ground sections (--ground)",
                        "选项 --earthwork-csv 需要地面线（--ground）");
  }
  return result;
}

}  // namespace curvestake::cli
