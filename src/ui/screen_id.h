#pragma once
// Every screen the game has, by the name the rest of the program knows it by. The name is the
// screen's identity outside the shell: the sound follows it, the stage reads it, tools and tests
// print it. Code compares ids, never names; the texts below are the only place the names are
// spelled, and the conversion is exact both ways.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace yw {

enum class ScreenId : std::uint8_t {
    menu,         // the pond main menu
    intro,        // the opening story
    levels,       // the level map
    play,         // a level being played (also a workshop test run)
    pause,        // the pause panel over the frozen level
    won,          // the result card after a win
    dead,         // the result card after a loss
    demo,         // the solution replay on its private world
    tutorial,     // a lesson page over the frozen level
    chapter,      // a story chapter between levels
    stories,      // the story library
    settings,     // the settings page
    editor,       // the level workshop
    pond_moment,  // a completed third of the campaign marked on the pond
};

inline constexpr std::array<ScreenId, 14> ALL_SCREENS = {
    ScreenId::menu,    ScreenId::intro,    ScreenId::levels,  ScreenId::play,     ScreenId::pause,
    ScreenId::won,     ScreenId::dead,     ScreenId::demo,    ScreenId::tutorial, ScreenId::chapter,
    ScreenId::stories, ScreenId::settings, ScreenId::editor,  ScreenId::pond_moment,
};

// "menu", "intro", "levels", "play", "pause", "won", "dead", "demo", "tutorial", "chapter",
// "stories", "settings", "editor", "pond_moment".
std::string_view screen_name(ScreenId id);
// The id of exactly that name; nothing for any other text (no trimming, no case folding).
std::optional<ScreenId> parse_screen(std::string_view name);

// Prints the name (test failures read "play", not a number).
std::ostream& operator<<(std::ostream& out, ScreenId id);

// The world lives on these screens: a level in play, the replay and the menu's pond move, sway
// and are heard. Under a panel, a card or a page (and everywhere else) it holds still and falls
// quiet.
constexpr bool world_lives(ScreenId id) {
    return id == ScreenId::play || id == ScreenId::demo || id == ScreenId::menu;
}

}  // namespace yw
