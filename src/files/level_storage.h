#pragma once
// Saving and loading level files, and the folder the workshop keeps them in.
//
// Saving never loses the old file: the new text goes to "<path>.writing_<µs>" and is flushed to
// disk; only then is the old file renamed to "<path>.backup_<µs>" and the new one renamed into
// its place, and the backup is removed last. Whatever step fails, the old file is still there
// under its own name or as the backup (and the failure message names the backup when it could
// not be moved back). LevelDocument::save and ::load (level_document.h) run these procedures;
// the file system is a seam so that tests can make any step fail.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "files/level_file.h"

namespace yw::files {

inline constexpr std::uintmax_t MAX_LEVEL_FILE_BYTES = 1024 * 1024;
inline constexpr std::string_view LEVELS_FOLDER = "levels";

inline constexpr std::string_view MSG_NOT_JSON = "请选择 .json 文件";
inline constexpr std::string_view MSG_CANNOT_CREATE = "保存失败：无法写入所选位置";
inline constexpr std::string_view MSG_WRITE_FAILED = "保存失败：写入未完成，原文件保留";
inline constexpr std::string_view MSG_CANNOT_REPLACE = "保存失败：原文件无法替换";
inline constexpr std::string_view MSG_KEPT_OLD = "保存失败；原文件已保留。";
inline constexpr std::string_view MSG_BACKUP_AT = "保存失败；原文件备份位于：";  // + backup path
inline constexpr std::string_view MSG_SAVED = "已保存：";                        // + path
inline constexpr std::string_view MSG_CANNOT_OPEN = "读取失败：无法打开文件";
inline constexpr std::string_view MSG_TOO_LARGE = "文件过大，关卡上限为 1 MB";
inline constexpr std::string_view MSG_LOADED = "已读取：";  // + path

// A file being written: the three steps can fail on their own.
class LevelOutput {
public:
    virtual ~LevelOutput() = default;
    virtual bool write(std::string_view bytes) = 0;
    virtual bool flush() = 0;  // down to the disk, not only out of the process
    virtual bool close() = 0;
};

enum class PathKind : std::uint8_t { none, file, other };

struct LevelFileText {
    enum class Status : std::uint8_t { ok, unreadable, too_large } status = Status::unreadable;
    std::string text;
};

class LevelFileSystem {
public:
    virtual ~LevelFileSystem() = default;
    // A new, empty file; nullptr when it cannot be created (or already exists).
    virtual std::unique_ptr<LevelOutput> create(const std::filesystem::path& path) = 0;
    // What is at path: nothing, a regular file, or something else (a folder, a device).
    virtual PathKind kind(const std::filesystem::path& path) = 0;
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual void remove(const std::filesystem::path& path) = 0;
    // A regular file's whole text, refused unread when it holds more than `limit` bytes.
    virtual LevelFileText read(const std::filesystem::path& path, std::uintmax_t limit) = 0;
    // A microsecond clock for the names of the temporary and backup files.
    virtual std::int64_t microseconds() = 0;
};

// The real file system.
LevelFileSystem& disk();

// A level file opened by its path, as the workshop's loading reads one: refused with
// MSG_CANNOT_OPEN when it cannot be opened (or is no regular file), MSG_TOO_LARGE past
// MAX_LEVEL_FILE_BYTES (before reading it), else with the reader's own message.
LevelFileRead read_level_file(const std::filesystem::path& path, LevelFileSystem& fs = disk());

// data_dir() / "levels"; not created here.
std::filesystem::path levels_dir();
// Creates the levels folder (file dialogs call this when they open); false when it cannot be.
bool ensure_levels_dir();
// The name proposed for a new file: "level_<unix seconds>.json".
std::string proposed_level_file_name();

// The path's extension in lower case, without the dot ("" for none).
std::string lower_extension(const std::filesystem::path& path);

}  // namespace yw::files
