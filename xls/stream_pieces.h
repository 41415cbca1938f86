#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "xls/bytes.h"
#include "xls/workbook_error.h"

// A stream laid out as pieces: bytes written into a buffer of its own, spans of buffers that
// outlive it (a sheet's new cell records), and pieces made only as they are written (the shared
// string table). The container writes the pieces one after the other, so a stream of many
// megabytes is never assembled in one more copy only to be copied again.
namespace curvestake::xls::detail {

// Takes the next bytes of a piece.
using PieceWriter = std::function<void(std::span<const std::uint8_t> bytes)>;
// Makes a piece, handing its bytes in order to `write` in as many calls as it likes.
using PieceMaker = std::function<void(const PieceWriter& write)>;

struct Piece {
  std::span<const std::uint8_t> bytes;
  const PieceMaker* make = nullptr;  // when set, the piece is made by it and `bytes` is unused
};
using Pieces = std::vector<Piece>;

// Writes the pieces in order through `write`.
void writePieces(const Pieces& pieces, const PieceWriter& write);

class StreamPieces {
 public:
  // Where new bytes go; what is written here follows every piece laid out so far.
  Bytes& bytes() { return own_; }
  // Lays out `piece` next, without copying it; it must stay unchanged until written.
  void borrow(std::span<const std::uint8_t> piece) {
    if (piece.empty()) return;
    closeOwnRun();
    runs_.push_back({0, 0, piece, nullptr});
    laidOutElsewhere_ += piece.size();
  }
  // Lays out next a piece of exactly `size` bytes that `make` writes when the stream is written.
  void make(std::size_t size, PieceMaker make) {
    closeOwnRun();
    makers_.push_back(std::make_unique<Maker>(Maker{size, std::move(make), {}}));
    Maker& maker = *makers_.back();
    // Positions after the piece depend on its size: a piece of another size is a fault here.
    maker.checked = [&maker](const PieceWriter& write) {
      std::size_t written = 0;
      maker.make([&](std::span<const std::uint8_t> bytes) {
        written += bytes.size();
        write(bytes);
      });
      if (written != maker.size) {
        throw WorkbookError(ErrorKind::Unsupported,
                            "a piece of the workbook stream came out " + std::to_string(written) +
                                " bytes long, not " + std::to_string(maker.size));
      }
    };
    runs_.push_back({0, 0, {}, &maker.checked});
    laidOutElsewhere_ += size;
  }
  // The stream position of the next byte.
  std::size_t size() const { return laidOutElsewhere_ + own_.size(); }

  // In order; valid until the next change.
  Pieces pieces() const {
    Pieces out;
    out.reserve(runs_.size() + 1);
    for (const Run& run : runs_) {
      if (run.make != nullptr) {
        out.push_back({{}, run.make});
      } else if (!run.borrowed.empty()) {
        out.push_back({run.borrowed, nullptr});
      } else {
        out.push_back(
            {std::span<const std::uint8_t>(own_).subspan(run.ownBegin, run.ownEnd - run.ownBegin),
             nullptr});
      }
    }
    if (own_.size() > ownClosed_) {
      out.push_back({std::span<const std::uint8_t>(own_).subspan(ownClosed_), nullptr});
    }
    return out;
  }

 private:
  // A stretch of the own buffer, by offsets since the buffer may still move, a borrowed span or
  // a made piece.
  struct Run {
    std::size_t ownBegin;
    std::size_t ownEnd;
    std::span<const std::uint8_t> borrowed;
    const PieceMaker* make;
  };
  struct Maker {
    std::size_t size;
    PieceMaker make;
    PieceMaker checked;
  };

  void closeOwnRun() {
    if (own_.size() > ownClosed_) runs_.push_back({ownClosed_, own_.size(), {}, nullptr});
    ownClosed_ = own_.size();
  }

  Bytes own_;
  std::vector<Run> runs_;
  std::vector<std::unique_ptr<Maker>> makers_;  // kept in place: runs point at them
  std::size_t ownClosed_ = 0;
  std::size_t laidOutElsewhere_ = 0;
};

inline void writePieces(const Pieces& pieces, const PieceWriter& write) {
  for (const Piece& piece : pieces) {
    if (piece.make != nullptr) {
      (*piece.make)(write);
    } else if (!piece.bytes.empty()) {
      write(piece.bytes);
    }
  }
}

}  // namespace curvestake::xls::detail
