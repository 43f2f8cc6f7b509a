/*
 * Converts between the set of seen keys and a JSON object whose members are all true. Loading goes
 * through the strict parser, with the progress file's scanner as the fallback for damaged text,
 * and saving serializes the whole set.
 */
#include "files/tutorials_file.h"

#include <nlohmann/json.hpp>

#include "files/json_read.h"
#include "files/progress.h"

namespace yw::files {

using nlohmann::json;

std::filesystem::path tutorials_path() {
    return data_dir() / std::string(TUTORIALS_FILE);
}

std::optional<SeenKeys> parse_seen(std::string_view text) {
    const JsonRead r = read_json(text);
    if (!r.ok() || !r.value.is_object()) return std::nullopt;
    SeenKeys seen;
    for (const auto& [key, value] : r.value.items()) {
        if (value.is_boolean() && value.get<bool>()) seen.insert(key);
    }
    return seen;
}

SeenKeys read_seen(UserFile& file) {
    // The same shape as the progress file: its lenient reader picks the true pairs out of a
    // damaged text just as well.
    return load_user_file(file, SeenKeys{}, parse_seen, [](std::string_view text, SeenKeys) {
        const json found = recover_progress(text);
        SeenKeys seen;
        // The scanner stores no value other than true, so the keys alone carry the result.
        for (auto it = found.begin(); it != found.end(); ++it) seen.insert(it.key());
        return seen;
    });
}

std::string seen_text(const SeenKeys& seen) {
    json out = json::object();
    for (const std::string& key : seen) out[key] = true;
    // A key with invalid UTF-8 is written with replacement characters, where the default handler
    // would throw.
    return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool save_seen(const SeenKeys& seen, UserFile& file) {
    return file.save(seen_text(seen));
}

}  // namespace yw::files
