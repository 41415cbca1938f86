#include "cli/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/cli_language.h"

namespace curvestake::cli {

void StandardOutput::write(std::string_view bytes) {
  if (error_ != 0 || bytes.empty()) return;  // the rest would fail as the first did
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
    error_ = errno != 0 ? errno : EIO;
  }
}

bool StandardOutput::finish(const char* program) {
  if (error_ == 0) {
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) error_ = errno != 0 ? errno : EIO;
  }
  if (error_ == 0) return true;
  std::fprintf(stderr, "%s: %s%s\n", program,
               said("cannot write the standard output: ", "无法写入标准输出：").c_str(),
               systemErrorText(error_).c_str());
  return false;
}

}  // namespace curvestake::cli
