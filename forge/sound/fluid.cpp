/*
 * Renders a Score to stereo samples with FluidSynth. Each render() call builds its own
 * synthesizer, sets up the hall and instruments, and uses Tempo to turn beats into sample
 * positions. The sorted events are then played in turn: audio is written up to an event's position
 * before the event is sent. Only the one-time library preparation is shared between calls.
 */
#include "sound/fluid.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace yw::forge::sound {

// Falls in a straight line from `bpm` at `ritard_from` to `ritard_bpm` at `end`, then holds. With
// 120 slowing to 60 over beats 8 to 12, beat 10 gives 90. An `end` at or before `ritard_from`
// means no ritard, which also avoids dividing by zero.
double Tempo::bpm_at(double beat) const {
    if (beat <= ritard_from || end <= ritard_from) return bpm;
    double t = std::min(1.0, (beat - ritard_from) / (end - ritard_from));
    return bpm + (ritard_bpm - bpm) * t;
}

// The steady part is a plain product; the ritard is summed in steps of 1/64 beat, each timed at
// the tempo of its midpoint. The last step is cut short so the sum stops at `beat` itself.
double Tempo::seconds(double beat) const {
    if (beat <= ritard_from) return beat * 60.0 / bpm;
    double s = ritard_from * 60.0 / bpm;
    const double step = 1.0 / 64;
    for (double b = ritard_from; b < beat; b += step) {
        double d = std::min(step, beat - b);
        s += d * 60.0 / bpm_at(b + d / 2);
    }
    return s;
}

const std::string& sound_font_path() {
    static const std::string path = YW_SOUND_FONT;
    return path;
}

namespace {

struct SynthDeleter {
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};
struct SettingsDeleter {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};

// Once per run, before any synthesizer renders: the synthesizer's own chatter (sample loading
// notes, missing-preset warnings) is not ours to print, since real failures come back as
// return values; and its shared tables are filled by the first synthesizer made, without a
// lock, so a first one is made (and dropped) here, where no other thread can race it and
// render with half-filled tables.
void prepare_library() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
        fluid_settings_t* settings = new_fluid_settings();
        delete_fluid_synth(new_fluid_synth(settings));
        delete_fluid_settings(settings);
    });
}

// For a control, `a` and `b` are controller number and value; for a note, key and velocity.
struct Event {
    size_t at;
    int order;  // controllers first, then note-offs, then note-ons at one instant
    int kind;   // 0 control, 1 off, 2 on
    int channel, a, b;
};

}  // namespace

Stereo render(const Score& score, const Hall& hall, std::string* error) {
    prepare_library();
    // Declared before the synthesizer so that it is destroyed after it: the synthesizer uses these
    // settings while it lives.
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", RATE);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.5);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
    fluid_settings_setint(settings.get(), "synth.chorus.active", hall.chorus > 0 ? 1 : 0);
    fluid_settings_setint(settings.get(), "synth.polyphony", 256);
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
    if (!synth) {
        if (error) *error = "cannot start the synthesizer";
        return {};
    }
    int font = fluid_synth_sfload(synth.get(), sound_font_path().c_str(), 1);
    if (font == FLUID_FAILED) {
        if (error) *error = "cannot load the sound font " + sound_font_path();
        return {};
    }
    // Group -1 addresses every effects group. FluidSynth's width runs to 100, so a hall width of
    // 0.7 is sent as 70.
    fluid_synth_set_reverb_group_roomsize(synth.get(), -1, hall.room);
    fluid_synth_set_reverb_group_damp(synth.get(), -1, hall.damp);
    fluid_synth_set_reverb_group_width(synth.get(), -1, hall.width * 100);
    fluid_synth_set_reverb_group_level(synth.get(), -1, hall.level);
    if (hall.chorus > 0) fluid_synth_set_chorus_group_level(synth.get(), -1, hall.chorus);

    // Sent ahead of all events, so a score control at beat 0 overrides these starting values.
    // Controllers 7, 10, 91, 93 and 11 are volume, pan, reverb send, chorus send and expression.
    for (const Instrument& in : score.instruments) {
        fluid_synth_program_select(synth.get(), in.channel, font, 0, in.program);
        fluid_synth_cc(synth.get(), in.channel, 7, in.volume);
        fluid_synth_cc(synth.get(), in.channel, 10, in.pan);
        fluid_synth_cc(synth.get(), in.channel, 91, in.reverb);
        fluid_synth_cc(synth.get(), in.channel, 93, in.chorus);
        fluid_synth_cc(synth.get(), in.channel, 11, 127);
    }

    auto at = [&](double beat) { return samples(score.tempo.seconds(std::max(0.0, beat))); };
    std::vector<Event> events;
    for (const Control& c : score.controls) events.push_back({at(c.beat), 0, 0, c.channel, c.number, c.value});
    for (const Note& n : score.notes) {
        // Velocity stays at 1 or more because MIDI reads a note-on with velocity 0 as a note-off.
        events.push_back({at(n.beat), 2, 2, n.channel, n.key, std::clamp(n.velocity, 1, 127)});
        events.push_back({at(n.beat + n.length), 1, 1, n.channel, n.key, 0});
    }
    // Offs precede ons at the same sample, so a key repeated without a gap is released and struck
    // again, not cut by its earlier note's off.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.at != b.at ? a.at < b.at : a.order < b.order;
    });

    size_t total = at(score.end_beat) + samples(score.tail_seconds);
    Stereo out(total);
    size_t done = 0;
    auto render_to = [&](size_t until) {
        // Events can lie beyond the end of the buffer; the clamp keeps writes inside it.
        until = std::min(until, total);
        while (done < until) {
            int len = static_cast<int>(std::min<size_t>(until - done, 4096));
            fluid_synth_write_float(synth.get(), len, out.l.data(), static_cast<int>(done), 1, out.r.data(),
                                    static_cast<int>(done), 1);
            done += static_cast<size_t>(len);
        }
    };
    for (const Event& e : events) {
        render_to(e.at);
        if (e.kind == 0) fluid_synth_cc(synth.get(), e.channel, e.a, e.b);
        else if (e.kind == 1) fluid_synth_noteoff(synth.get(), e.channel, e.a);
        else fluid_synth_noteon(synth.get(), e.channel, e.a, e.b);
    }
    // Fills what remains after the last event, where releases and reverb die away.
    render_to(total);
    return out;
}

}  // namespace yw::forge::sound
