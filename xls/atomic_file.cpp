#include "xls/atomic_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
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

// Writes of 64 KiB: few system calls for a workbook of many megabytes, and a buffer small
// enough to take no time of its own for a small one. The buffer is passed in: given none, glibc
// ignores the size asked for and takes the file system's block size, 4 KiB: a 9 MB workbook
// went out in some 1 200 writes.
constexpr std::size_t kWriteBuffer = std::size_t{1} << 16;

// A temporary file beside `path`, holding what `write` put into it, flushed to disk; removed
// again on failure.
class TemporaryFile {
 public:
  TemporaryFile(const std::filesystem::path& path, const FileWriter& write, mode_t mode) {
    std::string base = ".";
    base += path.filename().string();
    base += ".tmp-XXXXXX";
    std::string name = (folderOf(path) / base).string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0) throwIoError("cannot create a temporary file beside", path, errno);
    name_ = name;
    if (::fchmod(fd, mode) != 0) fail(fd, nullptr, path, errno);
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) fail(fd, nullptr, path, errno);
    const auto buffer = std::make_unique_for_overwrite<char[]>(kWriteBuffer);
    std::setvbuf(file, buffer.get(), _IOFBF, kWriteBuffer);
    try {
      write(file);
    } catch (const WorkbookError&) {
      // A write the file refused (no room, too large) is told as such, with the path.
      if (std::ferror(file) != 0) fail(-1, file, path, errno != 0 ? errno : EIO);
      std::fclose(file);
      ::unlink(name_.c_str());
      name_.clear();
      throw;
    }
    if (std::fflush(file) != 0 || std::ferror(file) != 0) fail(-1, file, path, errno ? errno : EIO);
    if (::fsync(fd) != 0) fail(-1, file, path, errno);
    if (std::fclose(file) != 0) {
      const int error = errno;
      ::unlink(name_.c_str());
      name_.clear();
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
  // Closes whichever of the two is open, removes the file and throws.
  [[noreturn]] void fail(int fd, std::FILE* file, const std::filesystem::path& path, int error) {
    if (file != nullptr) {
      std::fclose(file);
    } else if (fd >= 0) {
      ::close(fd);
    }
    ::unlink(name_.c_str());
    name_.clear();
    throwIoError("cannot write", path, error);
  }

  std::string name_;
};

FileWriter writerOf(std::span<const std::uint8_t> bytes) {
  return [bytes](std::FILE* file) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
      throw WorkbookError(ErrorKind::Io, "cannot write the file");
    }
  };
}

}  // namespace

void replaceFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  replaceFileAtomically(path, writerOf(bytes));
}

bool createFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  return createFileAtomically(path, writerOf(bytes));
}

void replaceFileAtomically(const std::filesystem::path& path, const FileWriter& write) {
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
    if (!S_ISREG(info.st_mode)) {
      throw WorkbookError(
          ErrorKind::Io,
          "cannot replace " + target.string() +
              (S_ISDIR(info.st_mode) ? ": it is a folder" : ": it is not a regular file"));
    }
    mode = static_cast<mode_t>(info.st_mode & 07777);
  }
  TemporaryFile temporary(target, write, mode);
  if (::rename(temporary.name(), target.c_str()) != 0)
    throwIoError("cannot replace", target, errno);
  temporary.release();
  syncFolder(target);
}

bool createFileAtomically(const std::filesystem::path& path, const FileWriter& write) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0) return false;
  TemporaryFile temporary(path, write, creationMode());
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
