#pragma once
// The lessons a player has seen: "desktop_tutorials_v1.json" in the per-user data directory, one
// JSON object whose members are the seen keys, each true. A key is a level id, a colon and a page
// index ("learn_bite:2") for a lesson page that was shown, or "@live_v1:" and a level id for a
// live coaching that was completed.
//
// Only members whose value is the boolean true count; anything else in the object is ignored
// and is not written back. The whole set is written each time, replacing the file. A file that
// is not a JSON object is damaged: what `"key": true` pairs can be picked out of it still
// count, and the original is kept aside before the first save (user_files.h).

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "files/user_files.h"

namespace yw::files {

inline constexpr std::string_view TUTORIALS_FILE = "desktop_tutorials_v1.json";

using SeenKeys = std::set<std::string, std::less<>>;

// data_dir() / TUTORIALS_FILE.
std::filesystem::path tutorials_path();

// The strict reader: the keys whose value is true, or nothing when the text is not one JSON
// object.
std::optional<SeenKeys> parse_seen(std::string_view text);

// Reads the seen keys under the per-user file rules: empty for a missing or unreadable file,
// the recovered keys for a damaged one.
SeenKeys read_seen(UserFile& file);

// The whole set as one compact JSON object, every value true.
std::string seen_text(const SeenKeys& seen);

// Replaces the file with the whole set; false when refused or failed (the set in memory stays).
bool save_seen(const SeenKeys& seen, UserFile& file);

}  // namespace yw::files
