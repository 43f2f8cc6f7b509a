/*
 * Puts level documents on disk and reads them back, with system calls kept behind LevelFileSystem
 * so that the save and load procedures hold only the order of steps. Saving encodes the draft,
 * checks that the text decodes, writes it to a temporary name beside the target and swaps it in by
 * renames. Loading runs the other way: a size-limited read, then decode, then open_layout.
 * Failures come back as messages in a FileStatus or LevelFileRead, and the document's path and
 * saved text change only after the disk work has succeeded.
 */
#include "files/level_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <system_error>

#include "files/level_document.h"
#include "files/user_files.h"

namespace yw::files {

namespace fs = std::filesystem;

namespace {

// Owns one open descriptor and closes it at the latest on destruction. Callers that care about the
// result must call close() themselves, since the destructor drops it.
class DiskOutput final : public LevelOutput {
public:
    explicit DiskOutput(int fd) : fd_(fd) {}
    ~DiskOutput() override { close(); }

    bool write(std::string_view bytes) override {
        // The system may take fewer bytes than offered: if 600 of 1000 are written, the loop goes
        // round again with the last 400. A call interrupted by a signal is simply repeated.
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            // Zero counts as failure too, otherwise a descriptor that accepts nothing would keep
            // the loop spinning.
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }
    bool flush() override { return ::fsync(fd_) == 0; }
    bool close() override {
        if (fd_ < 0) return true;
        const int fd = fd_;
        // Cleared before the system call, so a second close() or the destructor cannot close a
        // descriptor number that has since been given to another file. The repeated call returns
        // true.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

class Disk final : public LevelFileSystem {
public:
    std::unique_ptr<LevelOutput> create(const fs::path& path) override {
        // Exclusive: a name that is taken (or a link planted under it) is never written through.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) return nullptr;
        return std::make_unique<DiskOutput>(fd);
    }

    PathKind kind(const fs::path& path) override {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(path, ec);
        if (ec || status.type() == fs::file_type::not_found) return PathKind::none;
        // The link itself is examined, not its target, so even a dangling link counts as a file;
        // save() then renames the link to the backup name and leaves its target alone.
        if (status.type() == fs::file_type::regular || status.type() == fs::file_type::symlink) {
            return PathKind::file;
        }
        return PathKind::other;
    }

    bool rename(const fs::path& from, const fs::path& to) override {
        std::error_code ec;
        fs::rename(from, to, ec);
        if (ec) return false;
        // Make the new name itself durable; a failure here cannot undo the rename.
        const fs::path folder = to.has_parent_path() ? to.parent_path() : fs::path(".");
        if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return true;
    }

    void remove(const fs::path& path) override {
        std::error_code ec;
        fs::remove(path, ec);
    }

    LevelFileText read(const fs::path& path, std::uintmax_t limit) override {
        LevelFileText out;
        // Non-blocking, so that a pipe or a device under a .json name cannot stall the game.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return out;
        struct stat st {};
        // The check is made on the open descriptor rather than the path, so it describes the very
        // file that is read below.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return out;
        }
        if (static_cast<std::uintmax_t>(st.st_size) > limit) {
            ::close(fd);
            out.status = LevelFileText::Status::too_large;
            return out;
        }
        // The file may grow between the size check and the read: read at most one byte past
        // the limit, enough to tell.
        std::string text(static_cast<std::size_t>(st.st_size) + 1, '\0');
        std::size_t used = 0;
        for (;;) {
            // A full buffer means the file outgrew its measured size. The buffer roughly doubles
            // (11 becomes 23) but stops at limit + 1; once that is full, the used > limit test
            // below refuses the file.
            if (used == text.size()) {
                if (text.size() > limit) break;
                text.resize(std::min<std::uintmax_t>(limit + 1, text.size() * 2 + 1));
            }
            const ssize_t n = ::read(fd, text.data() + used, text.size() - used);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                ::close(fd);
                return out;
            }
            if (n == 0) break;
            used += static_cast<std::size_t>(n);
        }
        ::close(fd);
        text.resize(used);
        if (used > limit) {
            out.status = LevelFileText::Status::too_large;
            return out;
        }
        out.status = LevelFileText::Status::ok;
        out.text = std::move(text);
        return out;
    }

