// The director's long sounds: following the screen, the shuffled music with its cross-fades
// and ducking, the two ambience beds, and silence (mute and suspension).

#include <algorithm>
#include <cmath>

#include "audio/night_audio.h"
#include "audio/sound_catalog.h"

namespace yw {

namespace {

// Lowest gain a fade reaches before it counts as silence (−70 dB).
constexpr double FLOOR_GAIN = 0.0003;

// Steps by at most max_step and clamps at the target, so a fade lands exactly on it instead of
// overshooting: toward(0.48, 1.0, 0.032) gives 0.512.
double toward(double value, double target, double max_step) {
    if (value < target) return std::min(target, value + max_step);
    return std::max(target, value - max_step);
}

// These screens lower both beds of sound: music ducks to 0.48 and ambience to 0.4.
bool under_a_panel(ScreenId s) {
    return s == ScreenId::pause || s == ScreenId::tutorial || s == ScreenId::won || s == ScreenId::dead;
}

}  // namespace

void NightAudio::track_scene(ScreenId screen, const World* world) {
    // An empty scene_ compares unequal to any screen, so the first call counts as a change, but
    // with no previous screen it plays no cue.
    if (scene_ != screen) {
        std::optional<ScreenId> previous = scene_;
        scene_ = screen;
        scene_changed_ = true;
        // Runs before the cues below, so it cannot cut off the new screen's own sound.
        if (!world_lives(screen)) stop_effects(true);
        if (previous) {
            ScreenId p = *previous;
            if (screen == ScreenId::pause || screen == ScreenId::tutorial) play_effect("ui_open");
            else if (screen == ScreenId::demo) play_effect("hint");
            else if (screen == ScreenId::play && p != ScreenId::pause && p != ScreenId::demo && p != ScreenId::tutorial)
                play_effect("level_start");
            else if (screen == ScreenId::menu && p != ScreenId::intro) play_effect("ui_back");
        }
    }
    // Checked on every call, not just on a change: a game that begins silent gets its first piece
    // once sound returns and a world is present.
    if (current_music_ < 0 && world && !silent()) start_next_track();
}

void NightAudio::start_next_track() {
    if (tracks_.empty()) return;
    // Uniformly among the others, so no piece follows itself.
    std::vector<const Track*> choices;
    // The size test lets a lone track repeat; without it choices would be empty and size() - 1
    // would wrap around.
    for (const Track& t : tracks_)
        if (t.index != current_music_ || tracks_.size() == 1) choices.push_back(&t);
    const Track& next = *choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(shuffle_)];

    // Flips between slots 0 and 1. The outgoing piece keeps playing in the other slot, where
    // advance_music fades it out.
    music_slot_ ^= 1;
    Player& p = music_[static_cast<size_t>(music_slot_)];
    stop_player(p);
    open_player(p, next.file, std::string(audio::MUSIC[static_cast<size_t>(next.index)]), audio::DEFAULT_MUSIC_DB,
                MUSIC_BUS, false);
    music_gains_[static_cast<size_t>(music_slot_)] = 0.0;
    current_music_ = next.index;
    music_elapsed_ = 0.0;
    start_player(p);
    apply_suspension();
}

