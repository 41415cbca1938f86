#include "xls/passed_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace curvestake::xls::detail {

namespace {

std::uintptr_t pageSize() {
  static const auto size = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  return size;
}

}  // namespace

PassedPages::PassedPages(std::span<const std::uint8_t> mapping, const std::uint8_t* from) {
  if (mapping.empty() || from < mapping.data() || from > mapping.data() + mapping.size()) return;
  end_ = mapping.data() + mapping.size();
  // The page `from` lies in may hold bytes before the pass.
  const std::uintptr_t page = pageSize();
  handedBack_ = from + ((page - address(from) % page) % page);
}

void PassedPages::handBack(const std::uint8_t* upTo) {
  // The page `upTo` lies in may still be read.
  const std::uint8_t* last = upTo - address(upTo) % pageSize();
  if (last <= handedBack_) return;
  // Failing costs only memory: the pages stay.
  ::madvise(const_cast<std::uint8_t*>(handedBack_), static_cast<std::size_t>(last - handedBack_),
            MADV_DONTNEED);
  handedBack_ = last;
}

}  // namespace curvestake::xls::detail
