#pragma once
// The small signal kit the sound forge builds its effects and ambience from: buffers, seeded
// noise, filters, envelopes, resonators and a room. Everything is deterministic (no clock, no
// global generator), so the same build writes the same samples.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "noise.h"

namespace yw::forge::sound {

inline constexpr int RATE = 44100;
inline constexpr double PI = 3.14159265358979323846;

using Mono = std::vector<float>;

struct Stereo {
    Mono l, r;
    Stereo() = default;
    explicit Stereo(size_t n) : l(n, 0.0f), r(n, 0.0f) {}
    size_t size() const { return l.size(); }
    void resize(size_t n) { l.resize(n, 0.0f), r.resize(n, 0.0f); }
};

inline size_t samples(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<size_t>(seconds * RATE + 0.5);
}
inline double seconds_of(size_t n) { return static_cast<double>(n) / RATE; }

// A normal deviate from two uniforms (Box–Muller).
double gauss(Rng& rng);

// --- sources ------------------------------------------------------------------------------
Mono white(size_t n, Rng& rng);
// Pink (−3 dB/octave, Kellet's filter) and brown (integrated, leaky) noise, roughly unit RMS.
Mono pink(size_t n, Rng& rng);
Mono brown(size_t n, Rng& rng);

// A sine whose frequency moves from f0 to f1 over the buffer, exponentially when `curve` is 1,
// linearly when 0; `phase` in cycles.
Mono sweep(size_t n, double f0, double f1, double curve = 1.0, double phase = 0.0);

// --- envelopes ----------------------------------------------------------------------------
// Rises over `attack` seconds (sine-shaped) then decays exponentially with time constant `tau`.
Mono envelope(size_t n, double attack, double tau);
// Multiplies in place.
void apply(Mono& x, const Mono& env);
// Short raised-cosine fades at both ends so no buffer starts or ends on a click.
void fade_edges(Mono& x, double in_seconds, double out_seconds);

// --- filters --------------------------------------------------------------------------------
// RBJ biquads. Coefficients may be changed between samples for sweeps.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;

    static Biquad lowpass(double f, double q = 0.7071);
    static Biquad highpass(double f, double q = 0.7071);
    static Biquad bandpass(double f, double q);  // 0 dB peak
    static Biquad peak(double f, double q, double gain_db);
    static Biquad highshelf(double f, double gain_db, double slope = 1.0);
    static Biquad lowshelf(double f, double gain_db, double slope = 1.0);
    // Keeps the state, takes the other's coefficients (for swept filters).
    void retune(const Biquad& other);

    float run(float x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return static_cast<float>(y);
    }
    void process(Mono& x) {
        for (float& s : x) s = run(s);
    }
};

// One-pole lowpass smoothing toward the input (a gentle roll-off, or a control smoother).
struct OnePole {
    double a = 0, y = 0;
    explicit OnePole(double cutoff_hz);
    float run(float x) { return static_cast<float>(y += a * (x - y)); }
    void process(Mono& x) {
        for (float& s : x) s = run(s);
    }
};

// A band-pass whose centre moves from f0 to f1 (exponentially) across the buffer.
void swept_bandpass(Mono& x, double f0, double f1, double q);
void swept_lowpass(Mono& x, double f0, double f1, double q = 0.7071);

// --- resonators -------------------------------------------------------------------------------
// A struck body: each mode a decaying sine (frequency, decay time constant, weight) driven by
// the excitation. Wood and stone are a few modes with fast decays; chimes are long ones.
struct Mode {
    double freq, tau, weight;
};
Mono resonate(const Mono& excitation, const std::vector<Mode>& modes);

// A rising-pitch damped sine: the sound of a small air bubble in water.
Mono bubble(double freq, double seconds, double rise = 0.1, double tau = 0.0);

// --- mixing -----------------------------------------------------------------------------------
// Adds src·gain into dst from sample `at`, growing dst as needed.
void mix(Mono& dst, const Mono& src, size_t at = 0, double gain = 1.0);
// Adds into a circular buffer (the sample index wraps at dst's length): the tail of an event
// near the end of a loop spills into its start.
void mix_circular(Mono& dst, const Mono& src, size_t at, double gain = 1.0);
void scale(Mono& x, double gain);
double peak(const Mono& x);
double rms(const Mono& x);
// Cuts the buffer after the last sample within `below_peak_db` of its peak and fades its end.
void trim_tail(Mono& x, double below_peak_db = -54.0, double fade_seconds = 0.01);
// Pitch shift by resampling (linear interpolation): `ratio` > 1 raises and shortens.
Mono resample(const Mono& x, double ratio);
// Gentle saturation for body (tanh of drive·x, rescaled to keep small signals at unity).
void saturate(Mono& x, double drive);

// --- room -------------------------------------------------------------------------------------
// A small Schroeder–Moorer room (eight combs, four all-passes per side): dry mono in, wet
// stereo out. `size` 0…1 scales the delays, `damp` 0…1 darkens the tail.
struct Room {
    double size = 0.5, damp = 0.5, width = 1.0;
};
Stereo reverberate(const Mono& dry, const Room& room, double tail_seconds);
// Dry plus wet, folded to mono.
Mono with_room(const Mono& dry, const Room& room, double wet, double tail_seconds);

}  // namespace yw::forge::sound