void NightAudio::advance_music(double delta) {
    if (current_music_ < 0) return;
    if (!silent()) {
        Player& active = music_[static_cast<size_t>(music_slot_)];
        bool output = options_.output_enabled && active.stream;
        // Without a playing device the frame times are summed instead, so pieces still change on
        // schedule.
        music_elapsed_ = output ? device_.stream_position(active.stream) : music_elapsed_ + delta;
        // A paused stream is not playing either, so it is excluded here; otherwise a pause would
        // skip to another piece.
        bool ended = output && !device_.stream_playing(active.stream) && !device_.stream_paused(active.stream);
        // Two seconds before its end the next piece comes in under it.
        if (ended || music_elapsed_ >= active.length - MUSIC_FADE_SECONDS) start_next_track();
    }
    // Silence freezes gains and ducking, so a cross-fade resumes where it stopped.
    if (silent()) return;
    double duck = 1.0;
    if (stinger_left_ > 0.0) duck = 0.32;
    else if (scene_ == ScreenId::pond_moment || scene_ == ScreenId::chapter) duck = 0.65;
    else if (scene_ && under_a_panel(*scene_)) duck = 0.48;
    // The duck moves by 2.0 per second: from 1.0 to a stinger's 0.32 takes 0.34 s.
    music_duck_ = toward(music_duck_, duck, 2.0 * delta);
    for (size_t slot = 0; slot < music_.size(); ++slot) {
        Player& p = music_[slot];
        double target = static_cast<int>(slot) == music_slot_ ? 1.0 : 0.0;
        // A full sweep lasts MUSIC_FADE_SECONDS, the same lead with which the next piece starts,
        // so the old one fades out as its file ends.
        music_gains_[slot] = toward(music_gains_[slot], target, delta / MUSIC_FADE_SECONDS);
        if (!p.running) continue;
        set_player_volume(p, music_gains_[slot] * music_duck_);
        // The comparison with zero is dependable because toward returns the target itself on
        // arrival.
        if (target == 0.0 && music_gains_[slot] <= 0.0) stop_player(p);
    }
}

void NightAudio::advance_ambience(double delta) {
    double target = scene_ && under_a_panel(*scene_) ? 0.4 : 1.0;
    // One unit per second: dipping from 1.0 to 0.4 under a panel takes 0.6 s.
    ambient_gain_ = toward(ambient_gain_, target, delta);
    // The water is the menu's and the map's bed; in a level the forest leads.
    bool by_the_pond = scene_ == ScreenId::menu || scene_ == ScreenId::levels || scene_ == ScreenId::settings;
    if (ambience_[0].running) set_player_volume(ambience_[0], ambient_gain_);
    if (ambience_[1].running) set_player_volume(ambience_[1], ambient_gain_ * (by_the_pond ? 1.0 : 0.48));
}

void NightAudio::apply_suspension() {
    bool quiet = silent();
    // Skipping players that are not running keeps a faded-out slot from being started again when
    // sound returns.
    for (Player* p : {&music_[0], &music_[1], &ambience_[0], &ambience_[1]}) {
        if (!p->running || !options_.output_enabled) continue;
        if (quiet) device_.stream_pause(p->stream);
        else device_.stream_play(p->stream);
    }
    if (quiet) {
        if (options_.bridge) options_.bridge->stop_all();
        stop_effects(false);
    }
}

// Leaves the player loaded but not running, at START_DB; start_player must follow, and the audible
// level comes later from set_player_volume.
void NightAudio::open_player(Player& p, const std::string& file, std::string key, double default_db,
                             std::string_view bus, bool loop) {
    device_.close_stream(p.stream);
    p.key = std::move(key);
    p.base_db = profile_.gain_db(file, default_db);
    p.stream = device_.open_stream(file_path(file));
    p.length = device_.stream_length(p.stream);
    p.running = false;
    device_.stream_set_bus(p.stream, bus);
    device_.stream_set_loop(p.stream, loop);
    device_.stream_set_volume_db(p.stream, START_DB);
}

void NightAudio::start_player(Player& p) {
    if (!p.stream) return;
    // Set even while silent or without output, so that apply_suspension can start the stream
    // later.
    p.running = true;
    note(p.key);
    if (options_.output_enabled && !silent()) device_.stream_play(p.stream);
}

void NightAudio::stop_player(Player& p) {
    if (p.stream) device_.stream_stop(p.stream);
    p.running = false;
}

void NightAudio::set_player_volume(Player& p, double gain) {
    // Converts linear gain to decibels on top of the file's own level: 0.5 adds about -6 dB. The
    // floor keeps log10 away from zero, where it would give minus infinity.
    device_.stream_set_volume_db(p.stream, p.base_db + 20.0 * std::log10(std::max(gain, FLOOR_GAIN)));
}

}  // namespace yw
