#include "cli/options.h"

#include <functional>
#include <map>

#include "core/utf.h"

namespace curvestake::cli {

const char* const kHelpText =
    R"(Usage: curvestake-cli [OPTION VALUE]... [--json]

Computes one circular curve and its stakes, as the window does, and prints the results text
(lines end in CR LF). Every value is taken as the text of the matching field and read the way
the window reads it: blanks are ignored, reading stops at the first character that cannot
continue the number, and a text without a number reads as 0. A value may begin with "-".

Curve (default: the window's start values)
  --start-chainage T   chainage of the curve start ZY            (default 0)
  --zy-x T             X (northing) of ZY                         (default 0)
  --zy-y T             Y (easting) of ZY                          (default 0)
  --jd-x T             X of the tangents' intersection point JD   (default 100)
  --jd-y T             Y of JD                                    (default 0)
  --radius T           radius R                                   (default 100)
  --interval T         stake interval                             (default 10)
  --left-offset T      centre line to left stake                  (default 10)
  --right-offset T     centre line to right stake                 (default 10)
  --left-turn          left-turning curve
  --right-turn         right-turning curve                        (default)
  --single T           compute only the stake at chainage T

Output
  --json               print one JSON object: results_text, end_chainage, tangent_azimuth,
                       row_count and table (null, or row_count arrays of 9 cell texts)
  --export PATH        append the computation to the stake workbook at PATH, creating the
                       workbook first when it is missing (not with --single)
  --help               show this help

Exit status: 0 on success, 1 when the export fails, 2 for a bad command line.
)";

namespace {
using Setter = std::function<void(Options&, const std::string&)>;

const std::map<std::string, Setter, std::less<>>& valueOptions() {
  static const std::map<std::string, Setter, std::less<>> options = {
      {"--start-chainage",
       [](Options& o, const std::string& v) { o.fields.startChainage = fromUtf8(v); }},
      {"--zy-x", [](Options& o, const std::string& v) { o.fields.zyX = fromUtf8(v); }},
      {"--zy-y", [](Options& o, const std::string& v) { o.fields.zyY = fromUtf8(v); }},
      {"--jd-x", [](Options& o, const std::string& v) { o.fields.jdX = fromUtf8(v); }},
      {"--jd-y", [](Options& o, const std::string& v) { o.fields.jdY = fromUtf8(v); }},
      {"--radius", [](Options& o, const std::string& v) { o.fields.radius = fromUtf8(v); }},
      {"--interval",
       [](Options& o, const std::string& v) { o.fields.stakeInterval = fromUtf8(v); }},
      {"--left-offset",
       [](Options& o, const std::string& v) { o.fields.leftOffset = fromUtf8(v); }},
      {"--right-offset",
       [](Options& o, const std::string& v) { o.fields.rightOffset = fromUtf8(v); }},
      {"--single",
       [](Options& o, const std::string& v) {
         o.fields.singleChainage = fromUtf8(v);
         o.fields.singleMode = true;
       }},
      {"--export", [](Options& o, const std::string& v) { o.exportPath = v; }},
  };
  return options;
}

const std::map<std::string, std::function<void(Options&)>, std::less<>>& flagOptions() {
  static const std::map<std::string, std::function<void(Options&)>, std::less<>> flags = {
      {"--left-turn", [](Options& o) { o.fields.rightTurn = false; }},
      {"--right-turn", [](Options& o) { o.fields.rightTurn = true; }},
      {"--json", [](Options& o) { o.json = true; }},
      {"--help", [](Options& o) { o.help = true; }},
  };
  return flags;
}
}  // namespace

ParseResult parseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (const auto flag = flagOptions().find(arg); flag != flagOptions().end()) {
      flag->second(result.options);
    } else if (const auto opt = valueOptions().find(arg); opt != valueOptions().end()) {
      if (i + 1 >= args.size()) {
        result.error = "option '" + arg + "' needs a value";
        return result;
      }
      opt->second(result.options, args[++i]);  // taken as text, also when it begins with "-"
    } else {
      result.error = "unknown option '" + arg + "' (see --help)";
      return result;
    }
  }
  // The window exports only whole-curve computations: its two check boxes are never ticked
  // together.
  if (result.options.exportPath && result.options.fields.singleMode) {
    result.error = "option '--export' cannot be combined with '--single'";
  }
  return result;
}

}  // namespace curvestake::cli
