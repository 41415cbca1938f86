#include "cli/options.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string_view>

#include "cli/cli_language.h"
#include "core/curve_fields.h"
#include "core/utf.h"

namespace curvestake::cli {

namespace {

// An option that sets the text of one of the window's fields.
struct FieldOption {
  std::string_view name;
  std::u16string CurveFieldTexts::*text;
  CurveField field;              // whose start text is the default
  std::string_view description;  // for --help
  std::string_view chinese;      // for --help in Chinese
};

// clang-format off
constexpr FieldOption kFieldOptions[] = {
    {"--start-chainage", &CurveFieldTexts::startChainage, CurveField::StartChainage, "chainage of the curve start ZY", "曲线起点 ZY 的里程"},
    {"--zy-x",           &CurveFieldTexts::zyX,           CurveField::ZyX,           "X (northing) of ZY", "ZY 的 X（北坐标）"},
    {"--zy-y",           &CurveFieldTexts::zyY,           CurveField::ZyY,           "Y (easting) of ZY", "ZY 的 Y（东坐标）"},
    {"--jd-x",           &CurveFieldTexts::jdX,           CurveField::JdX,           "X of the tangents' intersection point JD", "切线交点 JD 的 X"},
    {"--jd-y",           &CurveFieldTexts::jdY,           CurveField::JdY,           "Y of JD", "JD 的 Y"},
    {"--radius",         &CurveFieldTexts::radius,        CurveField::Radius,        "radius R", "半径 R"},
    {"--interval",       &CurveFieldTexts::stakeInterval, CurveField::StakeInterval, "stake interval", "桩距"},
    {"--left-offset",    &CurveFieldTexts::leftOffset,    CurveField::LeftOffset,    "centre line to left stake", "中桩至左边桩的距离"},
    {"--right-offset",   &CurveFieldTexts::rightOffset,   CurveField::RightOffset,   "centre line to right stake", "中桩至右边桩的距离"},
};
// clang-format on

// Columns of the option lists in --help.
constexpr std::size_t kHelpDescriptionColumn = 23;
constexpr std::size_t kHelpDefaultColumn = 66;

void appendPadded(std::string& out, std::string_view text, std::size_t column) {
  out += text;
  const std::size_t lineStart = out.rfind('\n') + 1;
  out.append(std::max<std::size_t>(out.size() - lineStart, column) - (out.size() - lineStart), ' ');
}

// The help in Chinese, for a locale that asks for it.
std::string buildChineseHelpText() {
  std::string help =
      R"(用法：curvestake-cli [选项 值]... [--json]

计算一条圆曲线及其各桩，与窗口的计算相同，并打印结果文本（行以 CR LF 结尾）。每个值都作为
对应输入框的文本，按窗口的方式读取：忽略空白，读到不能接续数字的第一个字符为止，没有数字的
文本读作 0。值可以以“-”开头。

曲线（缺省：窗口的初始值）
)";
  for (const FieldOption& option : kFieldOptions) {
    help += "  " + std::string(option.name) + " T    " + std::string(option.chinese) + "（缺省 " +
            toUtf8(curveField(option.field).startText) + "）\n";
  }
  help += R"(  --left-turn          左转曲线
  --right-turn         右转曲线（缺省）
  --single T           只计算里程 T 处的桩

输出
  --json               打印一个 JSON 对象：results_text、end_chainage、tangent_azimuth、
                       row_count 和 table（null，或 row_count 个各含 9 个单元格文本的数组）
  --export [路径]      把本次计算追加到“路径”处的放样工作簿，工作簿不存在时先创建（不能与
                       --single 同用）。不给路径（后面没有内容或跟着另一个选项）时，工作簿是
                       curvestake-cli 所在文件夹中的 里程坐标数据.xls（该文件夹可写时），否则
                       在“文档”文件夹的 曲桩通 文件夹中；标准错误输出会给出它的位置
  --help               显示本帮助

退出状态：成功为 0，导出失败为 1，命令行有误为 2。
)";
  return help;
}

std::string buildHelpText() {
  std::string help =
      R"(Usage: curvestake-cli [OPTION VALUE]... [--json]

Computes one circular curve and its stakes, as the window does, and prints the results text
(lines end in CR LF). Every value is taken as the text of the matching field and read the way
the window reads it: blanks are ignored, reading stops at the first character that cannot
continue the number, and a text without a number reads as 0. A value may begin with "-".

Curve (default: the window's start values)
)";
  for (const FieldOption& option : kFieldOptions) {
    appendPadded(help, "  " + std::string(option.name) + " T", kHelpDescriptionColumn);
    appendPadded(help, option.description, kHelpDefaultColumn);
    help += "(default " + toUtf8(curveField(option.field).startText) + ")\n";
  }
  help += R"(  --left-turn          left-turning curve
  --right-turn         right-turning curve                        (default)
  --single T           compute only the stake at chainage T

Output
  --json               print one JSON object: results_text, end_chainage, tangent_azimuth,
                       row_count and table (null, or row_count arrays of 9 cell texts)
  --export [PATH]      append the computation to the stake workbook at PATH, creating the
                       workbook first when it is missing (not with --single). Without PATH
                       (nothing or an option follows) the workbook is 里程坐标数据.xls beside
                       curvestake-cli when that folder can be written, else in the folder
                       曲桩通 of your documents folder; standard error names it
  --help               show this help

Exit status: 0 on success, 1 when the export fails, 2 for a bad command line.
)";
  return help;
}

using Setter = std::function<void(Options&, const std::string&)>;

const std::map<std::string, Setter, std::less<>>& valueOptions() {
  static const std::map<std::string, Setter, std::less<>> options = [] {
    std::map<std::string, Setter, std::less<>> all;
    for (const FieldOption& option : kFieldOptions) {
      all.emplace(option.name, [text = option.text](Options& o, const std::string& v) {
        o.fields.*text = fromUtf8(v);
      });
    }
    all.emplace("--single", [](Options& o, const std::string& v) {
      o.fields.singleChainage = fromUtf8(v);
      o.fields.singleMode = true;
    });
    return all;
  }();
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

const std::string& helpText() {
  static const std::string text =
      messageLanguage() == jobtext::Language::Chinese ? buildChineseHelpText() : buildHelpText();
  return text;
}

ParseResult parseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (const auto flag = flagOptions().find(arg); flag != flagOptions().end()) {
      flag->second(result.options);
    } else if (arg == "--export") {
      // Its path may be left out: what follows is the path unless it is another option.
      result.options.exportRequested = true;
      if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
        result.options.exportPath = args[++i];
      }
    } else if (const auto opt = valueOptions().find(arg); opt != valueOptions().end()) {
      if (i + 1 >= args.size()) {
        result.error = said("option '" + arg + "' needs a value", "选项 " + arg + " 需要一个值");
        return result;
      }
      opt->second(result.options, args[++i]);  // taken as text, also when it begins with "-"
    } else {
      result.error =
          said("unknown option '" + arg + "' (see --help)", "未知选项“" + arg + "”（见 --help）");
      return result;
    }
  }
  // The window exports only whole-curve computations: its two check boxes are never ticked
  // together.
  if (result.options.exportRequested && result.options.fields.singleMode) {
    result.error = said("option '--export' cannot be combined with '--single'",
                        "选项 --export 不能与 --single 同用");
  }
  return result;
}

}  // namespace curvestake::cli
