/*
 * Loads the progress object, marks cleared levels in it and answers whether a level is cleared.
 * Loading tries the strict parser first and scans the raw text for true pairs only when that
 * refuses it. A save writes out the whole object held in memory, so it should be the one read
 * through the same UserFile.
 */
#include "files/progress.h"

#include <cctype>
#include <string>
#include <utility>

#include "files/json_read.h"

namespace yw::files {

using nlohmann::json;

std::filesystem::path progress_path() { return data_dir() / std::string(PROGRESS_FILE); }

std::optional<json> parse_progress(std::string_view text) {
    JsonRead r = read_json(text);
    if (!r.ok() || !r.value.is_object()) return std::nullopt;
    return std::move(r.value);
}

json recover_progress(std::string_view text) {
    json found = json::object();
    auto skip_space = [&](std::size_t i) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                                   text[i] == '\r')) {
            ++i;
        }
        return i;
    };
    std::size_t i = 0;
    while ((i = text.find('"', i)) != std::string_view::npos) {
        // The string token that starts here, escapes included.
        std::size_t end = i + 1;
        while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
        // An escape moves two characters, so end can jump past the size as well as land on it.
        // Either way the string is never closed and no whole key is left.
        if (end >= text.size()) break;
        const std::string_view token = text.substr(i, end - i + 1);
        i = end + 1;
        std::size_t j = skip_space(i);
        if (j >= text.size() || text[j] != ':') continue;
        j = skip_space(j + 1);
        // In `{"a": true, "b": tr` the pair for a is kept, while b yields only "tr" here and is
        // dropped. The search then goes on just after that key.
        if (text.substr(j, 4) != "true") continue;
        // Turns down longer words such as true1. The cast is needed because isalnum is undefined
        // for negative char values.
        if (j + 4 < text.size() && (std::isalnum(static_cast<unsigned char>(text[j + 4])) != 0)) {
            continue;
        }
        // A key that is not a clean string itself (a broken byte, a bad escape) is left out.
        const JsonRead key = read_json(token);
        if (key.ok() && key.value.is_string()) found[key.value.get<std::string>()] = true;
        i = j + 4;
    }
    return found;
}

json read_progress(UserFile& file) {
    return load_user_file(file, json::object(), parse_progress,
                          [](std::string_view text, json) { return recover_progress(text); });
}

json read_progress(const std::filesystem::path& path) {
    UserFile file(path);
    return read_progress(file);
}

bool save_progress(json& progress, std::string_view level_id, UserFile& file) {
    // Indexing an array or a number by key would throw.
    if (!progress.is_object()) progress = json::object();
    progress[std::string(level_id)] = true;
    // Replacement characters instead of a throw: a broken key must not cost the player the file.
    const std::string text = progress.dump(-1, ' ', false, json::error_handler_t::replace);
    return file.save(text);
}

bool marked_true(const json& progress, std::string_view level_id) {
    if (!progress.is_object()) return false;
    const auto it = progress.find(level_id);
    // The kind is checked before get, which throws when a bool is asked of a number or a text.
    return it != progress.end() && it->is_boolean() && it->get<bool>();
}

bool counts_as_cleared(const json& progress, std::string_view level_id) {
    if (!progress.is_object()) return false;
    const auto it = progress.find(level_id);
    if (it == progress.end()) return false;
    switch (it->type()) {
        case json::value_t::boolean: return it->get<bool>();
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        // Integers are converted too, so 2 counts as cleared and 0 does not.
        case json::value_t::number_float: return it->get<double>() != 0.0;
        case json::value_t::string: return !it->get_ref<const std::string&>().empty();
        case json::value_t::array:
        case json::value_t::object: return !it->empty();
        default: return false;
    }
}

}  // namespace yw::files
