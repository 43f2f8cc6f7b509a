#pragma once
// The audio director: everything the game sounds. A shuffled sequence of the four music pieces
// with cross-fades, the two looping ambience beds (forest and water), and short effects for the
// world's events, the bodies' movement, the tongue and the interface. It is the one home of the
// mapping from events to sounds.
//
// The game node owns one, starts it once, and calls update() every frame, also while the game
// is paused: the director follows the screen by itself (music ducks under panels, cues play
// when panels open). Without a sound device the same logic runs on the silent device; with
// `output_enabled` false nothing is started at all but cooldowns, music timing and movement
// tracking still run.
//
// Mixer: three buses, "NightMusic", "NightAmbience" and "NightSFX", all feeding the device's
// main bus; the master volume is the settings page's and is set on the main bus directly.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "audio/mix_profile.h"
#include "audio/movement_sounds.h"
#include "audio/native_bridge.h"
#include "audio/sound_director.h"
#include "core/world.h"
#include "platform/audio_device.h"
#include "ui/button.h"
#include "ui/screen_id.h"

namespace yw {

inline constexpr std::string_view MUSIC_BUS = "NightMusic";
inline constexpr std::string_view AMBIENCE_BUS = "NightAmbience";
inline constexpr std::string_view SFX_BUS = "NightSFX";
inline constexpr int EFFECT_VOICES = 12;
inline constexpr double MUSIC_FADE_SECONDS = 2.0;
// Players start inaudible and fade in from here.
inline constexpr double START_DB = -70.0;

class NightAudio final : public SoundDirector {
public:
    struct Options {
        // The folder that holds assets/audio/.
        std::filesystem::path resource_root;
        // False without a display: nothing is started, the logic still runs.
        bool output_enabled = true;
        // Touch devices: buttons make no hover sound.
        bool mobile = false;
        // The phone's native player, or none.
        NativeAudioBridge* bridge = nullptr;
        // Seeds the music shuffle (the game passes a fresh one each run).
        std::uint32_t seed = 1;
    };

    NightAudio(AudioDevice& device, Options options);
    ~NightAudio() override;
    NightAudio(const NightAudio&) = delete;
    NightAudio& operator=(const NightAudio&) = delete;

    // Loads the mix profile, makes the buses, loads every effect, makes the voices and the
    // players, starts both ambience beds (inaudible) and sets the default mix.
    void start() override;
    // Leaving: the bridge is released, every player stopped and emptied.
    void stop();

    // Percentages 0–100 for the three buses; 0 mutes a bus.
    void set_mix(double music, double ambience, double effects) override;
    // Plays an effect at `gain` (0.01…1, on top of its base gain); false when refused.
    bool play_effect(std::string_view key, double gain = 1.0);
    void play(std::string_view cue) override { play_effect(cue); }
    // The sound of one world event (jump, hop, bite, break, take, give, win, dead).
    void play_event(const WorldEvent& event, const World& world) override;

    // The M key. Silence pauses music and ambience and cuts the effects.
    void set_muted(bool muted) override;
    bool muted() const override { return muted_; }
    // Focus lost or the application paused (true), and back (false).
    void set_suspended(bool suspended) override;
    bool suspended() const { return suspended_; }

    // Every frame with the frame's time, the screen, and the world being shown (none before
    // the first level or menu is built).
    void update(double delta, ScreenId screen, const World* world) override;

    // Interface sounds for buttons. A press clicks unless the control already played a sound
    // of its own (a station chosen on the map); it is sounded on the next update, when the
    // press has done its work. Presses of one frame make one click.
    void button_pressed(ui::BaseButton& button) override;
    // The pointer entering a button: a soft tick when it is visible and enabled (never on
    // touch devices, where there is no pointer to hover).
    void button_entered(const ui::BaseButton& button) override;

    // --- what it is doing, for the shell's debugging and for tests ---------------------------
    double clock() const { return clock_; }
    std::optional<ScreenId> scene() const { return scene_; }
    // The track playing (index into the catalogue's music), or −1 before music starts.
    int current_music() const { return current_music_; }
    int music_slot() const { return music_slot_; }
    double music_gain(int slot) const { return music_gains_[static_cast<size_t>(slot) & 1]; }
    double music_duck() const { return music_duck_; }
    double ambient_gain() const { return ambient_gain_; }
    double stinger_left() const { return stinger_left_; }
    // The sounds started so far, by key ("jump", "bgm_3", "forest", …), when logging is on.
    struct Started {
        double at;
        std::string key;
    };
    void set_logging(bool on) { logging_ = on; }
    const std::vector<Started>& log() const { return log_; }

private:
    struct Sound {
        SoundId id = 0;
        std::string file;  // under the audio root
        double base_db = 0.0;
        double length = 0.0;
    };
    struct Voice {
        VoiceId id = 0;
        bool ui = false;
        bool stinger = false;
        int native_id = 0;
        double native_until_ms = 0.0;
    };
    struct Player {
        StreamId stream = 0;
        std::string key;
        double base_db = 0.0;
        double length = 0.0;
        bool running = false;  // started and not stopped (it may be paused by silence)
    };

    // Scene tracking, music, ambience and movement (night_audio_music.cpp for the first three).
    void track_scene(ScreenId screen, const World* world);
    void start_next_track();
    void advance_music(double delta);
    void advance_ambience(double delta);
    void apply_suspension();
    bool silent() const { return muted_ || suspended_; }
    // Opens `file` (under the audio root) in `p`, inaudible, ready to start.
    void open_player(Player& p, const std::string& file, std::string key, double default_db,
                     std::string_view bus, bool loop);
    void start_player(Player& p);
    void stop_player(Player& p);
    void set_player_volume(Player& p, double gain);

    Voice* free_voice();
    void stop_voice(Voice& v);
    void stop_effects(bool keep_interface_and_stingers);
    void note(std::string_view key);
    std::filesystem::path file_path(const std::string& relative) const;

    AudioDevice& device_;
    Options options_;
    audio::MixProfile profile_;
    std::map<std::string, std::vector<Sound>, std::less<>> effects_;
    std::vector<Voice> voices_;
    struct Track {
        int index;  // in the catalogue's music
        std::string file;
    };
    std::vector<Track> tracks_;  // the pieces that could be opened
    std::array<Player, 2> music_;
    std::array<Player, 2> ambience_;  // 0 forest, 1 water
    bool started_ = false;

    double clock_ = 0.0;
    std::map<std::string, double, std::less<>> cooldowns_;      // key → clock time it reopens
    std::map<std::string, unsigned, std::less<>> variant_index_;  // key → plays so far
    int current_music_ = -1;
    int music_slot_ = 0;
    std::array<double, 2> music_gains_{0.0, 0.0};
    double music_elapsed_ = 0.0;
    double music_duck_ = 1.0;
    double ambient_gain_ = 0.0;
    double stinger_left_ = 0.0;
    double semantic_ui_at_ = -1.0;
    std::optional<ScreenId> scene_;
    bool scene_changed_ = false;
    bool muted_ = false;
    bool suspended_ = false;
    audio::MovementSounds movement_;
    int pending_clicks_ = 0;
    std::mt19937 shuffle_;
    bool logging_ = false;
    std::vector<Started> log_;
};

}  // namespace yw
