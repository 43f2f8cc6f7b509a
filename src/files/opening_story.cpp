#include "files/opening_story.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

// The marker is plain UTF-8 read and written as bytes: no wide-character conversion. Debian's
// header keeps the template bodies behind SI_IMPLEMENTATION; they are instantiated here.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace yw::files {

namespace {

constexpr const char* SECTION = "story";
constexpr const char* KEY = "seen";

// The strict reading: the "seen" flag when the text is a sectioned file whose story/seen is a
// boolean; nothing for any other text (it is damaged). An empty file says "not seen".
std::optional<bool> parse_marker(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return false;
    CSimpleIniA ini;
    ini.SetUnicode(true);
    if (ini.LoadData(text.data(), text.size()) < 0) return std::nullopt;
    const char* value = ini.GetValue(SECTION, KEY, nullptr);
    if (!value) return std::nullopt;
    const std::string v(value);
    if (v == "true" || v == "yes" || v == "on" || v == "1") return true;
    if (v == "false" || v == "no" || v == "off" || v == "0") return false;
    return std::nullopt;
}

// Why a write in the marker's folder fails, as the system says it.
std::string why_not_written(const UserFile& file) {
    if (file.state() == UserFile::State::unreadable) return "the existing file cannot be read";
    const std::filesystem::path dir = file.path().parent_path();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return ec.message();
    if (::access(dir.c_str(), W_OK) != 0) return std::strerror(errno);
    return "the file could not be replaced";
}

}  // namespace

std::filesystem::path opening_story_path() { return data_dir() / std::string(OPENING_STORY_FILE); }

bool opening_story_seen(std::string_view text) { return parse_marker(text).value_or(false); }

bool read_opening_story_seen(UserFile& file) {
    // A damaged marker recovers nothing: the story is simply shown again.
    return load_user_file(file, false, parse_marker, [](std::string_view, bool) { return false; });
}

std::string opening_story_marker() {
    CSimpleIniA ini;
    ini.SetUnicode(true);
    ini.SetValue(SECTION, KEY, "true");
    std::string out;
    ini.Save(out);
    return out;
}

std::string save_opening_story_seen(UserFile& file) {
    if (file.save(opening_story_marker())) return "";
    return why_not_written(file);
}

}  // namespace yw::files
