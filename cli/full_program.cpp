#include "cli/full_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "cli/cli_language.h"
#include "cli/options.h"
#include "cli/program_pair.h"

namespace curvestake::cli {

bool needsFullProgram(const std::vector<std::string>& args) {
  if (!args.empty() && args[0] == "alignment") return true;
  const ParseResult parsed = parseOptions(args);
  return parsed.error.empty() && parsed.options.exportRequested;
}

int runFullProgram(char** argv) {
  const std::filesystem::path folder = runningProgramFolder();
  if (folder.empty()) {
    std::fprintf(
        stderr, "curvestake-cli: %s%s\n",
        said("cannot find its own folder to run ", "找不到自身所在的文件夹，无法运行 ").c_str(),
        kFullProgramName);
    return 1;
  }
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
