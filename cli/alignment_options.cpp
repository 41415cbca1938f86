#include "cli/alignment_options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>

#include "alignment_files/chainage_cell.h"
#include "road_job/job_limits.h"

namespace curvestake::cli {

const char* const kAlignmentHelpText =
    R"(Usage: curvestake-cli alignment FILE [OPTION]...

Computes a whole road from its design table: the elements at every JD (straights, clothoid
transitions, circular arcs) in one continuous chainage, the stakes with their side stakes, and
the chainage and offset of measured points. A road given element by element (a ramp's element
table, 线元表) is taken the same way.

FILE is read by its contents, whatever its name: a CSV table with a header row (a JD table
name,x,y,radius,ls_in,ls_out, first row the start point, last row the end point, the JDs
between; or an element table name,chainage,x,y,azimuth,length,radius_start,radius_end,turn[,a],
the first row giving chainage, x, y and azimuth; Chinese headers too), the same table on the
first sheet of an .xls workbook, or a LandXML 1.2 alignment.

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
  --cross-slopes T     a CSV table chainage,left,right (%), linear between its rows; in place
                       of the two above
  Cross slopes are NEGATIVE falling AWAY from the centre line on either side: a crowned road
  is -2 on both sides; a side stake d m out lies S/100 * d above the centre line.

Points on the road
  --inverse X,Y[,Z]    chainage and offset of the point X (northing), Y (easting); with a
                       height Z and a profile also the design elevation there and the cut (+)
                       or fill (-), Z minus design; repeatable
  --inverse-file F     the same for every row of the CSV file F (x,y[,z] or name,x,y[,z]),
                       after the --inverse points

Output
  --json               one JSON object on standard output in place of the report
  --csv OUT            the stakes as a controller's point file (UTF-8 with BOM); names are
                       unique: a station's later stakes (a long chain) are K1+240_2C, _3 ...
  --landxml OUT        the alignment and its stakes as LandXML 1.2
  --svg OUT            a plan of the road
  --elements-csv OUT   the road's element table (a JD road's too), every row with its start
                       chainage, X, Y and azimuth (decimal degrees); read back, the same road
  --export XLS         append the stakes to the stake workbook XLS, one dated block on each of
                       its straight, transition and circular sheets (created when missing);
                       with --profile a design elevation column after the coordinates
  --help               show this help

Numbers are plain decimals ("1250.37", "-3", "1e3"). Offsets are positive to the right of the
direction of increasing chainage. Output files are replaced whole or not at all, and only when
every one of them can be: a read-only file, a folder or an input file is never replaced.
Coordinates, chainages, elevations and offsets must lie within +-1e9 m, radii and transitions be
0 or at least 0.001 m, and a road have at most 1000000 stakes.

Exit status: 0 on success, 1 when the file or the alignment is refused or an output file or the
export cannot be written, 2 for a bad command line.
)";

std::optional<double> parseNumber(const std::string& text) {
  std::string_view digits = text;
  // from_chars takes no "+", which people write before offsets and chainages.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty() || digits.front() == '+') return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

namespace {

// A setter returns the reason why the value is refused, or an empty text.
using Setter = std::function<std::string(AlignmentOptions&, const std::string&)>;

Setter number(double AlignmentOptions::*field, double smallest, const char* rule) {
  return [field, smallest, rule](AlignmentOptions& o, const std::string& v) -> std::string {
    const std::optional<double> value = parseNumber(v);
    if (!value) return "is not a number";
    if (*value < smallest) return rule;
    o.*field = *value;
    return {};
  };
}

Setter path(std::optional<std::string> AlignmentOptions::*field) {
  return [field](AlignmentOptions& o, const std::string& v) -> std::string {
    if (v.empty()) return "is an empty file name";
    o.*field = v;
    return {};
  };
}

std::string trimmedBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// "X,Y" or "X,Y,Z", also with blanks after the commas as people type coordinates
// ("3000, 5000").
std::string setInversePoint(AlignmentOptions& o, const std::string& v) {
  std::vector<std::optional<double>> numbers;
  std::string_view rest = v;
  for (std::size_t comma; (comma = rest.find(',')) != std::string_view::npos;) {
    numbers.push_back(parseNumber(trimmedBlanks(rest.substr(0, comma))));
    rest.remove_prefix(comma + 1);
  }
  numbers.push_back(parseNumber(trimmedBlanks(rest)));
  if (numbers.size() < 2 || numbers.size() > 3) return "is not X,Y or X,Y,Z";
  for (const std::optional<double>& number : numbers) {
    if (!number) return "is not X,Y or X,Y,Z";
  }
  o.inversePoints.push_back({.name = {},
                             .x = *numbers[0],
                             .y = *numbers[1],
                             .z = numbers.size() == 3 ? numbers[2] : std::nullopt});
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
      return "names no side (back or ahead)";
    }
    chainage = chainage.substr(0, colon);
  }
  const road::CellNumber number = road::parseChainageCell(chainage);
  if (number.status != road::NumberStatus::Number) return "is not a chainage";
  o.atChainages.push_back({v, number.value, side});
  return {};
}

Setter percent(double AlignmentOptions::*field) {
  return [field](AlignmentOptions& o, const std::string& v) -> std::string {
    const std::optional<double> value = parseNumber(v);
    if (!value) return "is not a number (per cent, without '%')";
    o.*field = *value;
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
      {"--interval",
       number(&AlignmentOptions::interval, roadjob::kSmallestInterval, "must be at least 0.001")},
      {"--left-offset", number(&AlignmentOptions::leftOffset, 0, "must not be negative")},
      {"--right-offset", number(&AlignmentOptions::rightOffset, 0, "must not be negative")},
      {"--inverse", setInversePoint},
      {"--inverse-file", path(&AlignmentOptions::inverseFile)},
      {"--at", setAtChainage},
      {"--profile", path(&AlignmentOptions::profileFile)},
      {"--chain-breaks", path(&AlignmentOptions::chainBreaksFile)},
      {"--cross-slopes", path(&AlignmentOptions::crossSlopesFile)},
      {"--cross-slope-left", percent(&AlignmentOptions::crossSlopeLeft)},
      {"--cross-slope-right", percent(&AlignmentOptions::crossSlopeRight)},
      {"--csv", path(&AlignmentOptions::csvPath)},
      {"--landxml", path(&AlignmentOptions::landXmlPath)},
      {"--svg", path(&AlignmentOptions::svgPath)},
      {"--elements-csv", path(&AlignmentOptions::elementsCsvPath)},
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
        result.error = "option '" + arg + "' needs a value";
        return result;
      }
      const std::string& value = args[++i];  // taken as a value, also when it begins with "-"
      if (const std::string reason = opt->second(options, value); !reason.empty()) {
        result.error = "option '" + arg + "': '" + value + "' " + reason;
        return result;
      }
    } else if (arg.size() > 1 && arg.front() == '-') {
      result.error = "unknown option '" + arg + "' (see alignment --help)";
      return result;
    } else if (haveFile) {
      result.error = "a second design file '" + arg + "' (only one is read)";
      return result;
    } else {
      options.designFile = arg;
      haveFile = true;
    }
  }
  if (!haveFile && !options.help) result.error = "no design file given (see alignment --help)";
  return result;
}

}  // namespace curvestake::cli
