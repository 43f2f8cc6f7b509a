#pragma once
// The campaign progress file: one JSON object of level ids, each cleared level marked true.
// The map is kept as the JSON object it was read as, so keys the game does not know (a test
// switch, a future field) are written back exactly as they came.

#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "files/user_files.h"

namespace yw::files {

inline constexpr std::string_view PROGRESS_FILE = "mothwick_challenges.json";
// Makes every campaign level that is not cleared available on the level map.
inline constexpr std::string_view UNLOCK_ALL_KEY = "_test_unlock_all";

// data_dir() / PROGRESS_FILE.
std::filesystem::path progress_path();

// The strict reader: the object, or nothing for any text that is not exactly one JSON object
// (within the bounded reader's rules).
std::optional<nlohmann::json> parse_progress(std::string_view text);

// The lenient reader of a damaged file: every `"id": true` pair that can be picked out of the
// text, whatever surrounds it (a cut-off end, stray bytes, a broken key elsewhere).
nlohmann::json recover_progress(std::string_view text);

// Reads the progress under the per-user file rules (user_files.h): a missing or unreadable file
// gives empty progress; a damaged one gives what recover_progress finds and is kept aside at the
// first save. Always an object.
nlohmann::json read_progress(UserFile& file);
// The same for a file read once, without keeping its state.
nlohmann::json read_progress(const std::filesystem::path& path);

// Marks `level_id` true in `progress` and replaces the file with the whole map as compact JSON.
// The mark stays in memory when the save is refused or fails (returns false).
bool save_progress(nlohmann::json& progress, std::string_view level_id, UserFile& file);

// The story chapters and pond groups open on the value true and nothing else.
bool marked_true(const nlohmann::json& progress, std::string_view level_id);

// The level map and the menu's "continue" are more forgiving: any value that reads as true
// (true, a non-zero number, a non-empty text, list or object) counts as cleared.
bool counts_as_cleared(const nlohmann::json& progress, std::string_view level_id);

}  // namespace yw::files
