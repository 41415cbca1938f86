#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "cli/alignment_table.h"

namespace curvestake::cli {

// Makes block `block`'s text into `text` (empty when handed over).
using MakeBlock = std::function<void(std::size_t block, std::string& text)>;

// Hands the texts of blocks 0 … count-1 to `write` in order. Where the machine has a second
// core, two threads make blocks, each taking the next one as it finishes its last, while the
// calling thread also writes the finished ones in order; a few blocks are made ahead of the one
// being written and no more, so the text is never held whole. A block's text must not depend on
// which thread makes it. A block that throws stops the making, and the exception comes out here.
void writeBlocksInOrder(std::size_t count, const MakeBlock& make, const Writer& write);

}  // namespace curvestake::cli
