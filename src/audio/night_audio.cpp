#include "audio/night_audio.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_catalog.h"

namespace yw {

namespace {

// Interface sounds play on every screen; the rest only where the world is on show.
bool is_interface(std::string_view key) {
    return key.starts_with("ui_") || key == "hint" || key == "level_start" || key == "story_page";
}

bool is_stinger(std::string_view key) { return key == "win" || key == "dead"; }

// Sounds that name an interface action themselves, so the button's own click stays quiet.
bool names_an_action(std::string_view key) {
    return key == "ui_page" || key == "ui_select" || key == "hint" || key == "story_page";
}

// The shortest time between two plays of one key: repeats closer than this blur into noise.
double cooldown(std::string_view key) {
    if (key == "hop" || key == "bite" || key == "break" || key == "box_land") return 0.13;
    if (key == "ui_hover" || key == "ui_slider") return 0.18;
    if (key.starts_with("step_")) return 0.28;
    if (key == "snail_move" || key == "fish_move" || key == "box_slide" || key == "door_move") return 0.3;
    return 0.08;
}

// The director knows no screen until the game names one.
bool world_scene(std::optional<ScreenId> s) { return s && world_lives(*s); }

double distance(Vec2 a, Vec2 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

std::string file_name(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

NightAudio::NightAudio(AudioDevice& device, Options options)
    : device_(device), options_(std::move(options)), shuffle_(options_.seed) {}

NightAudio::~NightAudio() { stop(); }

std::filesystem::path NightAudio::file_path(const std::string& relative) const {
    return options_.resource_root / std::string(audio::ROOT) / relative;
}

void NightAudio::start() {
    if (started_) return;
    started_ = true;
    profile_ = audio::MixProfile::load(file_path("mix_profile.json"));
    for (std::string_view bus : {MUSIC_BUS, AMBIENCE_BUS, SFX_BUS}) device_.create_bus(bus);

    for (std::string_view key : audio::EFFECTS) {
        double fallback = audio::is_quiet_effect(key) ? audio::DEFAULT_QUIET_EFFECT_DB : audio::DEFAULT_EFFECT_DB;
        std::vector<Sound> takes;
        for (const std::string& f : audio::effect_files(key)) {
            SoundId id = device_.load_sound(file_path(f));
            if (id != 0) takes.push_back({id, f, profile_.gain_db(f, fallback), device_.sound_length(id)});
        }
        // A key whose files are all missing stays out of the table and is refused quietly.
        if (!takes.empty()) effects_.emplace(std::string(key), std::move(takes));
    }
    // A piece that cannot be opened is left out of the shuffle.
    for (size_t i = 0; i < audio::MUSIC.size(); ++i) {
        std::string f = audio::music_file(audio::MUSIC[i]);
        if (StreamId probe = device_.open_stream(file_path(f))) {
            tracks_.push_back({static_cast<int>(i), f});
            device_.close_stream(probe);
        }
    }
    for (int i = 0; i < EFFECT_VOICES; ++i) {
        Voice v{device_.create_voice()};
        device_.voice_set_bus(v.id, SFX_BUS);
        voices_.push_back(v);
    }
    if (options_.bridge) options_.bridge->preload_assets();

    for (size_t i = 0; i < ambience_.size(); ++i) {
        std::string_view key = audio::AMBIENCE[i];
        open_player(ambience_[i], audio::ambience_file(key), std::string(key), audio::DEFAULT_AMBIENCE_DB,
                    AMBIENCE_BUS, true);
        start_player(ambience_[i]);
    }
    set_mix(65, 45, 80);
}

void NightAudio::stop() {
    if (!started_) return;
    started_ = false;
    if (options_.bridge) options_.bridge->release_audio();
    for (Voice& v : voices_) {
        v.native_id = 0;
        device_.voice_stop(v.id);
        device_.voice_set_sound(v.id, 0);
    }
    for (Player* p : {&music_[0], &music_[1], &ambience_[0], &ambience_[1]}) {
        stop_player(*p);
        device_.close_stream(p->stream);
        p->stream = 0;
    }
}

void NightAudio::set_mix(double music, double ambience, double effects) {
    device_.set_bus_percent(MUSIC_BUS, music);
    device_.set_bus_percent(AMBIENCE_BUS, ambience);
    device_.set_bus_percent(SFX_BUS, effects);
    if (options_.bridge) {
        bool off = device_.bus_muted(MASTER_BUS) || device_.bus_muted(SFX_BUS);
        double db = device_.bus_volume_db(MASTER_BUS) + device_.bus_volume_db(SFX_BUS);
        options_.bridge->set_gain(off ? 0.0 : std::pow(10.0, db / 20.0));
    }
}

NightAudio::Voice* NightAudio::free_voice() {
    double now_ms = clock_ * 1000.0;
    for (Voice& v : voices_)
        if (!device_.voice_busy(v.id) && !(v.native_id > 0 && now_ms < v.native_until_ms)) return &v;
    // All busy: take one from a plain effect; the interface and the stingers are never cut.
    for (Voice& v : voices_)
        if (!v.ui && !v.stinger) return &v;
    return nullptr;
}

void NightAudio::stop_voice(Voice& v) {
    if (v.native_id > 0 && options_.bridge) options_.bridge->stop_sound(v.native_id);
    v.native_id = 0;
    v.native_until_ms = 0.0;
    device_.voice_stop(v.id);
}

void NightAudio::stop_effects(bool keep_interface_and_stingers) {
    for (Voice& v : voices_)
        if (!keep_interface_and_stingers || (!v.ui && !v.stinger)) stop_voice(v);
}

bool NightAudio::play_effect(std::string_view key, double gain) {
    if (silent() || voices_.empty()) return false;
    auto it = effects_.find(key);
    if (it == effects_.end()) return false;
    bool ui = is_interface(key);
    if (!ui && !world_scene(scene_)) return false;
    if (auto cd = cooldowns_.find(key); cd != cooldowns_.end() && clock_ < cd->second) return false;
    Voice* v = free_voice();
    if (!v) return false;
    stop_voice(*v);

    unsigned& plays = variant_index_[std::string(key)];
    const Sound& s = it->second[plays % it->second.size()];
    ++plays;
    cooldowns_[std::string(key)] = clock_ + cooldown(key);
    double db = s.base_db + 20.0 * std::log10(std::clamp(gain, 0.01, 1.0));
    v->ui = ui;
    v->stinger = is_stinger(key);
    if (v->stinger) stinger_left_ = s.length;
    if (names_an_action(key)) semantic_ui_at_ = clock_;
    note(key);

    if (options_.bridge) {
        int id = options_.bridge->play_sound(file_name(s.file), std::pow(10.0, db / 20.0), ui || v->stinger ? 2 : 1);
        if (id > 0) {
            v->native_id = id;
            v->native_until_ms = std::ceil(clock_ * 1000.0 + s.length * 1000.0);
            return true;
        }
    }
    device_.voice_set_sound(v->id, s.id);
    device_.voice_set_volume_db(v->id, db);
    device_.voice_set_pitch(v->id, 1.0);
    if (options_.output_enabled) device_.voice_play(v->id);
    return true;
}

void NightAudio::play_event(const WorldEvent& event, const World& world) {
    Vec2 frog = center(world.player);
    double near = std::clamp(1.0 - distance(event.pos, frog) / 1500.0, 0.22, 1.0);
    switch (event.kind) {
        case EventKind::jump:
        case EventKind::hop:
        case EventKind::bite:
        case EventKind::break_:
        case EventKind::win: play_effect(event_name(event.kind), near); break;
        case EventKind::take:
        case EventKind::give: play_effect(event_name(event.kind), 1.0); break;
        case EventKind::dead:
            play_effect("dead", near);
            // Fell out of the page: the pond below catches the frog.
            if (world.player.pos.y > world.bounds.y + world.bounds.h) play_effect("splash", 1.0);
            break;
    }
}

void NightAudio::set_muted(bool muted) {
    if (muted_ == muted) return;
    muted_ = muted;
    apply_suspension();
}

void NightAudio::set_suspended(bool suspended) {
    if (suspended_ == suspended) return;
    suspended_ = suspended;
    apply_suspension();
}

void NightAudio::button_pressed(ui::BaseButton& button) {
    // A press only happens on an enabled button; the click waits for the press's own work.
    if (!button.disabled()) ++pending_clicks_;
}

void NightAudio::button_entered(const ui::BaseButton& button) {
    if (options_.mobile || button.disabled() || !button.is_visible_in_tree()) return;
    play_effect("ui_hover");
}

void NightAudio::update(double delta, ScreenId screen, const World* world) {
    // Clicks first, on the clock of the press: a control that sounded its own cue in the same
    // moment has set semantic_ui_at_ to exactly now. A button whose press closed its screen is
    // gone by now, and still clicks: the player pressed it.
    if (pending_clicks_ > 0 && clock_ - semantic_ui_at_ >= 0.03) play_effect("ui_click");
    pending_clicks_ = 0;

    delta = std::max(delta, 0.0);
    clock_ += delta;
    stinger_left_ = std::max(0.0, stinger_left_ - delta);
    device_.update(delta);

    track_scene(screen, world);
    advance_music(delta);
    advance_ambience(delta);
    if (world && !silent()) {
        for (const audio::MovementCue& cue : movement_.observe(*world, scene_changed_, world_scene(scene_)))
            play_effect(cue.key, cue.gain);
    }
    scene_changed_ = false;
}

void NightAudio::note(std::string_view key) {
    if (logging_) log_.push_back({clock_, std::string(key)});
}

}  // namespace yw
