/*
 * Turns JSON text into a table of gains keyed by file path. An unreadable file or unusable JSON
 * ends as an empty table, so callers notice it only as lookups that find nothing and use their
 * fallback.
 */
#include "audio/mix_profile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace yw::audio {

MixProfile MixProfile::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

MixProfile MixProfile::parse(std::string_view json_text) {
    MixProfile profile;
    // With exceptions off, bad syntax yields a discarded value, which is not an object, so the
    // next check catches it too.
    nlohmann::json doc = nlohmann::json::parse(json_text, nullptr, false);
    if (!doc.is_object()) return profile;
    auto it = doc.find("gain_db");
    if (it == doc.end() || !it->is_object()) return profile;
    for (const auto& [path, gain] : it->items())
        if (gain.is_number()) profile.gains_[path] = gain.get<double>();
    return profile;
}

std::optional<double> MixProfile::gain_db(std::string_view file) const {
    auto it = gains_.find(file);
    if (it == gains_.end()) return std::nullopt;
    return it->second;
}

double MixProfile::gain_db(std::string_view file, double fallback) const {
    return gain_db(file).value_or(fallback);
}

}  // namespace yw::audio
