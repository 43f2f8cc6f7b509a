/*
 * Makes noise and tones as sample buffers, shapes them with envelopes, filters and resonators,
 * mixes them and adds a room. Sources return new buffers while the envelope, filter and level
 * steps mostly work in place, so a sound is built by chaining calls. Randomness comes only from
 * the generator passed in, so the order of draws is part of the result. Filters carry their state
 * from sample to sample, so a separate sound needs a fresh one.
 */
#include "sound/dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace yw::forge::sound {

// The floor on u keeps the logarithm finite and bounds the result near 7.4. Two draws are used per
// call, in a fixed order.
double gauss(Rng& rng) {
    double u = std::max(rng.uniform(), 1e-12);
    double v = rng.uniform();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * PI * v);
}

// Uniform noise on -1 to 1 has an RMS of 1/√3, so the factor √3 brings it to one; peaks then reach
// about 1.73.
Mono white(size_t n, Rng& rng) {
    Mono x(n);
    for (float& s : x) s = static_cast<float>(rng.uniform(-1.0, 1.0) * 1.7320508);
    return x;
}

// Sums leaky filters of staggered speeds, whose overlapping slopes approximate the pink fall. They
// start from zero, and the slowest needs roughly 900 samples (20 ms) to build up.
Mono pink(size_t n, Rng& rng) {
    Mono x(n);
    double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
    for (float& s : x) {
        double w = rng.uniform(-1.0, 1.0);
        b0 = 0.99886 * b0 + w * 0.0555179;
        b1 = 0.99332 * b1 + w * 0.0750759;
        b2 = 0.96900 * b2 + w * 0.1538520;
        b3 = 0.86650 * b3 + w * 0.3104856;
        b4 = 0.55000 * b4 + w * 0.5329522;
        b5 = -0.7616 * b5 - w * 0.0168980;
        s = static_cast<float>((b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362) * 0.19);
        // Set after the output is written, so it enters the sum one sample late.
        b6 = w * 0.115926;
    }
    return x;
}

Mono brown(size_t n, Rng& rng) {
    Mono x(n);
    double y = 0;
    for (float& s : x) {
        // The leak of 0.996 stops the running sum from wandering off; it forgets over about 250
        // samples.
        y = 0.996 * y + rng.uniform(-1.0, 1.0) * 0.0632;
        s = static_cast<float>(y * 1.9);
    }
    return x;
}

// Adds up phase sample by sample, so a changing frequency causes no jump in the wave. Both
// frequencies must be above zero even for a linear sweep, as the ratio is computed regardless.
// Halfway from 100 to 400 Hz the exponential path is at 200, the linear one at 250.
Mono sweep(size_t n, double f0, double f1, double curve, double phase) {
    Mono x(n);
    double ph = phase;
    for (size_t i = 0; i < n; ++i) {
        double t = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0.0;
        double f_exp = f0 * std::pow(f1 / f0, t);
        double f_lin = f0 + (f1 - f0) * t;
        double f = curve * f_exp + (1.0 - curve) * f_lin;
        x[i] = static_cast<float>(std::sin(2.0 * PI * ph));
        ph += f / RATE;
    }
    return x;
}

// With no attack the rise branch is never taken, so nothing divides by a and the envelope starts
// at 1. After the attack it falls to about 0.37 in one tau, which must be above zero.
Mono envelope(size_t n, double attack, double tau) {
    Mono e(n);
    size_t a = samples(attack);
    for (size_t i = 0; i < n; ++i) {
        double t = seconds_of(i);
        double rise = i < a ? std::sin(0.5 * PI * static_cast<double>(i) / static_cast<double>(a)) : 1.0;
        double fall = i < a ? 1.0 : std::exp(-(t - attack) / tau);
        e[i] = static_cast<float>(rise * fall);
    }
    return e;
}

// Samples beyond the envelope's end are silenced, not left as they were.
void apply(Mono& x, const Mono& env) {
    for (size_t i = 0; i < x.size(); ++i) x[i] *= i < env.size() ? env[i] : 0.0f;
}

// Each fade is limited to the buffer's length, so on a short buffer the two overlap and multiply.
// A zero duration leaves that end untouched.
void fade_edges(Mono& x, double in_seconds, double out_seconds) {
    size_t fi = std::min(samples(in_seconds), x.size());
    size_t fo = std::min(samples(out_seconds), x.size());
    for (size_t i = 0; i < fi; ++i)
        x[i] *= static_cast<float>(0.5 - 0.5 * std::cos(PI * static_cast<double>(i) / static_cast<double>(fi)));
    for (size_t i = 0; i < fo; ++i)
        x[x.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(PI * static_cast<double>(i) / static_cast<double>(fo)));
}

