// The command line speaks the locale's language, English or Chinese, in every line it prints:
// each message is run under LANG=C and LANG=zh_CN.UTF-8 and every line checked.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli_run.h"

namespace {

using cli_test::CliRun;
using cli_test::Scratch;

const std::string kData = CLI_TEST_DATA;

// What curvestake-cli ARGS prints on standard error, or for `help` on standard output, with only
// LANG telling the language (LC_ALL and LC_MESSAGES empty count as unset). The results on
// standard output are the report, not messages.
CliRun runIn(const std::string& lang, const std::string& args, bool help) {
  const std::string command = "env LC_ALL= LC_MESSAGES= LANG=" + lang + " " CURVESTAKE_CLI_PATH +
                              std::string(" ") + args +
                              (help ? " 2>/dev/null" : " 2>&1 >/dev/null");
  FILE* pipe = ::popen(command.c_str(), "r");
  CliRun run;
  std::array<char, 4096> buffer{};
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    run.out.append(buffer.data(), n);
  }
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// A Han character or a CJK or full-width punctuation mark (U+3000..U+303F, U+4E00..U+9FFF,
// U+FF00..U+FFEF), as UTF-8 writes them.
bool holdsChinese(std::string_view line) {
  for (std::size_t i = 0; i + 2 < line.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(line[i]);
    const auto b1 = static_cast<unsigned char>(line[i + 1]);
    if (b0 >= 0xE4 && b0 <= 0xE9) return true;
    if (b0 == 0xE3 && b1 == 0x80) return true;
    if (b0 == 0xEF && (b1 == 0xBC || b1 == 0xBD || b1 == 0xBE || b1 == 0xBF)) return true;
  }
  return false;
}

struct Case {
  const char* what;
  std::string args;
  int status;
  const char* english;  // in the English message
  const char* chinese;  // in the Chinese one
};

}  // namespace

TEST(MessageLanguageCliTest, EveryLineIsInTheLocalesLanguage) {
  Scratch scratch;
  // A text file where a workbook is asked for.
  const std::string notWorkbook = scratch / "notes.xls";
  {
    std::ofstream out(notWorkbook);
    out << "not a workbook\n";
  }
  // A template whose width is a word.
  const std::string badTemplate = scratch / "template.csv";
  {
    std::ofstream out(badTemplate);
    out << "side,code,width,slope\nleft,lane,abc,-2\n";
  }
  const Case cases[] = {
      {"the calculator's usage error", "--radius", 2, "needs a value", "需要一个值"},
      {"the road command's usage error", "alignment " + kData + "/road.csv --interval abc", 2,
       "'abc' is not a number", "“abc”不是数"},
      {"a reader's refusal naming row, point and column", "alignment " + kData + "/bad_number.csv",
       1, "row 4, point \"JD2\", column C (\"y\"): \"5O80.000\" is not a number",
       "第 4 行，点 “JD2”，C 列（“y”）：“5O80.000” 不是数"},
      {"a section reader's refusal", "alignment " + kData + "/road.csv --template " + badTemplate,
       1, "row 2, column C (\"width\"): \"abc\" is not a width in metres",
       "第 2 行，C 列（“width”）：“abc” 不是以米计的宽度"},
      {"a file that is not there", "alignment " + kData + "/no_such_road.csv", 1,
       "cannot open it: No such file or directory", "无法打开：文件不存在"},
      {"the road job's refusal", "alignment " + kData + "/overlapping_tangents.csv", 1, "JD2",
       "JD2：切线与"},
      {"the calculator's export failure", "--export " + notWorkbook, 1,
       "the file is not an Excel 97-2003 workbook", "该文件不是 Excel 97-2003 工作簿"},
      {"the road's export failure", "alignment " + kData + "/road.csv --export " + notWorkbook, 1,
       "the file is not an Excel 97-2003 workbook", "该文件不是 Excel 97-2003 工作簿"},
      {"the road command's help", "alignment --help", 0, "Usage: curvestake-cli alignment",
       "用法：curvestake-cli alignment"},
      {"the calculator's help", "--help", 0, "Usage: curvestake-cli", "用法：curvestake-cli"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool help = c.args.ends_with("--help");
    const CliRun english = runIn("C", c.args, help);
    EXPECT_EQ(english.status, c.status);
    EXPECT_NE(english.out.find(c.english), std::string::npos) << english.out;
    // The English help names the Chinese headers a file may have and the workbook's Chinese
    // name: words of the files, not of the language spoken.
    if (!help) {
      for (const std::string& line : linesOf(english.out)) {
        EXPECT_FALSE(holdsChinese(line)) << line;
      }
    }

    const CliRun chinese = runIn("zh_CN.UTF-8", c.args, help);
    EXPECT_EQ(chinese.status, c.status);
    EXPECT_NE(chinese.out.find(c.chinese), std::string::npos) << chinese.out;
    for (const std::string& line : linesOf(chinese.out)) EXPECT_TRUE(holdsChinese(line)) << line;
  }
}

TEST(MessageLanguageCliTest, LcAllOutranksLcMessagesWhichOutranksLang) {
  struct Locale {
    const char* environment;
    bool chinese;
  };
  const Locale locales[] = {
      {"LC_ALL=zh_CN.UTF-8 LC_MESSAGES=C LANG=C", true},
      {"LC_ALL=C LC_MESSAGES=zh_CN.UTF-8 LANG=zh_CN.UTF-8", false},
      {"LC_ALL= LC_MESSAGES=zh_TW.UTF-8 LANG=C", true},
      {"LC_ALL= LC_MESSAGES=en_US.UTF-8 LANG=zh_CN.UTF-8", false},
      {"LC_ALL= LC_MESSAGES= LANG=zh_CN.GB18030", true},
      {"LC_ALL= LC_MESSAGES= LANG=", false},
  };
  for (const Locale& locale : locales) {
    SCOPED_TRACE(locale.environment);
    const std::string command =
        std::string("env ") + locale.environment + " " CURVESTAKE_CLI_PATH " --radius 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out(256, '\0');
    out.resize(std::fread(out.data(), 1, out.size(), pipe));
    ::pclose(pipe);
    EXPECT_EQ(holdsChinese(out), locale.chinese) << out;
  }
}
