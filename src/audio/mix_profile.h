#pragma once
// The mix profile: "assets/audio/mix_profile.json", a JSON object whose member "gain_db" maps a
// sound file's path under the audio root ("sfx/ui_click.wav") to its base gain in decibels.
// The forge brings every file of a class to one loudness, so these gains are the mix itself.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace yw::audio {

// Base gains when the profile says nothing about a file.
inline constexpr double DEFAULT_EFFECT_DB = -15.0;
inline constexpr double DEFAULT_QUIET_EFFECT_DB = -24.0;
inline constexpr double DEFAULT_MUSIC_DB = -3.0;
inline constexpr double DEFAULT_AMBIENCE_DB = -11.0;

class MixProfile {
public:
    // A missing or malformed file, or one without "gain_db", is the empty profile (all
    // defaults); entries that are not numbers are skipped.
    static MixProfile load(const std::filesystem::path& file);
    static MixProfile parse(std::string_view json_text);

    std::optional<double> gain_db(std::string_view file) const;
    // The entry, or `fallback`.
    double gain_db(std::string_view file, double fallback) const;

private:
    std::map<std::string, double, std::less<>> gains_;
};

}  // namespace yw::audio
