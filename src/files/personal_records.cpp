#include "files/personal_records.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "files/json_read.h"

namespace yw::files {

using nlohmann::json;

namespace {

constexpr const char* TRANSFERS = "transfers";
constexpr const char* SECONDS = "seconds";
constexpr const char* OFFICIAL = "official";

std::size_t skip_space(std::string_view text, std::size_t i) {
    while (i < text.size() &&
           (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) {
        ++i;
    }
    return i;
}

// The end (one past the closing quote) of the string token that opens at `i`; npos when the
// text ends first.
std::size_t string_end(std::string_view text, std::size_t i) {
    std::size_t j = i + 1;
    while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
    return j < text.size() ? j + 1 : std::string_view::npos;
}

// For every '{' of the text, the position just past its matching '}' (npos when it never
// closes), found in one pass with strings skipped, so that a damaged text of any shape is
// recovered in time linear in its length.
std::vector<std::size_t> object_ends(std::string_view text) {
    std::vector<std::size_t> ends(text.size(), std::string_view::npos);
    std::vector<std::size_t> open;
    for (std::size_t j = 0; j < text.size();) {
        const char c = text[j];
        if (c == '"') {
            j = string_end(text, j);
            if (j == std::string_view::npos) break;
            continue;
        }
        if (c == '{') open.push_back(j);
        if (c == '}' && !open.empty()) {
            ends[open.back()] = j + 1;
            open.pop_back();
        }
        ++j;
    }
    return ends;
}

std::optional<int> whole_count(const json& v) {
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(n);
        return std::nullopt;
    }
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (n >= 0 && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
        return std::nullopt;
    }
    if (v.is_number_float()) {
        // A hand edit may write 3.0; a fraction is no count.
        const double d = v.get<double>();
        if (std::isfinite(d) && d >= 0.0 && d <= std::numeric_limits<int>::max() &&
            d == std::floor(d)) {
            return static_cast<int>(d);
        }
    }
    return std::nullopt;
}

std::optional<double> duration(const json& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    if (!std::isfinite(d) || d < 0.0) return std::nullopt;
    return d;
}

}  // namespace

std::filesystem::path records_path() {
    return data_dir() / std::string(RECORDS_FILE);
}

std::optional<json> parse_records(std::string_view text) {
    JsonRead r = read_json(text);
    if (!r.ok() || !r.value.is_object()) return std::nullopt;
    return std::move(r.value);
}

json recover_records(std::string_view text) {
    json found = json::object();
    const std::vector<std::size_t> ends = object_ends(text);
    std::size_t i = 0;
    while ((i = text.find('"', i)) != std::string_view::npos) {
        const std::size_t key_end = string_end(text, i);
        if (key_end == std::string_view::npos) break;
        const std::string_view token = text.substr(i, key_end - i);
        i = key_end;
        std::size_t j = skip_space(text, i);
        if (j >= text.size() || text[j] != ':') continue;
        j = skip_space(text, j + 1);
        if (j >= text.size() || text[j] != '{') continue;
        // An object cut off by the damage may still hold good entries: the scan goes on inside
        // it. One that closes is an entry, or nothing; what it holds is not at the top.
        const std::size_t end = ends[j];
        if (end == std::string_view::npos) continue;
        i = end;
        const JsonRead key = read_json(token);
        const JsonRead value = read_json(text.substr(j, end - j));
        if (key.ok() && key.value.is_string() && value.ok() && value.value.is_object()) {
            found[key.value.get<std::string>()] = value.value;
        }
    }
    return found;
}

json read_records(UserFile& file) {
    return load_user_file(file, json::object(), parse_records,
                          [](std::string_view text, json) { return recover_records(text); });
}

LevelRecord level_record(const json& records, std::string_view level_id) {
    LevelRecord out;
    if (!records.is_object()) return out;
    const auto entry = records.find(level_id);
    if (entry == records.end() || !entry->is_object()) return out;
    if (const auto t = entry->find(TRANSFERS); t != entry->end()) out.transfers = whole_count(*t);
    if (const auto s = entry->find(SECONDS); s != entry->end()) out.seconds = duration(*s);
    if (const auto o = entry->find(OFFICIAL); o != entry->end() && o->is_boolean()) {
        out.official = o->get<bool>();
    }
    return out;
}

RecordChange enter_win(json& records, std::string_view level_id, int transfers, double seconds,
                       std::optional<int> official_count) {
    if (!records.is_object()) records = json::object();
    RecordChange change;
    change.before = level_record(records, level_id);
    json& entry = records[std::string(level_id)];
    // A value that is not an entry holds nothing to keep: the win takes its place.
    if (!entry.is_object()) entry = json::object();

    const LevelRecord& before = change.before;
    change.fewer_transfers = before.transfers && transfers < *before.transfers;
    change.faster = before.seconds && seconds < *before.seconds;
    if (!before.transfers || change.fewer_transfers) entry[TRANSFERS] = transfers;
    if (!before.seconds || change.faster) entry[SECONDS] = seconds;
    const int fewest = before.transfers && !change.fewer_transfers ? *before.transfers : transfers;
    if (official_count) entry[OFFICIAL] = fewest <= *official_count;
    change.after = level_record(records, level_id);
    return change;
}

bool save_records(const json& records, UserFile& file) {
    // Replacement characters instead of a throw: a broken key must not cost the player the file.
    return file.save(records.dump(-1, ' ', false, json::error_handler_t::replace));
}

std::string clock_text(double seconds) {
    // A hand-edited file may hold any number; a hundred thousand hours is as far as it shows.
    const double shown = std::isfinite(seconds) ? std::clamp(seconds, 0.0, 3.6e8) : 0.0;
    const auto whole = static_cast<long long>(std::floor(shown));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    return text;
}

}  // namespace yw::files
