#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "xls/bytes.h"

// A stream laid out as pieces: bytes written into a buffer of its own, and spans of buffers
// that outlive it (a sheet's new cell records). The container writes the pieces one after the
// other, so a stream of many megabytes is never assembled in one more copy only to be copied
// again.
namespace curvestake::xls::detail {

using Pieces = std::vector<std::span<const std::uint8_t>>;

class StreamPieces {
 public:
  // Where new bytes go; what is written here follows every piece laid out so far.
  Bytes& bytes() { return own_; }
  // Lays out `piece` next, without copying it; it must stay unchanged until written.
  void borrow(std::span<const std::uint8_t> piece) {
    if (piece.empty()) return;
    closeOwnRun();
    runs_.push_back({0, 0, piece});
    borrowedSize_ += piece.size();
  }
  // The stream position of the next byte.
  std::size_t size() const { return borrowedSize_ + own_.size(); }

  // In order; valid until the next change.
  Pieces pieces() const {
    Pieces out;
    out.reserve(runs_.size() + 1);
    for (const Run& run : runs_) {
      out.push_back(run.borrowed.empty() ? std::span<const std::uint8_t>(own_).subspan(
                                               run.ownBegin, run.ownEnd - run.ownBegin)
                                         : run.borrowed);
    }
    if (own_.size() > ownClosed_) {
      out.push_back(std::span<const std::uint8_t>(own_).subspan(ownClosed_));
    }
    return out;
  }

 private:
  // A stretch of the own buffer, by offsets since the buffer may still move, or a borrowed span.
  struct Run {
    std::size_t ownBegin;
    std::size_t ownEnd;
    std::span<const std::uint8_t> borrowed;
  };

  void closeOwnRun() {
    if (own_.size() > ownClosed_) runs_.push_back({ownClosed_, own_.size(), {}});
    ownClosed_ = own_.size();
  }

  Bytes own_;
  std::vector<Run> runs_;
  std::size_t ownClosed_ = 0;
  std::size_t borrowedSize_ = 0;
};

}  // namespace curvestake::xls::detail
