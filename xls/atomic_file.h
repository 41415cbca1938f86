#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <span>

// Files that are replaced whole or not at all.
namespace curvestake::xls::detail {

// Writes a file's whole content into `file`, open for writing at its start; throws
// WorkbookError when it cannot.
using FileWriter = std::function<void(std::FILE* file)>;

// Writes beside the target, flushes to disk, then renames over it; an existing target keeps
// its permissions. On failure the target is unchanged and no temporary file remains.
void replaceFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// As replaceFileAtomically, but only when nothing exists at the path; returns false, leaving
// everything as it was, when something does.
bool createFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// As above, with the content written by `write` straight into the temporary file, so that a
// large file is never held in memory whole.
void replaceFileAtomically(const std::filesystem::path& path, const FileWriter& write);
bool createFileAtomically(const std::filesystem::path& path, const FileWriter& write);

}  // namespace curvestake::xls::detail
