#pragma once
// The player's own best results: "records.json" in the per-user data directory, one JSON object
// with an entry for every campaign level the player has won:
//
//   {"learn_walk": {"transfers": 0, "seconds": 4.25, "official": true}, ...}
//
//   "transfers"  the fewest transfers any win of the level needed (a whole number, 0 or more)
//   "seconds"    the shortest world time any win needed, in seconds (not always from the same
//                win as the fewest transfers)
//   "official"   whether that fewest count is at most the official route's
//
// The two records fall separately: a slow win with fewer transfers lowers the count and keeps
// the old time. The file is kept as the JSON it was read as, so keys the game does not know (at
// the top or inside an entry) are written back exactly as they came, and an entry value that
// cannot be read counts as no record until the next win of that level replaces it. A file that
// is not a JSON object is damaged: the entries that can still be picked out of it count, and
// the original is kept aside before the first save (user_files.h).

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "files/user_files.h"

namespace yw::files {

inline constexpr std::string_view RECORDS_FILE = "records.json";

// data_dir() / RECORDS_FILE.
std::filesystem::path records_path();

// One level's records, as far as its entry can be read.
struct LevelRecord {
    std::optional<int> transfers;
    std::optional<double> seconds;
    bool official = false;
    bool any() const { return transfers || seconds; }
    bool operator==(const LevelRecord&) const = default;
};

// The strict reader: the object, or nothing for any text that is not exactly one JSON object.
std::optional<nlohmann::json> parse_records(std::string_view text);
// The lenient reader of a damaged text: every `"id": {...}` member whose object still reads,
// whatever surrounds it.
nlohmann::json recover_records(std::string_view text);
// Reads the records under the per-user file rules; always an object.
nlohmann::json read_records(UserFile& file);

// The level's records; none for an unknown level or an entry that cannot be read. A value of
// the wrong kind (a negative count, a text for the time) counts as absent.
LevelRecord level_record(const nlohmann::json& records, std::string_view level_id);

// What one win did to the level's records.
struct RecordChange {
    LevelRecord before;
    LevelRecord after;
    bool fewer_transfers = false;  // the count existed and this win beat it
    bool faster = false;           // the time existed and this win beat it
    bool record_fell() const { return fewer_transfers || faster; }
};

// Enters a win of `level_id` with `transfers` and `seconds` into `records` (in memory): each
// record that is missing or beaten takes the win's value, and "official" is set from the fewest
// count against `official_count` (left as it was when the level has no official route).
RecordChange enter_win(nlohmann::json& records, std::string_view level_id, int transfers,
                       double seconds, std::optional<int> official_count);

// Replaces the file with the whole object as compact JSON; false when refused or failed (the
// records in memory stay).
bool save_records(const nlohmann::json& records, UserFile& file);

// A world time as "M:SS", whole seconds cut down (12.9 s is "0:12"; 75 s is "1:15").
std::string clock_text(double seconds);

}  // namespace yw::files