    std::int64_t microseconds() override {
        using namespace std::chrono;
        return duration_cast<std::chrono::microseconds>(system_clock::now().time_since_epoch())
            .count();
    }
};

// path + suffix + a clock value that names nothing yet.
fs::path unused_name(LevelFileSystem& fsys, const fs::path& path, std::string_view suffix) {
    std::int64_t stamp = fsys.microseconds();
    for (;;) {
        fs::path candidate = path;
        candidate += std::string(suffix) + std::to_string(stamp);
        if (fsys.kind(candidate) == PathKind::none) return candidate;
        // A taken name moves on by one: if ".writing_1700" exists, ".writing_1701" is tried next.
        ++stamp;
    }
}

FileStatus refused(std::string_view message) { return {false, std::string(message)}; }

}  // namespace

LevelFileSystem& disk() {
    static Disk instance;
    return instance;
}

fs::path levels_dir() { return data_dir() / std::string(LEVELS_FOLDER); }

bool ensure_levels_dir() {
    std::error_code ec;
    fs::create_directories(levels_dir(), ec);
    // create_directories also returns false when the folder already exists, so its result is not
    // used; the error code and a look at the path decide.
    return !ec && fs::is_directory(levels_dir(), ec);
}

std::string proposed_level_file_name() {
    using namespace std::chrono;
    const auto seconds = duration_cast<std::chrono::seconds>(
                             system_clock::now().time_since_epoch())
                             .count();
    return "level_" + std::to_string(seconds) + ".json";
}

// Only the file name is searched, so dots in folder names do not count. "a.b.JSON" gives "json",
// "name." gives "", and ".json" gives "json". Only ASCII letters are lowered.
std::string lower_extension(const fs::path& path) {
    const std::string name = path.filename().string();
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return "";
    std::string ext = name.substr(dot + 1);
    for (char& c : ext) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return ext;
}

FileStatus LevelDocument::save(const fs::path& path) { return save(path, disk()); }
FileStatus LevelDocument::load(const fs::path& path) { return load(path, disk()); }

FileStatus LevelDocument::save(const fs::path& path, LevelFileSystem& fsys) {
    // Runs before draft_ is encoded, and so also takes place when the save is refused further
    // down.
    commit_change();
    if (lower_extension(path) != "json") return refused(MSG_NOT_JSON);
    // What is written must read back: a draft the reader would refuse is never put on disk.
    const std::string text = encode(draft_);
    if (const LevelFileRead back = decode(text); !back.level) return refused(back.error);

    const fs::path temp = unused_name(fsys, path, ".writing_");
    std::unique_ptr<LevelOutput> out = fsys.create(temp);
    if (!out) return refused(MSG_CANNOT_CREATE);
    bool complete = out->write(text) && out->flush();
    // close() stands first so that it runs even after a failed write; its own failure also makes
    // the save fail, because some write errors are reported only there.
    complete = out->close() && complete;
    out.reset();
    if (!complete) {
        fsys.remove(temp);
        return refused(MSG_WRITE_FAILED);
    }

    // From here until the final rename the old file lives on as the backup.
    std::optional<fs::path> backup;
    switch (fsys.kind(path)) {
        case PathKind::none: break;
        case PathKind::file:
            backup = unused_name(fsys, path, ".backup_");
            // If this rename fails the old file still has its own name, so only the temporary file
            // needs clearing away.
            if (!fsys.rename(path, *backup)) {
                fsys.remove(temp);
                return refused(MSG_CANNOT_REPLACE);
            }
            break;
        case PathKind::other:
            // A folder or a device under the chosen name is not a level file to replace.
            fsys.remove(temp);
            return refused(MSG_CANNOT_REPLACE);
    }
    if (!fsys.rename(temp, path)) {
        fsys.remove(temp);
        // Without a backup there is nothing to move back and the rename is skipped. With one, only
        // a failed move back reaches the next line, which tells the player where the old file is.
        if (!backup || fsys.rename(*backup, path)) return refused(MSG_KEPT_OLD);
        return refused(std::string(MSG_BACKUP_AT) + backup->string());
    }
    if (backup) fsys.remove(*backup);
    file_path_ = path;
    // Keeps the exact text that was written, the reference for the document's "unsaved" mark.
    saved_text_ = text;
    return {true, std::string(MSG_SAVED) + path.string()};
}

LevelFileRead read_level_file(const fs::path& path, LevelFileSystem& fsys) {
    const LevelFileText file = fsys.read(path, MAX_LEVEL_FILE_BYTES);
    switch (file.status) {
        case LevelFileText::Status::unreadable:
            return {std::string(MSG_CANNOT_OPEN), std::nullopt};
        case LevelFileText::Status::too_large:
            return {std::string(MSG_TOO_LARGE), std::nullopt};
        case LevelFileText::Status::ok: break;
    }
    return decode(file.text);
}

FileStatus LevelDocument::load(const fs::path& path, LevelFileSystem& fsys) {
    LevelFileRead read = read_level_file(path, fsys);
    // A refused file returns before the document is touched, so the open level and its path stay
    // as they were.
    if (!read.level) return refused(read.error);
    open_layout(*read.level);
    file_path_ = path;
    return {true, std::string(MSG_LOADED) + path.string()};
}

}  // namespace yw::files
