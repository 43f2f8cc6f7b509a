#pragma once
// The campaign progress file: one JSON object of level ids, each cleared level marked true.
// The map is kept as the JSON object it was read as, so keys the game does not know (a test
// switch, a future field) are written back exactly as they came.

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace yw::files {

inline constexpr std::string_view PROGRESS_FILE = "mothwick_challenges.json";
// Makes every campaign level that is not cleared available on the level map.
inline constexpr std::string_view UNLOCK_ALL_KEY = "_test_unlock_all";

// data_dir() / PROGRESS_FILE.
std::filesystem::path progress_path();

// An object, or an empty object for any text that is not one JSON object.
nlohmann::json parse_progress(std::string_view text);

// A missing, unreadable or malformed file reads as empty progress, silently.
nlohmann::json read_progress(const std::filesystem::path& path);

// Marks `level_id` true in `progress` and replaces the file with the whole map as compact JSON.
// The mark stays in memory even when the write fails (returns false).
bool save_progress(nlohmann::json& progress, std::string_view level_id,
                   const std::filesystem::path& path);

// The story chapters and pond groups open on the value true and nothing else.
bool marked_true(const nlohmann::json& progress, std::string_view level_id);

// The level map and the menu's "continue" are more forgiving: any value that reads as true
// (true, a non-zero number, a non-empty text, list or object) counts as cleared.
bool counts_as_cleared(const nlohmann::json& progress, std::string_view level_id);

}  // namespace yw::files
