#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Pages of a file mapping handed back once a pass over the bytes has gone by them, so that a
// workbook of many megabytes is never resident whole while it is walked and then written again.
// The mapping is private and read-only: a page handed back comes back from the page cache,
// unchanged, when it is read again, so handing back too much costs time, never bytes.
namespace curvestake::xls::detail {

class PassedPages {
 public:
  // Nothing to hand back: bytes read into memory, which handing back would lose.
  PassedPages() = default;
  // A pass over `mapping` (a whole read-only file mapping) that starts at `from` within it:
  // nothing before `from` is handed back.
  PassedPages(std::span<const std::uint8_t> mapping, const std::uint8_t* from);
  PassedPages(const PassedPages&) = delete;
  PassedPages& operator=(const PassedPages&) = delete;

  // The pass has read what it needs of everything before `at`. The whole pages before it go
  // back once a megabyte of them has gathered; a pointer outside the mapping changes nothing.
  void passed(const std::uint8_t* at) {
    if (within(at) && address(at) - address(handedBack_) >= kGather) handBack(at);
  }
  // Hands back every whole page before `at` at once (the pass is over).
  void finish(const std::uint8_t* at) {
    if (within(at)) handBack(at);
  }

 private:
  static constexpr std::size_t kGather = std::size_t{1} << 20;
  static std::uintptr_t address(const std::uint8_t* at) {
    return reinterpret_cast<std::uintptr_t>(at);
  }
  // Past what went back and not past the mapping; never for bytes held in memory.
  bool within(const std::uint8_t* at) const {
    return end_ != nullptr && address(at) > address(handedBack_) && address(at) <= address(end_);
  }
  void handBack(const std::uint8_t* upTo);

  const std::uint8_t* end_ = nullptr;
  const std::uint8_t* handedBack_ = nullptr;  // a page boundary: the pages before it went back
};

}  // namespace curvestake::xls::detail
