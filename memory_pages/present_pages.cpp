#include "memory_pages/present_pages.h"

#include <sys/mman.h>
#include <unistd.h>

namespace curvestake::memory {

namespace {

constexpr std::size_t kWorthIt = std::size_t{1} << 20;
// Linux 5.14 on; older headers lack the name.
constexpr int kPopulateWrite = 23;

}  // namespace

void makePagesPresent(std::uintptr_t begin, std::size_t bytes) {
  if (bytes < kWorthIt) return;
  static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const std::uintptr_t first = (begin + page - 1) / page * page;
  const std::uintptr_t last = (begin + bytes) / page * page;
  if (last <= first) return;
  // Failing costs only time: the pages then come as they are first written.
  ::madvise(reinterpret_cast<void*>(first), last - first, kPopulateWrite);
}

}  // namespace curvestake::memory
