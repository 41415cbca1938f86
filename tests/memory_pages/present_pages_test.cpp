#include "memory_pages/present_pages.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Making pages present must never change what they hold, and must make them present.
namespace curvestake::memory {
namespace {

std::size_t pageSize() { return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)); }

// How many whole pages of [begin, begin + bytes) the process has in memory.
std::size_t residentPages(std::uintptr_t begin, std::size_t bytes) {
  const std::uintptr_t first = (begin + pageSize() - 1) / pageSize() * pageSize();
  const std::uintptr_t last = (begin + bytes) / pageSize() * pageSize();
  std::vector<unsigned char> resident((last - first) / pageSize());
  if (::mincore(reinterpret_cast<void*>(first), last - first, resident.data()) != 0) return 0;
  std::size_t count = 0;
  for (const unsigned char r : resident) count += r & 1;
  return count;
}

TEST(PresentPages, AreMadePresentWithWhatTheyHeld) {
  const std::size_t bytes = std::size_t{4} << 20;
  void* mapped = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mapped, MAP_FAILED);
  // Small pages, so that a page written is a page present whatever the system's huge pages.
  ::madvise(mapped, bytes, MADV_NOHUGEPAGE);
  auto* memory = static_cast<unsigned char*>(mapped);
  const auto begin = reinterpret_cast<std::uintptr_t>(memory);
  // Two pages already written, the rest never touched.
  std::memset(memory + 5, 0xA5, 100);
  std::memset(memory + bytes / 2, 0x5A, 3 * pageSize() / 2);
  EXPECT_LE(residentPages(begin, bytes), 4u);

  makePagesPresent(begin, bytes);
  EXPECT_EQ(residentPages(begin, bytes), bytes / pageSize());
  for (std::size_t i = 0; i < bytes; ++i) {
    const unsigned char expected = i >= 5 && i < 105                                      ? 0xA5
                                   : i >= bytes / 2 && i < bytes / 2 + 3 * pageSize() / 2 ? 0x5A
                                                                                          : 0;
    ASSERT_EQ(memory[i], expected) << i;
  }
  ::munmap(mapped, bytes);
}

TEST(PresentPages, AContainersRoomAndNothingSmall) {
  std::vector<double> numbers{1.5, 2.5};
  numbers.reserve(std::size_t{1} << 20);  // 8 MB of room
  makeRoomPresent(numbers);
  const auto room = reinterpret_cast<std::uintptr_t>(numbers.data()) + 2 * sizeof(double);
  const std::size_t roomBytes = (numbers.capacity() - 2) * sizeof(double);
  EXPECT_GE(residentPages(room, roomBytes), roomBytes / pageSize() - 1);
  EXPECT_EQ(numbers, (std::vector<double>{1.5, 2.5}));

  // Below a megabyte the faults cost too little to be worth a system call.
  void* mapped =
      ::mmap(nullptr, 1 << 19, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mapped, MAP_FAILED);
  makePagesPresent(reinterpret_cast<std::uintptr_t>(mapped), 1 << 19);
  EXPECT_EQ(residentPages(reinterpret_cast<std::uintptr_t>(mapped), 1 << 19), 0u);
  ::munmap(mapped, 1 << 19);
}

}  // namespace
}  // namespace curvestake::memory
