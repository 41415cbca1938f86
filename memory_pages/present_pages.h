#pragma once

#include <cstddef>
#include <cstdint>

// Large buffers made present before they are filled. On a virtual machine every first touch of
// a page traps to the kernel and on to the host: filling the 13 MB of a day's measured points
// page by page took twice as long as filling the same memory made present in one system call.
namespace curvestake::memory {

// Makes the whole pages of [begin, begin + bytes) present and writable at once, their contents
// unchanged (a page never written reads as zeros either way). Does nothing for less than a
// megabyte, where the faults cost little, or where the system cannot (Linux before 5.14).
void makePagesPresent(std::uintptr_t begin, std::size_t bytes);

// The room a container has reserved past its elements, made present before it is filled.
template <typename Container>
void makeRoomPresent(const Container& container) {
  using Element = typename Container::value_type;
  makePagesPresent(
      reinterpret_cast<std::uintptr_t>(container.data()) + container.size() * sizeof(Element),
      (container.capacity() - container.size()) * sizeof(Element));
}

}  // namespace curvestake::memory
