#pragma once
// The opening-story marker: a small sectioned key-value file in the per-user data directory that
// says the opening story has been seen, so it is not shown on every start.
//
//   [story]
//   seen = true
//
// It is written whole each time the opening story ends (never by an automated run) and never
// deleted. A missing, unreadable or damaged marker reads as "not seen": the story shows again.

#include <filesystem>
#include <string>
#include <string_view>

#include "files/user_files.h"

namespace yw::files {

inline constexpr std::string_view OPENING_STORY_FILE = "opening_story.cfg";

// data_dir() / OPENING_STORY_FILE.
std::filesystem::path opening_story_path();

// Whether the marker's text holds a true "seen" in section "story".
bool opening_story_seen(std::string_view text);

// Reads the marker; false for a missing, unreadable or damaged one. A damaged one is kept aside
// by the file's own rules before the next save replaces it.
bool read_opening_story_seen(UserFile& file);

// The marker's whole text.
std::string opening_story_marker();

// Replaces the marker with a fresh one: "" when written, else why it was not, in a few words
// (an unreadable marker is never overwritten).
std::string save_opening_story_seen(UserFile& file);

}  // namespace yw::files
