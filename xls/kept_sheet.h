#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "xls/passed_pages.h"
#include "xls/sheet_model.h"

// Reading a sheet without modelling its cells: the rows of its cell table stay in the stream as
// blocks of 32, as SheetModel::encode lays them out, and only a change reaches into them.
namespace curvestake::xls::detail {

// The substream at `start`, its cell table kept in blocks; `end` is set past its EOF. None when
// its rows do not lie exactly as encode() lays them out (or anything in it is amiss): a full
// reading then decides. `stringCount` bounds the LABELSST indices. The walk tells `pages` how far
// it has come: a sheet of megabytes is not resident whole until it is written.
std::optional<SheetModel> keepSheet(std::span<const std::uint8_t> stream, std::size_t start,
                                    std::size_t stringCount, std::uint16_t defaultXf,
                                    std::size_t& end, PassedPages& pages);

}  // namespace curvestake::xls::detail
