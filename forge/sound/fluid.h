#pragma once
// Rendering note sequences offline with FluidSynth and the General MIDI sound font: real
// instrument samples and the synthesizer's own reverb, no audio device, deterministic.

#include <string>
#include <vector>

#include "sound/dsp.h"

namespace yw::forge::sound {

// General MIDI programs we use (0-based).
namespace gm {
inline constexpr int CELESTA = 8, GLOCKENSPIEL = 9, MUSIC_BOX = 10, VIBRAPHONE = 11, MARIMBA = 12,
                     NYLON_GUITAR = 24, ACOUSTIC_BASS = 32, FRETLESS_BASS = 35, CELLO = 42,
                     HARP = 46, STRINGS = 48, SLOW_STRINGS = 49, CHOIR = 52, FLUTE = 73,
                     PAN_FLUTE = 75, SHAKUHACHI = 77, OCARINA = 79, PAD_NEW_AGE = 88, PAD_WARM = 89,
                     PAD_CHOIR = 91, PAD_HALO = 94, PAD_SWEEP = 95, KOTO = 107, KALIMBA = 108,
                     WOODBLOCK = 115, TAIKO = 116;
}

struct Instrument {
    int channel = 0;
    int program = 0;
    int volume = 100;  // CC 7
    int pan = 64;      // CC 10
    int reverb = 40;   // CC 91, the send to the hall
    int chorus = 0;    // CC 93
};

struct Note {
    double beat = 0, length = 1;
    int channel = 0, key = 60, velocity = 80;
};

// A controller change (expression swells, for instance) at a beat.
struct Control {
    double beat = 0;
    int channel = 0, number = 11, value = 127;
};

// Steady tempo, slowing linearly (in tempo per beat) from `ritard_from` to `ritard_bpm` at
// `end`: the pieces close with a gentle ritardando.
struct Tempo {
    double bpm = 80;
    double ritard_from = 1e9;
    double ritard_bpm = 80;
    double end = 1e9;
    double bpm_at(double beat) const;
    double seconds(double beat) const;
};

struct Hall {
    double room = 0.7, damp = 0.35, width = 0.9, level = 0.7;
    double chorus = 0.0;  // chorus level; 0 leaves it off
};

struct Score {
    Tempo tempo;
    std::vector<Instrument> instruments;
    std::vector<Note> notes;
    std::vector<Control> controls;
    double end_beat = 0;        // where the last note's sound is let go
    double tail_seconds = 4.0;  // the ring-out rendered after it
};

// The sound font every tonal sound is made with (Debian's fluid-soundfont-gm).
const std::string& sound_font_path();

// Renders the score in stereo at RATE; empty when the synthesizer or sound font is missing
// (`error` says why).
Stereo render(const Score& score, const Hall& hall, std::string* error = nullptr);

}  // namespace yw::forge::sound
