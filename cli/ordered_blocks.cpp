#include "cli/ordered_blocks.h"

#include <array>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace curvestake::cli {
namespace {

// Blocks made ahead of the one being written: enough that neither thread waits for the writing,
// few enough that the texts stay a few megabytes.
constexpr std::size_t kSlots = 4;

// The blocks in flight, shared by the two threads under `mutex`. Block b is made into slot
// b % kSlots, which is free once block b - kSlots has been written.
struct Blocks {
  std::size_t count = 0;
  std::size_t next = 0;     // the next block to make
  std::size_t written = 0;  // blocks written so far
  std::array<std::string, kSlots> texts;
  std::array<bool, kSlots> made{};
  bool stop = false;  // a block failed: no more are made
  std::exception_ptr failed;
  std::mutex mutex;
  std::condition_variable changed;

  bool canTake() const { return !stop && next < count && next < written + kSlots; }

  // Takes the next block, makes it with the lock let go, and marks it made.
  void makeNext(std::unique_lock<std::mutex>& lock, const MakeBlock& make) {
    const std::size_t block = next++;
    std::string& text = texts[block % kSlots];
    lock.unlock();
    try {
      text.clear();
      make(block, text);
    } catch (...) {
      lock.lock();
      if (!failed) failed = std::current_exception();
      stop = true;
      changed.notify_all();
      return;
    }
    lock.lock();
    made[block % kSlots] = true;
    changed.notify_all();
  }
};

void makeBlocksAlone(std::size_t count, const MakeBlock& make, const Writer& write) {
  std::string text;
  for (std::size_t block = 0; block < count; ++block) {
    text.clear();
    make(block, text);
    write(text);
  }
}

}  // namespace

void writeBlocksInOrder(std::size_t count, const MakeBlock& make, const Writer& write) {
  if (count < 2 || std::thread::hardware_concurrency() < 2) {
    makeBlocksAlone(count, make, write);
    return;
  }
  Blocks blocks;
  blocks.count = count;
  std::thread helper([&] {
    std::unique_lock lock(blocks.mutex);
    for (;;) {
      blocks.changed.wait(lock,
                          [&] { return blocks.stop || blocks.next == count || blocks.canTake(); });
      if (blocks.stop || blocks.next == count) return;
      blocks.makeNext(lock, make);
    }
  });
  try {
    std::unique_lock lock(blocks.mutex);
    while (blocks.written < count && !blocks.stop) {
      const std::size_t slot = blocks.written % kSlots;
      if (blocks.made[slot]) {
        // No thread touches this slot until `written` moves past it.
        lock.unlock();
        write(blocks.texts[slot]);
        lock.lock();
        blocks.made[slot] = false;
        ++blocks.written;
        blocks.changed.notify_all();
      } else if (blocks.canTake()) {
        blocks.makeNext(lock, make);
      } else {
        blocks.changed.wait(lock);
      }
    }
  } catch (...) {
    {
      const std::lock_guard lock(blocks.mutex);
      blocks.stop = true;
    }
    blocks.changed.notify_all();
    helper.join();
    throw;
  }
  helper.join();
  if (blocks.failed) std::rethrow_exception(blocks.failed);
}

}  // namespace curvestake::cli
