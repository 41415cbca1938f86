#include "cli/cli_language.h"

#include <cerrno>
#include <cstring>

namespace curvestake::cli {

jobtext::Language messageLanguage() {
  static const jobtext::Language language = jobtext::environmentLanguage();
  return language;
}

std::string systemErrorText(int error) {
  const std::string english = std::strerror(error);
  if (messageLanguage() != jobtext::Language::Chinese) return english;
  switch (error) {
    case EACCES:
    case EPERM:
      return "没有权限";
    case ENOENT:
      return "没有该文件或文件夹";
    case EROFS:
      return "只读文件系统";
    case ENOSPC:
      return "磁盘已满";
    case EDQUOT:
      return "超出磁盘配额";
    case EISDIR:
      return "是文件夹";
    case ENOTDIR:
      return "路径中有一项不是文件夹";
    case EPIPE:
      return "管道已断开";
    case EIO:
      return "输入输出错误";
    default:
      return "系统错误 " + std::to_string(error) + "（" + english + "）";
  }
}

}  // namespace curvestake::cli
