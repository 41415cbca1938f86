#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace curvestake::cli {

// Gathers output and hands it on in pieces of about kPieceBytes, so that a long output is never
// held whole and the writer is not called once per line.
class PieceWriter {
 public:
  static constexpr std::size_t kPieceBytes = 1 << 16;

  explicit PieceWriter(const std::function<void(std::string_view)>& write) : write_(write) {}

  std::string& out() { return out_; }  // append here

  void handOnWhenFull() {
    if (out_.size() >= kPieceBytes) handOn();
  }
  void handOn() {
    write_(out_);
    out_.clear();
  }

 private:
  const std::function<void(std::string_view)>& write_;
  std::string out_;
};

}  // namespace curvestake::cli
