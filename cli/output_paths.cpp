#include "cli/output_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "cli/cli_language.h"

namespace curvestake::cli {

namespace {

namespace fs = std::filesystem;

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

std::string folderOf(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

// Whether the two paths name one file: the same file when both exist (links and other
// spellings included), the same place otherwise.
bool sameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  if (fs::equivalent(a, b, error)) return true;
  if (fs::exists(a, error) && fs::exists(b, error)) return false;
  const auto place = [&error](const std::string& path) {
    return fs::weakly_canonical(fs::absolute(path, error), error).lexically_normal();
  };
  const fs::path first = place(a);
  const fs::path second = place(b);
  return !error && first == second;
}

}  // namespace

std::optional<std::string> outputPathProblem(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return said("is a folder, not a file", "是文件夹，不是文件");
    if (!S_ISREG(info.st_mode)) return said("is not a regular file", "不是普通文件");
    if ((info.st_mode & kAnyWrite) == 0 || (::access(path.c_str(), W_OK) != 0 && errno == EACCES))
      return said("the file is read-only; it is left as it is", "该文件只读，保持原样未动");
    if (::access(path.c_str(), W_OK) != 0) return systemErrorText(errno);
  }
  // A new file, and a replaced one too, is written beside its place first.
  const std::string folder = folderOf(path);
  struct stat folderInfo {};
  if (::stat(folder.c_str(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode))
    return said("there is no folder " + folder, "没有文件夹 " + folder);
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    const std::string why = systemErrorText(errno);
    return said("the folder " + folder + " cannot be written (" + why + ")",
                "无法写入文件夹 " + folder + "（" + why + "）");
  }
  return std::nullopt;
}

std::optional<std::string> outputsProblem(const std::vector<NamedFile>& outputs,
                                          const std::vector<NamedFile>& inputs) {
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const NamedFile& output = outputs[i];
    for (const NamedFile& input : inputs) {
      if (sameFile(output.path, input.path))
        return output.path +
               said(": " + output.role + " would replace " + input.role + "; choose another file",
                    "：" + output.role + " 会覆盖" + input.role + "，请另选文件");
    }
    for (std::size_t k = 0; k < i; ++k) {
      if (sameFile(output.path, outputs[k].path))
        return output.path + said(": given to both " + outputs[k].role + " and " + output.role +
                                      "; choose another file for one",
                                  "：同时给了 " + outputs[k].role + " 和 " + output.role +
                                      "，请为其中一个另选文件");
    }
    if (const auto problem = outputPathProblem(output.path)) {
      return output.path + said(": ", "：") + *problem;
    }
  }
  return std::nullopt;
}

}  // namespace curvestake::cli