namespace {

// Dividing by a0 here lets run do without it.
Biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad q;
    q.b0 = b0 / a0, q.b1 = b1 / a0, q.b2 = b2 / a0, q.a1 = a1 / a0, q.a2 = a2 / a0;
    return q;
}

// Holds the frequency between 10 and 21609 Hz. At half the sample rate sin(w) reaches zero and the
// filters lose the damping that makes them settle. A resonator mode above the limit is pulled down
// to it, not dropped.
double omega(double f) { return 2.0 * PI * std::clamp(f, 10.0, RATE * 0.49) / RATE; }

}  // namespace

// Both coefficient sums come to 2 - 2c, so a constant input passes at gain 1. At f the gain equals
// q, which makes 0.7071 the -3 dB point.
Biquad Biquad::lowpass(double f, double q) {
    double w = omega(f), c = std::cos(w), a = std::sin(w) / (2 * q);
    return normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

// The numerator sums to zero, so a constant offset is removed.
Biquad Biquad::highpass(double f, double q) {
    double w = omega(f), c = std::cos(w), a = std::sin(w) / (2 * q);
    return normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

// A larger q narrows the band: around 1000 Hz, q = 5 passes roughly 200 Hz.
Biquad Biquad::bandpass(double f, double q) {
    double w = omega(f), c = std::cos(w), a = std::sin(w) / (2 * q);
    return normalised(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

// Dividing by 40 gives the square root of the gain, because A acts in both numerator and
// denominator: 6 dB gives A = 1.41 and a gain of about 2 at f. At 0 dB the two match and the
// signal passes unchanged.
Biquad Biquad::peak(double f, double q, double gain_db) {
    double w = omega(f), c = std::cos(w), a = std::sin(w) / (2 * q), A = std::pow(10.0, gain_db / 40);
    return normalised(1 + a * A, -2 * c, 1 - a * A, 1 + a / A, -2 * c, 1 - a / A);
}

// Gain is 1 far below f and A squared far above it. With slope 1 the middle term vanishes; slope
// must be above zero. lowshelf mirrors this.
Biquad Biquad::highshelf(double f, double gain_db, double slope) {
    double w = omega(f), c = std::cos(w), A = std::pow(10.0, gain_db / 40);
    double a = std::sin(w) / 2 * std::sqrt((A + 1 / A) * (1 / slope - 1) + 2), sa = 2 * std::sqrt(A) * a;
    return normalised(A * ((A + 1) + (A - 1) * c + sa), -2 * A * ((A - 1) + (A + 1) * c),
                      A * ((A + 1) + (A - 1) * c - sa), (A + 1) - (A - 1) * c + sa,
                      2 * ((A - 1) - (A + 1) * c), (A + 1) - (A - 1) * c - sa);
}

Biquad Biquad::lowshelf(double f, double gain_db, double slope) {
    double w = omega(f), c = std::cos(w), A = std::pow(10.0, gain_db / 40);
    double a = std::sin(w) / 2 * std::sqrt((A + 1 / A) * (1 / slope - 1) + 2), sa = 2 * std::sqrt(A) * a;
    return normalised(A * ((A + 1) - (A - 1) * c + sa), 2 * A * ((A - 1) - (A + 1) * c),
                      A * ((A + 1) - (A - 1) * c - sa), (A + 1) + (A - 1) * c + sa,
                      -2 * ((A - 1) + (A + 1) * c), (A + 1) + (A - 1) * c - sa);
}

void Biquad::retune(const Biquad& o) { b0 = o.b0, b1 = o.b1, b2 = o.b2, a1 = o.a1, a2 = o.a2; }

// The share of the remaining distance covered per sample: 1000 Hz gives about 0.13. The output
// starts from zero, so a constant input is approached gradually.
OnePole::OnePole(double cutoff_hz) : a(1.0 - std::exp(-2.0 * PI * cutoff_hz / RATE)) {}

namespace {

// One filter runs through the whole buffer and only its coefficients are swapped, since a fresh
// filter at each step would lose its state and click. The path is exponential, so f0 and f1 must
// be above zero: from 200 to 3200 Hz the midpoint is 800.
template <class Make>
void swept(Mono& x, double f0, double f1, Make make) {
    Biquad q = make(f0);
    const size_t step = 32;  // coefficients every 32 samples: smooth enough, cheap
    for (size_t i = 0; i < x.size(); ++i) {
        if (i % step == 0) {
            double t = x.size() > 1 ? static_cast<double>(i) / static_cast<double>(x.size() - 1) : 0.0;
            q.retune(make(f0 * std::pow(f1 / f0, t)));
        }
        x[i] = q.run(x[i]);
    }
}

}  // namespace

void swept_bandpass(Mono& x, double f0, double f1, double q) {
    swept(x, f0, f1, [q](double f) { return Biquad::bandpass(f, q); });
}

void swept_lowpass(Mono& x, double f0, double f1, double q) {
    swept(x, f0, f1, [q](double f) { return Biquad::lowpass(f, q); });
}

Mono resonate(const Mono& excitation, const std::vector<Mode>& modes) {
    // Each mode is a two-pole resonator: y = 2r·cos(w)·y1 − r²·y2 + g·x, which rings at freq
    // with an exponential decay of time constant tau.
    size_t tail = 0;
    // After seven time constants a mode has fallen by about 61 dB, so the slowest mode decides how
    // much length is added.
    for (const Mode& m : modes) tail = std::max(tail, samples(m.tau * 7.0));
    Mono out(excitation.size() + tail, 0.0f);
    for (const Mode& m : modes) {
        double w = omega(m.freq), r = std::exp(-1.0 / (m.tau * RATE));
        // A resonator's response to a single pulse grows as 1/sin(w); scaling by sin(w) cancels
        // that, so weight means the same level for low and high modes. r stays below 1 for a
        // positive tau, which makes the ring die out.
        double c1 = 2 * r * std::cos(w), c2 = -r * r, g = m.weight * std::sin(w);
        double y1 = 0, y2 = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            double x = i < excitation.size() ? excitation[i] : 0.0;
            double y = c1 * y1 + c2 * y2 + g * x;
            y2 = y1, y1 = y;
            out[i] += static_cast<float>(y);
        }
    }
    return out;
}

Mono bubble(double freq, double seconds, double rise, double tau) {
    // Minnaert: a bubble rings near 3.26 m/s ÷ radius; as it nears the surface its pitch
    // rises. tau defaults to a radius-bound damping (small bubbles die fast).
    if (tau <= 0.0) tau = std::clamp(8.0 / freq, 0.006, 0.08);
    size_t n = samples(seconds);
    Mono x(n);
    double ph = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = seconds_of(i);
        // The rise eases in over the first tau, then runs linearly. If tau is no longer than the
        // sound, the pitch ends near freq * (1 + 10 * rise), so 0.1 doubles it.
        double f = freq * (1.0 + rise * t / std::max(seconds, 1e-6) * 10.0 * std::min(1.0, t / tau));
        // The 0.8 ms ramp, about 35 samples, keeps the onset from clicking.
        double a = std::exp(-t / tau) * std::min(1.0, t / 0.0008);
        x[i] = static_cast<float>(a * std::sin(2 * PI * ph));
        ph += f / RATE;
    }
    return x;
}

// Gaps before at are filled with silence and dst never shrinks. src must be a different buffer,
// since growing dst would change it too.
void mix(Mono& dst, const Mono& src, size_t at, double gain) {
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[at + i] += static_cast<float>(src[i] * gain);
}

// The loop keeps its length: in a buffer of 100, ten samples placed at 95 fill 95 to 99 and then 0
// to 4.
void mix_circular(Mono& dst, const Mono& src, size_t at, double gain) {
    if (dst.empty()) return;
    for (size_t i = 0; i < src.size(); ++i) dst[(at + i) % dst.size()] += static_cast<float>(src[i] * gain);
}

void scale(Mono& x, double gain) {
    for (float& s : x) s = static_cast<float>(s * gain);
}

double peak(const Mono& x) {
    double p = 0;
    for (float s : x) p = std::max(p, static_cast<double>(std::fabs(s)));
    return p;
}

double rms(const Mono& x) {
    if (x.empty()) return 0;
    double sum = 0;
    for (float s : x) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(x.size()));
}

void trim_tail(Mono& x, double below_peak_db, double fade_seconds) {
    // The limit is a negative number: -54 dB is about 0.002 of the peak. A silent buffer gives a
    // floor of zero, so nothing is cut.
    double floor = peak(x) * std::pow(10.0, below_peak_db / 20.0);
    size_t end = x.size();
    while (end > 0 && std::fabs(x[end - 1]) < floor) --end;
    x.resize(std::min(x.size(), end + samples(0.005)));
    fade_edges(x, 0.0, fade_seconds);
}

// Output sample 3 at ratio 1.5 reads position 4.5, midway between samples 4 and 5. Reads past the
// end repeat the last sample.
Mono resample(const Mono& x, double ratio) {
    if (x.empty() || ratio <= 0) return x;
    size_t n = static_cast<size_t>(static_cast<double>(x.size()) / ratio);
    Mono y(n);
    for (size_t i = 0; i < n; ++i) {
        double p = static_cast<double>(i) * ratio;
        size_t k = static_cast<size_t>(p);
        double f = p - static_cast<double>(k);
        float a = x[std::min(k, x.size() - 1)], b = x[std::min(k + 1, x.size() - 1)];
        y[i] = static_cast<float>(a + (b - a) * f);
    }
    return y;
}

// Output stays within 1/drive, so a drive of 2 caps it at 0.5. drive must not be zero.
void saturate(Mono& x, double drive) {
    for (float& s : x) s = static_cast<float>(std::tanh(drive * s) / drive);
}

namespace {

// Freeverb's tunings at 44.1 kHz: mutually prime delays so the echoes never line up.
constexpr std::array<int, 8> COMBS = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> ALLPASSES = {556, 441, 341, 225};
// Extra delay for the right side, so the two sides' echoes differ and the room sounds wide.
constexpr int SPREAD = 23;

// The buffer's length is the delay: the oldest sample is read before the new one takes its place.
// store smooths what is fed back, so highs fade faster with each round.
struct Comb {
    std::vector<float> buf;
    size_t pos = 0;
    double store = 0;
    float run(float x, double feedback, double damp) {
        float y = buf[pos];
        store = y * (1 - damp) + store * damp;
        buf[pos] = static_cast<float>(x + store * feedback);
        if (++pos == buf.size()) pos = 0;
        return y;
    }
};

// Thickens the echoes without much colouring: a single pulse comes out as -1, then 1, 0.5, 0.25 at
// each delay.
struct Allpass {
    std::vector<float> buf;
    size_t pos = 0;
    float run(float x) {
        float b = buf[pos];
        buf[pos] = x + b * 0.5f;
        if (++pos == buf.size()) pos = 0;
        return b - x;
    }
};

struct Side {
    std::vector<Comb> combs;
    std::vector<Allpass> passes;
    Side(double size, int spread) {
        // Size 0.5 gives a scale of 1, leaving the comb delays as listed; the all-passes are not
        // scaled.
        double scale = 0.6 + 0.8 * size;
        for (int d : COMBS) combs.push_back({std::vector<float>(static_cast<size_t>((d + spread) * scale), 0.0f)});
        for (int d : ALLPASSES) passes.push_back({std::vector<float>(static_cast<size_t>(d + spread), 0.0f)});
    }
    float run(float x, double feedback, double damp) {
        float acc = 0;
        for (Comb& c : combs) acc += c.run(x, feedback, damp);
        for (Allpass& a : passes) acc = a.run(acc);
        return acc;
    }
};

}  // namespace

Stereo reverberate(const Mono& dry, const Room& room, double tail_seconds) {
    size_t n = dry.size() + samples(tail_seconds);
    Stereo out(n);
    Side left(room.size, 0), right(room.size, SPREAD);
    // Feedback runs from 0.7 to 0.98 for sizes 0 to 1 and must stay below 1, or the tail would
    // never die.
    double feedback = 0.7 + 0.28 * room.size, damp = 0.4 * room.damp;
    for (size_t i = 0; i < n; ++i) {
        float x = i < dry.size() ? dry[i] * 0.015f : 0.0f;
        float a = left.run(x, feedback, damp), b = right.run(x, feedback, damp);
        // Width 1 keeps the sides apart; width 0 averages them into the same signal on both.
        double w1 = 0.5 * (1 + room.width), w2 = 0.5 * (1 - room.width);
        out.l[i] = static_cast<float>((a * w1 + b * w2) * 3.0);
        out.r[i] = static_cast<float>((b * w1 + a * w2) * 3.0);
    }
    return out;
}

// The dry sound keeps its full level and the result is longer by the tail, which ends without a
// fade, so tail_seconds should outlast the ring.
Mono with_room(const Mono& dry, const Room& room, double wet, double tail_seconds) {
    Stereo w = reverberate(dry, room, tail_seconds);
    Mono out(w.size());
    for (size_t i = 0; i < out.size(); ++i) {
        double d = i < dry.size() ? dry[i] : 0.0;
        out[i] = static_cast<float>(d + wet * 0.5 * (w.l[i] + w.r[i]));
    }
    return out;
}

}  // namespace yw::forge::sound
