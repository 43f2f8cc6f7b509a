#include "files/progress.h"

#include <string>

#include "files/user_files.h"

namespace yw::files {

using nlohmann::json;

std::filesystem::path progress_path() { return data_dir() / std::string(PROGRESS_FILE); }

json parse_progress(std::string_view text) {
    json doc = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) return json::object();
    return doc;
}

json read_progress(const std::filesystem::path& path) {
    const std::optional<std::string> text = read_file(path);
    if (!text) return json::object();
    return parse_progress(*text);
}

bool save_progress(json& progress, std::string_view level_id, const std::filesystem::path& path) {
    if (!progress.is_object()) progress = json::object();
    progress[std::string(level_id)] = true;
    // Replacement characters instead of a throw: a broken key must not cost the player the file.
    const std::string text = progress.dump(-1, ' ', false, json::error_handler_t::replace);
    return write_file_atomic(path, text);
}

bool marked_true(const json& progress, std::string_view level_id) {
    if (!progress.is_object()) return false;
    const auto it = progress.find(level_id);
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
        case json::value_t::number_float: return it->get<double>() != 0.0;
        case json::value_t::string: return !it->get_ref<const std::string&>().empty();
        case json::value_t::array:
        case json::value_t::object: return !it->empty();
        default: return false;
    }
}

}  // namespace yw::files
