#pragma once
// The per-user data directory and whole-file reads and writes. Every write goes through a
// temporary file in the same folder and a rename, so a crash never leaves half a file behind.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace yw::files {

// $XDG_DATA_HOME/yingwei, or ~/.local/share/yingwei when XDG_DATA_HOME is unset or relative.
// The folder is not created here.
std::filesystem::path data_dir();

// The whole file, or nothing when it is missing or unreadable.
std::optional<std::string> read_file(const std::filesystem::path& path);

// Replaces `path` with `bytes` atomically, creating its folder when missing.
// Returns false (and leaves any old file untouched) when anything fails.
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes);

}  // namespace yw::files
