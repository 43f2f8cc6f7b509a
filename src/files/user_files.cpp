#include "files/user_files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace yw::files {

namespace fs = std::filesystem;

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
    std::error_code ec;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    fs::create_directories(folder, ec);
    if (ec) return false;

    // The temporary name is unique per process so two instances never share one.
    fs::path temp = folder / ("." + path.filename().string() + ".tmp" + std::to_string(::getpid()));
    {
        std::FILE* out = std::fopen(temp.c_str(), "wb");
        if (!out) return false;
        bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        ok = (std::fflush(out) == 0) && ok;
        ok = (::fsync(::fileno(out)) == 0) && ok;
        ok = (std::fclose(out) == 0) && ok;
        if (!ok) {
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace yw::files
