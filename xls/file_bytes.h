#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "xls/passed_pages.h"

// A file read whole into memory.
namespace curvestake::xls::detail {

// The bytes, in a buffer the read fills without zeroing it first: for a workbook of many
// megabytes that pass over the memory costs as much as the read itself.
// A large buffer is mapped with its pages made at once: one system call instead of a page fault
// for each of thousands of pages.
struct ReleaseFileBuffer {
  std::size_t mapped = 0;  // bytes mapped; 0 for an allocation with new[]
  bool fromFile = false;   // mapped from the file itself, read-only
  void operator()(std::uint8_t* bytes) const;
};

struct FileBytes {
  using Buffer = std::unique_ptr<std::uint8_t[], ReleaseFileBuffer>;

  Buffer data;
  std::size_t size = 0;

  std::span<const std::uint8_t> view() const { return {data.get(), size}; }
  // A pass over these bytes from `from` that hands back the pages it has gone by when the bytes
  // are the file's own mapping, and nothing when they were read into memory.
  PassedPages passFrom(const std::uint8_t* from) const {
    if (!data.get_deleter().fromFile) return PassedPages();
    return PassedPages(view(), from);
  }
  static Buffer allocate(std::size_t capacity);
  static FileBytes copyOf(std::span<const std::uint8_t> bytes);
};

// The whole content of the file open at `fd`, read into one buffer of the file's size, so that
// it is never copied while a growing buffer doubles; `path` names the file in errors.
FileBytes readWholeFile(int fd, const std::filesystem::path& path);

// The same content mapped rather than copied, for a file nobody changes while the bytes are in
// use (updateWorkbook holds its lock); read as above when it cannot be mapped. The pages come in
// as they are first read, so that passes that hand them back (passFrom) keep few resident.
FileBytes mapWholeFile(int fd, const std::filesystem::path& path);

}  // namespace curvestake::xls::detail
