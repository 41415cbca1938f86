#include "cli/full_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "cli/cli_language.h"
#include "cli/options.h"
#include "cli/program_pair.h"

namespace curvestake::cli {

bool needsFullProgram(const std::vector<std::string>& args) {
  if (!args.empty() && args[0] == "alignment") return true;
  const ParseResult parsed = parseOptions(args);
  return parsed.error.empty() && parsed.options.exportRequested;
}

namespace {

// The full program's large buffers (a points file and its 200 000 points, a grown workbook) are
// touched page by page as they fill; on a virtual machine each first touch of a 4 KiB page costs
// microseconds, for a day's points some 40 ms of CPU. Asked for with this glibc tunable, malloc
// marks its large blocks for huge pages, which a system with transparent huge pages on request
// (Debian's default) then gives: a few hundred first touches instead of thousands. A tunable the
// user set stays as it is.
void askForHugePages() {
  constexpr std::string_view kTunable = "glibc.malloc.hugetlb";
  const char* given = std::getenv("GLIBC_TUNABLES");
  std::string tunables = given ? given : "";
  if (tunables.find(kTunable) != std::string::npos) return;
  if (!tunables.empty()) tunables += ':';
  tunables += kTunable;
  tunables += "=1";
  ::setenv("GLIBC_TUNABLES", tunables.c_str(), 1);
}

}  // namespace

int runFullProgram(char** argv) {
  const std::filesystem::path folder = runningProgramFolder();
  if (folder.empty()) {
    std::fprintf(
        stderr, "curvestake-cli: %s%s\n",
        said("cannot find its own folder to run ", "找不到自身所在的文件夹，无法运行 ").c_str(),
        kFullProgramName);
    return 1;
  }
  askForHugePages();
  std::string tried;
  for (const std::filesystem::path& full : fullProgramCandidates(folder)) {
    ::execv(full.c_str(), argv);
    tried += "\n  " + full.string() + said(": ", "：") + systemErrorText(errno);
  }
  std::fprintf(stderr, "curvestake-cli: %s%s%s%s\n", said("cannot run ", "无法运行 ").c_str(),
               kFullProgramName, said(":", "：").c_str(), tried.c_str());
  return 1;
}

}  // namespace curvestake::cli
