#include "sound/effect_kit.h"

#include <algorithm>
#include <cmath>

namespace yw::forge::sound::kit {

Mono strike(Rng& rng, double seconds, double brightness) {
    Mono x = white(samples(seconds), rng);
    // A half-sine window: a strike has no hard edges, only a fast rise and fall.
    for (size_t i = 0; i < x.size(); ++i) x[i] *= static_cast<float>(std::sin(PI * (i + 0.5) / x.size()));
    Biquad lp = Biquad::lowpass(brightness, 0.6);
    lp.process(x);
    return x;
}

Mono knock(Rng& rng, const std::vector<Mode>& modes, double brightness, double seconds) {
    return resonate(strike(rng, seconds, brightness), modes);
}

Mono hiss(Rng& rng, double seconds, double attack, double tau, double centre, double q, int kind) {
    size_t n = samples(seconds);
    Mono x = kind == 1 ? pink(n, rng) : kind == 2 ? brown(n, rng) : white(n, rng);
    Biquad bp = Biquad::bandpass(centre, q);
    bp.process(x);
    apply(x, envelope(n, attack, tau));
    return x;
}

Mono thump(double f0, double f1, double seconds, double tau) {
    size_t n = samples(seconds);
    Mono x = sweep(n, f0, f1, 1.0, 0.25);
    apply(x, envelope(n, 0.003, tau));
    return x;
}

Mono crackle(Rng& rng, double seconds, double per_second, double lo, double hi, double tau) {
    size_t n = samples(seconds);
    Mono out(n, 0.0f);
    double t = 0;
    while (true) {
        // Density falls with time: gaps grow as the sound dies.
        double fade = std::exp(-3.0 * t / seconds);
        t += -std::log(std::max(rng.uniform(), 1e-9)) / (per_second * std::max(fade, 0.05));
        if (t >= seconds) break;
        double f = lo * std::pow(hi / lo, rng.uniform());
        Mono c = resonate(strike(rng, 0.0006, 9000), {{f, tau, 1.0}});
        mix(out, c, samples(t), fade * rng.uniform(0.3, 1.0));
    }
    out.resize(n);
    return out;
}

Mono paper(Rng& rng, double seconds, double f0, double f1, double flutter_hz) {
    size_t n = samples(seconds);
    Mono x = white(n, rng);
    swept_bandpass(x, f0, f1, 1.1);
    // The flutter: a random amplitude held for a fraction of a cycle, smoothed.
    OnePole smooth(flutter_hz * 2);
    size_t hold = std::max<size_t>(1, samples(1.0 / flutter_hz / 2));
    float level = 1;
    for (size_t i = 0; i < n; ++i) {
        if (i % hold == 0) level = static_cast<float>(rng.uniform(0.25, 1.0));
        x[i] *= smooth.run(level);
    }
    // Swells in and out like a page in flight.
    for (size_t i = 0; i < n; ++i) x[i] *= static_cast<float>(std::pow(std::sin(PI * i / n), 1.4));
    soften(x, 9000);
    return x;
}

Mono bubbles(Rng& rng, double seconds, int count, double lo, double hi, double decay) {
    Mono out(samples(seconds), 0.0f);
    for (int i = 0; i < count; ++i) {
        double t = -decay * std::log(std::max(1e-4, 1.0 - rng.uniform() * (1.0 - std::exp(-seconds / decay))));
        double f = lo * std::pow(hi / lo, rng.uniform());
        Mono b = bubble(f, 0.09, rng.uniform(0.05, 0.25));
        // Bigger bubbles are louder; later ones quieter.
        mix(out, b, samples(t), std::sqrt(lo / f) * std::exp(-t / (decay * 2)) * rng.uniform(0.4, 1.0));
    }
    out.resize(samples(seconds));
    return out;
}

Mono notes(std::initializer_list<Tone> tones, double reverb_send, double room) {
    Score score;
    score.tempo.bpm = 60;  // one beat a second, so beats are seconds
    std::vector<int> programs;
    for (const Tone& t : tones) {
        auto it = std::find(programs.begin(), programs.end(), t.program);
        int channel = static_cast<int>(it - programs.begin());
        if (it == programs.end()) {
            programs.push_back(t.program);
            score.instruments.push_back({channel, t.program, 110, 64, static_cast<int>(reverb_send), 0});
        }
        score.notes.push_back({t.at, t.length, channel, t.key, t.velocity});
        score.end_beat = std::max(score.end_beat, t.at + t.length);
    }
    score.tail_seconds = 2.5;
    Stereo s = render(score, Hall{.room = room, .damp = 0.45, .width = 0.8, .level = 0.6});
    Mono m(s.size());
    for (size_t i = 0; i < m.size(); ++i) m[i] = 0.5f * (s.l[i] + s.r[i]);
    // The sound font's notes start a few samples late; start where the sound does.
    size_t first = 0;
    while (first < m.size() && std::fabs(m[first]) < 1e-5f) ++first;
    m.erase(m.begin(), m.begin() + static_cast<long>(std::min(first, m.size())));
    trim_tail(m, -48.0, 0.08);
    fade_edges(m, 0.0005, 0.0);
    return m;
}

void soften(Mono& x, double hz) {
    Biquad a = Biquad::lowpass(hz, 0.54), b = Biquad::lowpass(hz, 1.31);
    a.process(x), b.process(x);
}

double take_pitch(int take, double spread) {
    static constexpr double STEPS[3] = {0.0, -1.0, 1.0};
    return std::pow(1.0 + spread, STEPS[std::clamp(take, 0, 2)]);
}

std::vector<Mode> wood(double f, double tau, double brightness) {
    // A free wooden bar's overtones (1, 2.76, 5.40, 8.93 times the fundamental), each dying
    // faster than the last: what makes a click woody rather than metallic.
    return {{f, tau, 1.0},
            {f * 2.76, tau * 0.45, 0.55 * brightness},
            {f * 5.40, tau * 0.22, 0.30 * brightness},
            {f * 8.93, tau * 0.12, 0.15 * brightness}};
}

}  // namespace yw::forge::sound::kit
