#pragma once
// What the file chooser shows of one folder, read apart from any widget: the sub-folders
// first, then the files that pass the filter, each group in natural order ("level_2" before
// "level_10", case ignored). A folder that cannot be read gives an empty listing with a
// message instead of an exception, so browsing into /root or a folder that vanished is
// harmless.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yw::ui {

// A file dialog's filter in the "patterns ; description" form ("*.json ; 关卡布局"). Several
// patterns may be given, separated by commas or spaces.
struct FileFilter {
    std::vector<std::string> patterns;  // empty: every file
    std::string description;

    static FileFilter parse(std::string_view text);
    // "关卡布局 (*.json)"
    std::string label() const;
    // Case-insensitive glob match of a file name (`*` any run, `?` one character).
    bool matches(std::string_view file_name) const;
};

struct FolderEntry {
    std::string name;  // as shown: UTF-8, broken bytes replaced
    std::filesystem::path path;
    bool folder = false;
    std::optional<std::uintmax_t> size;  // files only, when known
    std::optional<std::time_t> modified;
};

struct FolderListing {
    std::filesystem::path folder;
    std::vector<FolderEntry> entries;
    // "" when the folder was read; otherwise why it shows nothing.
    std::string error;
};

inline constexpr std::string_view MSG_FOLDER_UNREADABLE = "无法读取此文件夹：";  // + reason
inline constexpr std::string_view MSG_FOLDER_MISSING = "此文件夹不存在或已被移走。";

// Reads `folder`. Names starting with "." are left out unless `show_hidden`.
FolderListing read_folder(const std::filesystem::path& folder, const FileFilter& filter,
                          bool show_hidden = false);

// Natural order: digit runs compare by value, letters without case.
bool natural_less(std::string_view a, std::string_view b);

// The folder itself when it exists, else its nearest existing ancestor, else the root of the
// file system. Relative paths are taken from the current folder.
std::filesystem::path nearest_existing_folder(const std::filesystem::path& folder);

// A path as UTF-8 for display (bytes that are not UTF-8 become U+FFFD).
std::string display_path(const std::filesystem::path& path);

}  // namespace yw::ui
