#include "files/user_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

namespace yw::files {

namespace fs = std::filesystem;

namespace {

// A file descriptor closed when it goes out of scope (which also drops its lock).
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

// Follows symbolic links to the file they end at (which need not exist yet); nothing for a
// loop or a link that cannot be read.
std::optional<fs::path> resolve_links(const fs::path& path) {
    fs::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) return std::nullopt;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return std::nullopt;
}

fs::path folder_of(const fs::path& p) { return p.has_parent_path() ? p.parent_path() : fs::path("."); }

std::string temp_prefix(const fs::path& target) { return "." + target.filename().string() + ".tmp"; }

// Whether fd is still the file at `path` (and not a file that a finished save renamed away).
bool same_file(int fd, const fs::path& path) {
    struct stat open_st {};
    struct stat path_st {};
    return ::fstat(fd, &open_st) == 0 && ::lstat(path.c_str(), &path_st) == 0 &&
           open_st.st_dev == path_st.st_dev && open_st.st_ino == path_st.st_ino;
}

// Opens and locks the temporary at `temp` for writing; a descriptor below 0 when another run
// holds it or it cannot be had.
int lock_temporary(const fs::path& temp) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !same_file(fd, temp)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void sync_folder(const fs::path& folder) {
    const Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir) ::fsync(dir.get());
}

// ".<name>.tmp", ".<name>.tmp<digits>" as older builds named them, and the temporary of a
// damaged copy being kept aside, ".<name>.damaged-<time>.tmp".
bool is_our_temporary(const std::string& entry, const fs::path& target) {
    const std::string name = target.filename().string();
    const std::string prefix = temp_prefix(target);
    if (entry.compare(0, prefix.size(), prefix) == 0) {
        for (std::size_t i = prefix.size(); i < entry.size(); ++i) {
            if (entry[i] < '0' || entry[i] > '9') return false;
        }
        return true;
    }
    const std::string aside = "." + name + ".damaged-";
    return entry.size() > aside.size() + 4 && entry.compare(0, aside.size(), aside) == 0 &&
           entry.compare(entry.size() - 4, 4, ".tmp") == 0;
}

// Removes the temporaries of `target` that no running save holds.
void remove_stale_temporaries(const fs::path& target) {
    std::error_code ec;
    fs::directory_iterator it(folder_of(target), ec);
    if (ec) return;
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        if (!is_our_temporary(name, target)) continue;
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
        const Fd fd(::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        if (!fd || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;  // a save under way
        if (same_file(fd.get(), entry.path())) ::unlink(entry.path().c_str());
    }
}

std::string time_stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "0";
    if (::localtime_r(&now, &local)) std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

fs::path data_dir() {
    // The XDG rules ignore relative values.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return fs::path(xdg) / "yingwei";
    }
    const char* home = std::getenv("HOME");
    fs::path base = (home && *home) ? fs::path(home) : fs::temp_directory_path();
    return base / ".local" / "share" / "yingwei";
}

std::optional<std::string> read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

bool write_file_atomic(const fs::path& path, std::string_view bytes) {
    const std::optional<fs::path> resolved = resolve_links(path);
    if (!resolved) return false;
    const fs::path& target = *resolved;
    const fs::path folder = folder_of(target);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return false;

    const fs::path temp = folder / temp_prefix(target);
    const Fd fd(lock_temporary(temp));
    if (!fd) return false;
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    bool ok = ::ftruncate(fd.get(), 0) == 0 && write_all(fd.get(), bytes);
    if (ok && replacing) ok = ::fchmod(fd.get(), old.st_mode & 07777) == 0;
    ok = ok && ::fsync(fd.get()) == 0;
    // Renamed while still locked, so a second writer waiting on this temporary sees that it is
    // gone before it could write into what is now the real file.
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    sync_folder(folder);
    return true;
}

std::optional<std::string> UserFile::read() {
    damaged_bytes_.clear();
    if (const std::optional<fs::path> target = resolve_links(path_)) remove_stale_temporaries(*target);
    // Without blocking: a pipe in the file's place must not stall the start.
    const Fd fd(::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd) {
        state_ = errno == ENOENT ? State::missing : State::unreadable;
        return std::nullopt;
    }
    // Only a plain file is ours to read and replace: a folder, a pipe or a device in its place
    // is left alone.
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        state_ = State::unreadable;
        return std::nullopt;
    }
    std::string text;
    char chunk[1 << 14];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {  // an I/O error
            state_ = State::unreadable;
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(chunk, static_cast<std::size_t>(n));
    }
    state_ = State::fine;
    return text;
}

void UserFile::mark_damaged(std::string_view original) {
    if (state_ != State::fine) return;
    state_ = State::damaged;
    damaged_bytes_.assign(original);
}

bool UserFile::keep_damaged_aside() {
    // An empty file holds nothing to keep.
    if (damaged_bytes_.empty()) return true;
    const std::optional<fs::path> target = resolve_links(path_);
    if (!target) return false;
    const std::string base = target->filename().string() + ".damaged-" + time_stamp();
    for (int n = 1; n < 100; ++n) {
        const fs::path aside = folder_of(*target) / (n == 1 ? base : base + "-" + std::to_string(n));
        std::error_code ec;
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        if (!write_file_atomic(aside, damaged_bytes_)) return false;
        kept_aside_ = aside;
        damaged_bytes_.clear();
        return true;
    }
    return false;
}

bool UserFile::save(std::string_view bytes) {
    if (state_ == State::unread) read();
    if (state_ == State::unreadable) return false;
    if (state_ == State::damaged && kept_aside_.empty() && !keep_damaged_aside()) return false;
    if (!write_file_atomic(path_, bytes)) return false;
    state_ = State::fine;
    return true;
}

}  // namespace yw::files
