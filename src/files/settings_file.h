#pragma once
// The settings file "night_settings.cfg": sectioned key = value text with the four volumes in
// [audio] (volume, music, effects, ambience; percent, 0–100), the window mode in [display]
// (fullscreen, true or false) and the player's keys in [keys] (one line an action, as the
// shell's key bindings write them). Saving keeps every other section and key in the file as it
// was, so a hand-added line or a later version's setting survives this one.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "files/user_files.h"

namespace yw::files {

inline constexpr std::string_view SETTINGS_FILE = "night_settings.cfg";

struct Settings {
    double volume = 80;    // the master level
    double music = 65;
    double effects = 80;
    double ambience = 45;
    bool fullscreen = false;
    // Every line of [keys], as text: the shell reads the ones it knows and falls back on its
    // own for values it cannot use, so nothing here makes the file damaged.
    std::map<std::string, std::string, std::less<>> keys;
    bool operator==(const Settings&) const = default;
};

// The strict reader: the settings (missing keys at their defaults, numbers clamped to 0–100),
// or nothing when the text is not a settings file we can trust: it cannot be parsed, or one of
// our keys holds something that is not a number (a switch that is not true or false).
std::optional<Settings> parse_settings(std::string_view text);
// The lenient reader of a damaged file: every one of our values that can be read, defaults for
// the rest.
Settings recover_settings(std::string_view text, Settings defaults = {});
// `existing` (the file as it is, or "") with our five values and the [keys] lines set;
// everything else kept.
std::string settings_text(std::string_view existing, const Settings& settings);

// Reads the settings under the per-user file rules (user_files.h): defaults for a missing or
// unreadable file, the recovered values of a damaged one (kept aside at the first save).
Settings read_settings(UserFile& file);
// Writes the values into the file, keeping its other keys; false when refused or failed.
bool save_settings(const Settings& settings, UserFile& file);

}  // namespace yw::files
