#include "sound/ambience.h"

#include <algorithm>
#include <cmath>

#include "sound/effect_kit.h"

namespace yw::forge::sound {

namespace {

// A loop is seamless when the sound just after its end is the sound at its start. Every source
// is written into a circular buffer (an event near the end spills into the start) and every
// filter and the room run over two laps of it, keeping the second: by then each filter is in
// the state the end of the loop leaves it in, so the second lap continues into itself.
template <class Process>
Mono steady(const Mono& x, Process process) {
    Mono two(x);
    two.insert(two.end(), x.begin(), x.end());
    process(two);
    return Mono(two.begin() + static_cast<long>(x.size()), two.begin() + static_cast<long>(2 * x.size()));
}

Stereo steady_room(const Stereo& dry, const Room& room, double wet) {
    Mono mono(dry.size());
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (dry.l[i] + dry.r[i]);
    Mono two(mono);
    two.insert(two.end(), mono.begin(), mono.end());
    Stereo w = reverberate(two, room, 0.0);
    Stereo out(dry.size());
    for (size_t i = 0; i < out.size(); ++i) {
        out.l[i] = static_cast<float>(dry.l[i] + wet * w.l[i + dry.size()]);
        out.r[i] = static_cast<float>(dry.r[i] + wet * w.r[i + dry.size()]);
    }
    return out;
}

void add(Stereo& dst, const Stereo& src) {
    mix(dst.l, src.l);
    mix(dst.r, src.r);
}

// A slow level that returns to itself after the loop: a sum of sines with whole numbers of
// cycles per loop.
double loop_lfo(double t, double length, std::initializer_list<std::pair<int, double>> cycles_phase) {
    double v = 0;
    for (auto [cycles, phase] : cycles_phase) v += std::sin(2 * PI * (cycles * t / length + phase));
    return v / static_cast<double>(cycles_phase.size());
}

// Places a mono event in a stereo circular buffer with an equal-power pan (−1 left … 1 right).
void place(Stereo& dst, const Mono& event, double at_seconds, double gain, double pan) {
    double a = (pan + 1) * PI / 4;
    mix_circular(dst.l, event, samples(at_seconds), gain * std::cos(a));
    mix_circular(dst.r, event, samples(at_seconds), gain * std::sin(a));
}

// Event times through a loop: gaps drawn between lo and hi seconds, none closer than lo across
// the seam.
std::vector<double> times(Rng& rng, double length, double lo, double hi, double start = 0.0) {
    std::vector<double> out;
    for (double t = start + rng.uniform(0, hi - lo); t < length - lo; t += rng.uniform(lo, hi)) out.push_back(t);
    return out;
}

// One cricket chirp: a few pulses of a pure high tone, each swelling and dying in 12–16 ms.
Mono chirp(Rng& rng, double freq, int pulses, double rate) {
    Mono out;
    for (int p = 0; p < pulses; ++p) {
        size_t n = samples(rng.uniform(0.012, 0.016));
        Mono pulse = sweep(n, freq * 1.01, freq * 0.99, 0.0, rng.uniform());
        for (size_t i = 0; i < n; ++i) pulse[i] *= static_cast<float>(std::pow(std::sin(PI * i / n), 2));
        mix(out, pulse, samples(p / rate), 1.0 - 0.15 * p);
    }
    return out;
}

// A distant frog's croak: a train of throat pulses through the formants of its vocal sac.
Mono croak(Rng& rng, double pitch, double seconds) {
    size_t n = samples(seconds);
    Mono pulses(n, 0.0f);
    double rate = rng.uniform(26, 36), next = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = seconds_of(i);
        if (t >= next) {
            pulses[i] = static_cast<float>(std::pow(std::sin(PI * t / seconds), 0.6));
            next += 1.0 / rate;
        }
    }
    Mono x = resonate(pulses, {{430 * pitch, 0.008, 1.0}, {1050 * pitch, 0.005, 0.5}, {2300 * pitch, 0.003, 0.2}});
    Biquad lp = Biquad::lowpass(1600, 0.7);  // far away: the highs are lost on the way
    lp.process(x);
    return x;
}

Stereo forest() {
    const double length = 40.0;
    const size_t n = samples(length);
    Rng rng(5101);
    Stereo out(n);

    // Wind in the leaves: band noise, two decorrelated sides, swelling in slow gusts.
    for (Mono* side : {&out.l, &out.r}) {
        Mono air = steady(white(n, rng), [](Mono& x) {
            Biquad a = Biquad::bandpass(520, 0.5), b = Biquad::lowpass(2400);
            a.process(x), b.process(x);
        });
        Mono leaves = steady(white(n, rng), [](Mono& x) {
            Biquad a = Biquad::highpass(2600), b = Biquad::bandpass(5200, 0.7);
            a.process(x), b.process(x);
            kit::soften(x, 9000);
        });
        // The leaves rustle in flurries: a random level held ~40 ms, smoothed (circularly).
        Mono flurry(n);
        size_t hold = samples(0.04);
        float level = 0;
        for (size_t i = 0; i < n; ++i) {
            if (i % hold == 0) level = static_cast<float>(std::pow(rng.uniform(), 2.0));
            flurry[i] = level;
        }
        flurry = steady(flurry, [](Mono& x) { OnePole(12).process(x); });
        double phase = side == &out.l ? 0.0 : 0.13;
        for (size_t i = 0; i < n; ++i) {
            double t = seconds_of(i);
            double gust = 0.55 + 0.45 * loop_lfo(t, length, {{3, phase}, {5, 0.3 + phase}, {11, 0.7}});
            (*side)[i] += static_cast<float>(0.42 * gust * air[i] + 0.2 * gust * gust * flurry[i] * leaves[i]);
        }
    }

    // Crickets near and far, each its own pitch, pace and place; now and then one rests.
    Stereo calls(n);
    struct Cricket {
        double freq, period, pan, gain;
        int pulses;
    };
    for (Cricket c : {Cricket{4350, 0.82, -0.55, 0.35, 3}, Cricket{4780, 1.15, 0.35, 0.26, 4},
                      Cricket{5220, 0.64, 0.75, 0.16, 3}, Cricket{3950, 1.6, -0.15, 0.12, 5}}) {
        double rest_at = rng.uniform(0, length), rest_for = rng.uniform(3, 7);
        for (double t : times(rng, length, c.period * 0.92, c.period * 1.08)) {
            double since = std::fmod(t - rest_at + length, length);
            if (since < rest_for) continue;
            place(calls, chirp(rng, c.freq * rng.uniform(0.995, 1.005), c.pulses, 32), t,
                  c.gain * rng.uniform(0.75, 1.0), c.pan);
        }
    }
    // Two frogs across the pond, croaking in short bouts that answer each other.
    for (int frog = 0; frog < 2; ++frog) {
        double pitch = frog == 0 ? 1.0 : 0.78, pan = frog == 0 ? -0.7 : 0.6;
        for (double bout : times(rng, length, 5.5, 9.5, frog * 3.0)) {
            int croaks = 2 + static_cast<int>(rng.uniform(0, 2.99));
            for (int k = 0; k < croaks; ++k)
                place(calls, croak(rng, pitch, rng.uniform(0.22, 0.34)), bout + k * rng.uniform(0.45, 0.6),
                      0.5 * rng.uniform(0.7, 1.0), pan);
        }
    }
    add(out, steady_room(calls, {.size = 0.7, .damp = 0.55, .width = 1.0}, 0.45));
    return out;
}

Stereo water() {
    const double length = 36.0;
    const size_t n = samples(length);
    Rng rng(5201);
    Stereo out(n);

    // Laps against the bank: each wave rises, slaps softly and draws back.
    Stereo wave_level(n);
    for (double t : times(rng, length, 1.7, 3.1)) {
        double rise = rng.uniform(0.3, 0.5), fall = rng.uniform(0.7, 1.1);
        Mono env(samples(rise + fall * 4));
        for (size_t i = 0; i < env.size(); ++i) {
            double s = seconds_of(i);
            env[i] = static_cast<float>(s < rise ? std::pow(std::sin(0.5 * PI * s / rise), 2) : std::exp(-(s - rise) / fall));
        }
        place(wave_level, env, t, rng.uniform(0.6, 1.0), rng.uniform(-0.6, 0.6));
        // Small bubbles where the wave breaks.
        place(out, kit::bubbles(rng, 0.6, 6, 320, 1300, 0.2), t + rise * 0.8, 0.07, rng.uniform(-0.7, 0.7));
    }
    for (Mono* side : {&out.l, &out.r}) {
        Mono& level = side == &out.l ? wave_level.l : wave_level.r;
        Mono body = steady(white(n, rng), [](Mono& x) {
            Biquad a = Biquad::lowpass(420, 0.6), b = Biquad::lowshelf(120, 4);
            a.process(x), b.process(x);
        });
        Mono slosh = steady(white(n, rng), [](Mono& x) {
            Biquad::bandpass(1300, 0.8).process(x);
            kit::soften(x, 4500);
        });
        Mono still = steady(white(n, rng), [](Mono& x) { Biquad::lowpass(180, 0.7).process(x); });
        for (size_t i = 0; i < n; ++i) {
            double w = std::min(1.5, static_cast<double>(level[i]));
            (*side)[i] += static_cast<float>(0.5 * (0.25 + w) * body[i] + 0.16 * w * w * slosh[i] + 0.3 * still[i]);
        }
    }

    // Drips from the reeds into the still water: small bright plinks, far apart.
    Stereo drips(n);
    for (double t : times(rng, length, 1.3, 3.8)) {
        double f = rng.uniform(900, 2400);
        Mono d = bubble(f, 0.12, rng.uniform(0.15, 0.3));
        place(drips, d, t, 0.22 * rng.uniform(0.6, 1.0), rng.uniform(-0.8, 0.8));
    }
    add(out, steady_room(drips, {.size = 0.6, .damp = 0.4, .width = 1.0}, 0.6));
    return out;
}

}  // namespace

Stereo ambience_loop(std::string_view key) {
    if (key == "forest") return forest();
    if (key == "water") return water();
    return {};
}

}  // namespace yw::forge::sound
