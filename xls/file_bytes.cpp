#include "xls/file_bytes.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "xls/io_error.h"

namespace curvestake::xls::detail {

namespace {
constexpr std::size_t kMapFrom = std::size_t{1} << 20;
}  // namespace

void ReleaseFileBuffer::operator()(std::uint8_t* bytes) const {
  if (mapped != 0) {
    ::munmap(bytes, mapped);
  } else {
    delete[] bytes;
  }
}

FileBytes::Buffer FileBytes::allocate(std::size_t capacity) {
  if (capacity >= kMapFrom) {
    void* mapped = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (mapped != MAP_FAILED)
      return Buffer(static_cast<std::uint8_t*>(mapped), ReleaseFileBuffer{capacity});
  }
  return Buffer(new std::uint8_t[capacity], ReleaseFileBuffer{});
}

FileBytes FileBytes::copyOf(std::span<const std::uint8_t> bytes) {
  FileBytes copy{allocate(bytes.size()), bytes.size()};
  std::copy(bytes.begin(), bytes.end(), copy.data.get());
  return copy;
}

FileBytes mapWholeFile(int fd, const std::filesystem::path& path) {
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::size_t>(info.st_size) >= kMapFrom) {
    const auto size = static_cast<std::size_t>(info.st_size);
    // No copy: the pages come from the page cache, each fault mapping its neighbours too.
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapped != MAP_FAILED) {
      return {FileBytes::Buffer(static_cast<std::uint8_t*>(mapped), ReleaseFileBuffer{size, true}),
              size};
    }
  }
  return readWholeFile(fd, path);
}

FileBytes readWholeFile(int fd, const std::filesystem::path& path) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) throwIoError("cannot read", path, errno);
  // One byte more than the file holds, so that the read meeting its end needs no more room.
  std::size_t capacity = (info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0) + 1;
  FileBytes bytes{FileBytes::allocate(capacity), 0};
  while (true) {
    if (bytes.size == capacity) {
      // The file grew since fstat: more room, in steps that keep the copies few.
      const std::size_t larger = capacity + std::max<std::size_t>(capacity / 2, 65536);
      auto grown = FileBytes::allocate(larger);
      std::copy(bytes.data.get(), bytes.data.get() + bytes.size, grown.get());
      bytes.data = std::move(grown);
      capacity = larger;
    }
    const ssize_t n = ::read(fd, bytes.data.get() + bytes.size, capacity - bytes.size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throwIoError("cannot read", path, errno);
    if (n == 0) return bytes;
    bytes.size += static_cast<std::size_t>(n);
  }
}

}  // namespace curvestake::xls::detail
