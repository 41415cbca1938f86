#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

// Files that are replaced whole or not at all.
namespace curvestake::xls::detail {

// Writes beside the target, flushes to disk, then renames over it; an existing target keeps
// its permissions. On failure the target is unchanged and no temporary file remains.
void replaceFileAtomically(const std::filesystem::path& path,
                           std::span<const std::uint8_t> bytes);

// As replaceFileAtomically, but only when nothing exists at the path; returns false, leaving
// everything as it was, when something does.
bool createFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace curvestake::xls::detail
