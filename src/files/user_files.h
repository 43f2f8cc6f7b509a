#pragma once
// Files in the per-user data directory, and the rules every one of them follows so that a player
// never loses what the game has written for them.
//
//   UserFile file(data_dir() / "desktop_tutorials_v1.json");
//   Seen seen = load_user_file(file, Seen{}, parse_seen, recover_seen);  // at start
//   ...
//   file.save(seen_to_text(seen));                                      // after a change
//
// Reading is forgiving: a missing, unreadable or damaged file gives the defaults, silently.
// Saving is careful:
//   - A file that exists but cannot be read (no permission, a folder in its place, an I/O error)
//     is never overwritten: save() refuses, and the game keeps its state in memory.
//   - A file that was read but that its type's strict reader refused is "damaged". Its type's
//     lenient recovery hook pulls out what it can, and before the first save replaces it the
//     original is kept aside, once, as "<name>.damaged-<YYYYMMDD-HHMMSS>" beside it. A save whose
//     keeping aside fails is refused.
//   - Every write goes through a temporary file in the target's folder and a rename, so a crash
//     never leaves half a file. The temporary's name is fixed per target (".<name>.tmp"): a
//     later save reuses and replaces it, and read() removes the stale temporaries of that
//     target left by killed runs (also the ".<name>.tmp<pid>" names of older builds). A lock
//     on the temporary keeps two running games from writing the same one at once.
//   - A file that is a symbolic link is written through to its target; the link stays.
//   - A replaced file keeps its permission bits.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace yw::files {

// $XDG_DATA_HOME/yingwei, or ~/.local/share/yingwei when XDG_DATA_HOME is unset or relative.
// The folder is not created here.
std::filesystem::path data_dir();

// The whole file, or nothing when it is missing or unreadable. No bookkeeping: for files the
// game only reads (assets, level files opened by the player).
std::optional<std::string> read_file(const std::filesystem::path& path);

// Replaces `path` (through its symbolic links) with `bytes` by a temporary file and a rename,
// creating its folder when missing. Returns false, leaving any old file untouched, when
// anything fails. No bookkeeping: UserFile::save adds the per-user rules on top.
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes);

class UserFile {
public:
    enum class State {
        unread,      // read() not called yet
        missing,     // no file: defaults, and the first save creates it
        fine,        // read, and (as far as the helper knows) good
        damaged,     // read, but its type's strict reader refused it
        unreadable,  // exists but cannot be read: never overwritten
    };

    UserFile() = default;
    explicit UserFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }
    State state() const { return state_; }

    // Removes this file's stale temporaries, then reads it. The bytes when it could be read
    // (state fine); nothing when it is missing or unreadable.
    std::optional<std::string> read();
    // The file type's strict reader refused `original`, the bytes read() gave: they are kept
    // aside before the first save replaces the file.
    void mark_damaged(std::string_view original);
    // Replaces the file with `bytes` under the rules above. false when refused or failed;
    // nothing is reported, the caller keeps its state in memory. A file never read() before is
    // probed first, so an unreadable one is still never overwritten.
    bool save(std::string_view bytes);
    // Where the damaged original was kept, once it has been (empty until then).
    const std::filesystem::path& kept_aside() const { return kept_aside_; }

private:
    bool keep_damaged_aside();

    std::filesystem::path path_;
    State state_ = State::unread;
    std::string damaged_bytes_;  // the damaged original, until it is kept aside
    std::filesystem::path kept_aside_;
};

// The usual load of one file type.
//   parse(std::string_view text) -> std::optional<T>: the strict reader, empty when damaged;
//   recover(std::string_view text, T defaults) -> T: the lenient hook for a damaged text.
// Missing and unreadable files give `defaults`.
template <class T, class Parse, class Recover>
T load_user_file(UserFile& file, T defaults, Parse&& parse, Recover&& recover) {
    const std::optional<std::string> text = file.read();
    if (!text) return defaults;
    if (std::optional<T> value = parse(std::string_view(*text))) return std::move(*value);
    file.mark_damaged(*text);
    return recover(std::string_view(*text), std::move(defaults));
}

}  // namespace yw::files
