/*
 * Reads one folder into a sorted listing, and holds the name filter and path helpers that go with
 * it. read_folder walks the directory, drops hidden or unmatched entries, fills in size and time
 * for files, and sorts with natural_less. File system failures are taken as error codes: a folder
 * that can't be read yields a message in the listing, while a missing size or time just leaves
 * that field unset. nearest_existing_folder is separate and finds a folder that can be shown when
 * the wanted one is gone.
 */
#include "ui/folder_listing.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <system_error>

#include "platform/utf8.h"

namespace yw::ui {

namespace fs = std::filesystem;

namespace {

std::string trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return std::string(s);
}

// The cast is needed because std::tolower is undefined for negative values, which bytes of
// multi-byte characters can be.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Glob over bytes; `*` may match any run, so a multi-byte character is never split wrongly
// by it, and `?` is only ever used by people on ASCII names.
bool glob(std::string_view pattern, std::string_view name) {
    // star is the last `*` met and resume the place in the name where its run ends. On a mismatch
    // the run grows by one byte and matching restarts after the star. "*.js" on "a.b.js" first
    // tries the dot at 1, fails at "b", then grows the run to "a.b" and matches. Only the last
    // star needs retrying.
    size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up, so what is left of the pattern may only be stars, skipped above.
    return p == pattern.size();
}

std::string reason(const std::error_code& ec) {
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted)
        return std::string(MSG_FOLDER_UNREADABLE) + "没有访问权限。";
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory)
        return std::string(MSG_FOLDER_MISSING);
    return std::string(MSG_FOLDER_UNREADABLE) + "系统拒绝了读取。";
}

// The file clock may have another epoch than time_t, so the value is converted to system time
// first.
std::optional<std::time_t> modified_time(const fs::path& p) {
    std::error_code ec;
    const auto t = fs::last_write_time(p, ec);
    if (ec) return std::nullopt;
    const auto sys = std::chrono::file_clock::to_sys(t);
    return std::chrono::system_clock::to_time_t(sys);
}

}  // namespace

// "*.json, *.txt; Layouts" gives the patterns "*.json" and "*.txt" and the description "Layouts".
// Only the first semicolon splits, and without patterns the filter accepts every name.
FileFilter FileFilter::parse(std::string_view text) {
    FileFilter f;
    const size_t semi = text.find(';');
    const std::string_view pats = semi == std::string_view::npos ? text : text.substr(0, semi);
    if (semi != std::string_view::npos) f.description = trim(text.substr(semi + 1));
    std::string cur;
    auto flush = [&] {
        if (!cur.empty()) f.patterns.push_back(cur);
        cur.clear();
    };
    for (char c : pats) {
        if (c == ',' || std::isspace(static_cast<unsigned char>(c))) flush();
        else cur += c;
    }
    // Adds the last pattern, which has no separator after it.
    flush();
    return f;
}

std::string FileFilter::label() const {
    std::string pats = patterns.empty() ? std::string(1, '*') : patterns.front();
    for (size_t i = 1; i < patterns.size(); ++i) pats += ", " + patterns[i];
    return description.empty() ? pats : description + " (" + pats + ")";
}

bool FileFilter::matches(std::string_view file_name) const {
    if (patterns.empty()) return true;
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const std::string& p) { return glob(p, file_name); });
}

// Sorts "a2" before "a10". Digit runs are compared as text of equal length, never converted to
// numbers, so long runs can't overflow.
bool natural_less(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (is_digit(a[i]) && is_digit(b[j])) {
            // Compare the runs by value: skip leading zeros, then longer is larger.
            size_t ie = i, je = j;
            while (ie < a.size() && is_digit(a[ie])) ++ie;
            while (je < b.size() && is_digit(b[je])) ++je;
            // Stops one digit short of the end, so "000" keeps a "0" to compare.
            size_t is = i, js = j;
            while (is + 1 < ie && a[is] == '0') ++is;
            while (js + 1 < je && b[js] == '0') ++js;
            const std::string_view ra = a.substr(is, ie - is), rb = b.substr(js, je - js);
            if (ra.size() != rb.size()) return ra.size() < rb.size();
            if (ra != rb) return ra < rb;
            i = ie;
            j = je;
            continue;
        }
        const char ca = lower(a[i]), cb = lower(b[j]);
        if (ca != cb) return static_cast<unsigned char>(ca) < static_cast<unsigned char>(cb);
        ++i;
        ++j;
    }
    // One name has run out: the one with less left comes first, so "a" precedes "ab".
    if ((a.size() - i) != (b.size() - j)) return a.size() - i < b.size() - j;
    return a < b;  // equal but for case or zeros: still a strict, total order
}

std::string display_path(const fs::path& path) { return utf8_encode(utf8_decode(path.native())); }

// The result's folder is set even when reading fails, so the caller still knows where it is;
// entries are then empty and error holds the message.
FolderListing read_folder(const fs::path& folder, const FileFilter& filter, bool show_hidden) {
    FolderListing out;
    out.folder = folder;
    std::error_code ec;
    // No skip_permission_denied: with it a folder we may not read would list as empty.
    fs::directory_iterator it(folder, ec);
    if (ec) {
        out.error = reason(ec);
        return out;
    }
    // An entry can still fail (or the folder vanish) while it is walked, so every step checks
    // its error and stops quietly.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& e = *it;
        const std::string name = display_path(e.path().filename());
        if (!show_hidden && !name.empty() && name.front() == '.') continue;
        std::error_code sec;
        // On an error this is false, and the entry must then pass the regular file test below or
        // be dropped.
        const bool folder_entry = e.is_directory(sec);  // follows links
        // Keeps the real path beside the display name, so opening an entry does not depend on the
        // name surviving the text conversion.
        FolderEntry entry{name, e.path(), folder_entry, std::nullopt, std::nullopt};
        if (!folder_entry) {
            // Only files are filtered; folders stay listed so the user can browse through them.
            if (!filter.matches(name)) continue;
            std::error_code fec;
            if (!e.is_regular_file(fec)) continue;  // sockets, devices, broken links
            const auto size = e.file_size(fec);
            if (!fec) entry.size = size;
            entry.modified = modified_time(e.path());
        }
        out.entries.push_back(std::move(entry));
    }
    // A failed increment also ends the loop by turning the iterator into the end, so ec alone
    // tells it from a normal finish. The partial list is dropped rather than shown as complete.
    if (ec) {
        out.entries.clear();
        out.error = reason(ec);
        return out;
    }
    std::sort(out.entries.begin(), out.entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        if (a.folder != b.folder) return a.folder;
        return natural_less(a.name, b.name);
    });
    return out;
}

// Climbs until a directory is found: if "/a/b/c" and "/a/b" are gone, it gives "/a". A path to a
// file gives the folder that holds it. An empty path starts from the current folder.
fs::path nearest_existing_folder(const fs::path& folder) {
    std::error_code ec;
    fs::path p = folder.empty() ? fs::current_path(ec) : fs::absolute(folder, ec);
    if (ec) p = fs::path("/");
    p = p.lexically_normal();
    // Normalising keeps a trailing slash, which leaves an empty last part; dropping it makes each
    // later parent_path() go up a real level.
    if (p.has_filename() == false && p != p.root_path()) p = p.parent_path();
    while (true) {
        std::error_code sec;
        if (fs::is_directory(p, sec)) return p;
        if (p == p.root_path() || !p.has_parent_path()) break;
        p = p.parent_path();
    }
    return p.root_path().empty() ? fs::path("/") : p.root_path();
}

}  // namespace yw::ui
