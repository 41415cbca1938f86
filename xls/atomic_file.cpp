#include "xls/atomic_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "xls/io_error.h"

namespace curvestake::xls::detail {

namespace {

std::filesystem::path folderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

void syncFolder(const std::filesystem::path& path) {
  const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the rename is done; only its durability is less certain
  ::fsync(fd);
  ::close(fd);
}

mode_t creationMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// A temporary file beside `path`, holding `bytes` and flushed; removed again on failure.
class TemporaryFile {
 public:
  TemporaryFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                mode_t mode) {
    std::string base = ".";
    base += path.filename().string();
    base += ".tmp-XXXXXX";
    std::string name = (folderOf(path) / base).string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0) throwIoError("cannot create a temporary file beside", path, errno);
    name_ = name;
    int error = 0;
    if (::fchmod(fd, mode) != 0) error = errno;
    std::size_t done = 0;
    while (error == 0 && done < bytes.size()) {
      const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        error = n < 0 ? errno : EIO;
        break;
      }
      done += static_cast<std::size_t>(n);
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
      ::unlink(name_.c_str());
      throwIoError("cannot write", path, error);
    }
  }
  ~TemporaryFile() {
    if (!name_.empty()) ::unlink(name_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const char* name() const { return name_.c_str(); }
  void release() { name_.clear(); }

 private:
  std::string name_;
};

}  // namespace

void replaceFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::filesystem::path target = path;
  std::error_code ignored;
  // Replacing a link would cut it off from the file it names.
  if (std::filesystem::is_symlink(path, ignored)) {
    target = std::filesystem::canonical(path, ignored);
    if (target.empty()) target = path;
  }
  mode_t mode = creationMode();
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) throwIoError("not a regular file:", target, EISDIR);
    mode = static_cast<mode_t>(info.st_mode & 07777);
  }
  TemporaryFile temporary(target, bytes, mode);
  if (::rename(temporary.name(), target.c_str()) != 0)
    throwIoError("cannot replace", target, errno);
  temporary.release();
  syncFolder(target);
}

bool createFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0) return false;
  TemporaryFile temporary(path, bytes, creationMode());
  // A hard link, unlike rename, refuses to replace a file that appeared in the meantime.
  if (::link(temporary.name(), path.c_str()) != 0) {
    if (errno == EEXIST) return false;
    if (errno != EPERM && errno != ENOTSUP) throwIoError("cannot create", path, errno);
    // File systems without hard links: the last moment's check is the best left.
    if (::lstat(path.c_str(), &info) == 0) return false;
    if (::rename(temporary.name(), path.c_str()) != 0) throwIoError("cannot create", path, errno);
    temporary.release();
  }
  syncFolder(path);
  return true;
}

}  // namespace curvestake::xls::detail
