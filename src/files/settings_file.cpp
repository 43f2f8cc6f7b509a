#include "files/settings_file.h"

// The file is read and written as the bytes it holds (UTF-8 passes through); Debian's SimpleIni
// ships without the converter its Unicode mode needs, and its templates are compiled here.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

namespace yw::files {

namespace {

struct Key {
    const char* section;
    const char* name;
    double Settings::*value;
};
constexpr const char* KEYS_SECTION = "keys";

constexpr Key VOLUMES[] = {{"audio", "volume", &Settings::volume},
                           {"audio", "music", &Settings::music},
                           {"audio", "effects", &Settings::effects},
                           {"audio", "ambience", &Settings::ambience}};

// A decimal number, all of the text (spaces around it allowed), finite.
std::optional<double> number(const char* text) {
    if (!text) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text, &end);
    if (end == text || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end != '\0') return std::nullopt;
    return v;
}

std::optional<bool> boolean(const char* text) {
    if (!text) return std::nullopt;
    std::string t(text);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (t == "true" || t == "yes" || t == "on" || t == "1") return true;
    if (t == "false" || t == "no" || t == "off" || t == "0") return false;
    return std::nullopt;
}

bool load(CSimpleIniA& ini, std::string_view text) {
    ini.SetMultiKey(false);
    return ini.LoadData(text.data(), text.size()) >= 0;
}

// Reads our values from a loaded file; `strict` stops at the first value that cannot be read.
std::optional<Settings> values(const CSimpleIniA& ini, Settings s, bool strict) {
    for (const Key& k : VOLUMES) {
        const char* raw = ini.GetValue(k.section, k.name, nullptr);
        if (!raw) continue;
        if (std::optional<double> v = number(raw)) s.*k.value = std::clamp(*v, 0.0, 100.0);
        else if (strict) return std::nullopt;
    }
    if (const char* raw = ini.GetValue("display", "fullscreen", nullptr)) {
        if (std::optional<bool> b = boolean(raw)) s.fullscreen = *b;
        else if (strict) return std::nullopt;
    }
    CSimpleIniA::TNamesDepend names;
    ini.GetAllKeys(KEYS_SECTION, names);
    for (const CSimpleIniA::Entry& name : names) {
        if (const char* raw = ini.GetValue(KEYS_SECTION, name.pItem, nullptr)) s.keys[name.pItem] = raw;
    }
    return s;
}

std::string decimal(double v) {
    std::ostringstream out;
    out.precision(6);
    out << v;
    return out.str();
}

}  // namespace

std::optional<Settings> parse_settings(std::string_view text) {
    CSimpleIniA ini;
    if (!load(ini, text)) return std::nullopt;
    return values(ini, Settings{}, true);
}

Settings recover_settings(std::string_view text, Settings defaults) {
    CSimpleIniA ini;
    if (!load(ini, text)) return defaults;
    return *values(ini, defaults, false);
}

std::string settings_text(std::string_view existing, const Settings& s) {
    CSimpleIniA ini;
    // A file we cannot parse is not built on: the per-user rules have kept it aside.
    if (!load(ini, existing)) ini.Reset();
    for (const Key& k : VOLUMES) ini.SetValue(k.section, k.name, decimal(s.*k.value).c_str());
    ini.SetValue("display", "fullscreen", s.fullscreen ? "true" : "false");
    for (const auto& [name, value] : s.keys) ini.SetValue(KEYS_SECTION, name.c_str(), value.c_str());
    std::string out;
    ini.Save(out);
    return out;
}

Settings read_settings(UserFile& file) { return load_user_file(file, Settings{}, parse_settings, recover_settings); }

bool save_settings(const Settings& settings, UserFile& file) {
    // Read again: the file may have gained keys since start-up (another copy of the game, a
    // hand edit), and they must survive.
    std::optional<std::string> existing = file.read();
    if (file.state() == UserFile::State::unreadable) return false;
    std::string base = existing.value_or("");
    if (existing && !parse_settings(*existing)) file.mark_damaged(*existing), base.clear();
    return file.save(settings_text(base, settings));
}

}  // namespace yw::files
