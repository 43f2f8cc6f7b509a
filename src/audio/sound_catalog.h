#pragma once
// Every sound the game plays, by key, and where its file lies under the audio root. The forge
// writes exactly these files and the audio director loads exactly these, so the list has one
// home: here.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace yw::audio {

inline constexpr std::string_view ROOT = "assets/audio/";

// Effects, in the order the director loads them.
inline constexpr std::array<std::string_view, 35> EFFECTS = {
    "ui_hover",   "ui_click",   "ui_back",   "ui_open",    "ui_page",   "ui_select",
    "ui_slider",  "ui_error",   "level_start", "hint",     "story_page", "jump",
    "hop",        "tongue_out", "tongue_back", "miss",     "take",      "give",
    "drop",       "win",        "dead",      "bite",       "break",     "box_slide",
    "door_move",  "snail_move", "fish_move", "splash",     "step_grass", "step_stone",
    "step_wood",  "land_soft",  "land_stone", "land_wood", "box_land"};

// Effects with several takes, played in turn so repeats do not sound mechanical.
inline constexpr std::array<std::string_view, 12> VARIANTS = {
    "jump",       "hop",       "bite",       "break",      "step_grass", "step_stone",
    "step_wood",  "land_soft", "land_stone", "land_wood",  "box_land",   "snail_move"};
inline constexpr int VARIANT_COUNT = 3;

inline constexpr std::array<std::string_view, 4> MUSIC = {"bgm_1", "bgm_2", "bgm_3", "bgm_4"};
// Index 0 is the forest bed, 1 the water bed.
inline constexpr std::array<std::string_view, 2> AMBIENCE = {"forest", "water"};

// Effects that sit under the rest of the mix by default: footsteps and the sounds of things
// sliding or crawling, which repeat often.
inline bool is_quiet_effect(std::string_view key) {
    constexpr std::array<std::string_view, 5> QUIET = {"snail_move", "fish_move", "box_slide",
                                                       "door_move", "ui_hover"};
    return key.starts_with("step_") || std::find(QUIET.begin(), QUIET.end(), key) != QUIET.end();
}

inline bool has_variants(std::string_view key) {
    return std::find(VARIANTS.begin(), VARIANTS.end(), key) != VARIANTS.end();
}

// The files of one effect, relative to ROOT: "sfx/ui_click.wav", or "sfx/jump_1.wav" …
// "sfx/jump_3.wav" for a key with variants.
inline std::vector<std::string> effect_files(std::string_view key) {
    std::string base = "sfx/" + std::string(key);
    if (!has_variants(key)) return {base + ".wav"};
    std::vector<std::string> out;
    for (int n = 1; n <= VARIANT_COUNT; ++n) out.push_back(base + "_" + std::to_string(n) + ".wav");
    return out;
}

// SFML cannot read MP3, so the music ships as Ogg Vorbis.
inline std::string music_file(std::string_view key) { return "music/" + std::string(key) + ".ogg"; }
inline std::string ambience_file(std::string_view key) {
    return "ambience/" + std::string(key) + ".ogg";
}

}  // namespace yw::audio
