/*
 * Measures loudness in two ways and turns the result into a gain. K-weighted copies of the samples
 * are cut into overlapping windows and reduced to mean squares; stereo pieces then pass two gates,
 * while mono sounds keep their loudest window. The normalise pair compares that figure with the
 * target and scales the caller's samples in place, the peak ceiling taking precedence.
 */
#include "sound/loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace yw::forge::sound {

namespace {

// The two K-weighting stages (a high shelf for the head's effect, a high-pass for the
// ear's insensitivity to rumble), derived for our sample rate.
void k_weight(Mono& x) {
    double fs = RATE;
    {
        double f0 = 1681.974450955533, g = 3.999843853973347, q = 0.7071752369554196;
        double k = std::tan(PI * f0 / fs), vh = std::pow(10.0, g / 20), vb = std::pow(vh, 0.4996667741545416);
        double a0 = 1 + k / q + k * k;
        Biquad s;
        s.b0 = (vh + vb * k / q + k * k) / a0, s.b1 = 2 * (k * k - vh) / a0;
        s.b2 = (vh - vb * k / q + k * k) / a0, s.a1 = 2 * (k * k - 1) / a0, s.a2 = (1 - k / q + k * k) / a0;
        s.process(x);
    }
    {
        double f0 = 38.13547087602444, q = 0.5003270373238773;
        double k = std::tan(PI * f0 / fs), a0 = 1 + k / q + k * k;
        Biquad h;
        // These three sum to zero, so a constant offset in the signal adds nothing to the measured
        // loudness.
        h.b0 = 1, h.b1 = -2, h.b2 = 1, h.a1 = 2 * (k * k - 1) / a0, h.a2 = (1 - k / q + k * k) / a0;
        h.process(x);
    }
}

// Expects power already summed over the channels: 0.01 reads −20.7, and the same signal in a
// second channel makes it 0.02, or −17.7.
double lufs(double mean_square) { return mean_square <= 0 ? -200.0 : -0.691 + 10 * std::log10(mean_square); }

// Mean squares of windows `window` long every `hop` samples, summed over the channels.
std::vector<double> block_powers(const std::vector<Mono>& channels, size_t window, size_t hop) {
    std::vector<double> out;
    size_t n = channels.front().size();
    // A sound shorter than the window becomes one window of its own length, so it is not diluted
    // by padding. The first channel sets the length, and the others must be at least as long.
    if (n < window) window = n;
    if (window == 0) return out;
    for (size_t start = 0; start + window <= n; start += hop) {
        double sum = 0;
        for (const Mono& c : channels)
            for (size_t i = start; i < start + window; ++i) sum += static_cast<double>(c[i]) * c[i];
        out.push_back(sum / static_cast<double>(window));
        if (hop == 0) break;
    }
    return out;
}

}  // namespace

double db(double gain) { return gain <= 0 ? -200.0 : 20.0 * std::log10(gain); }
double undb(double decibels) { return std::pow(10.0, decibels / 20.0); }

double integrated_loudness(const Stereo& x) {
    std::vector<Mono> ch = {x.l, x.r};
    for (Mono& c : ch) k_weight(c);
    std::vector<double> blocks = block_powers(ch, samples(0.4), samples(0.1));
    auto gated_mean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double p : blocks)
            if (lufs(p) > gate) sum += p, ++count;
        return count ? sum / count : 0.0;
    };
    // A first mean of −20 puts the gate at −30; one of −65 would give −75, so the −70 floor holds.
    // Silence passes no block and ends at −200.
    double relative = lufs(gated_mean(-70.0)) - 10.0;
    return lufs(gated_mean(std::max(-70.0, relative)));
}

double momentary_loudness(const Mono& x) {
    std::vector<Mono> ch = {x};
    k_weight(ch[0]);
    double best = 0;
    for (double p : block_powers(ch, samples(0.1), samples(0.01))) best = std::max(best, p);
    return lufs(best);
}

double peak(const Stereo& x) { return std::max(sound::peak(x.l), sound::peak(x.r)); }

void scale(Stereo& x, double gain) { sound::scale(x.l, gain), sound::scale(x.r, gain); }

double normalise(Mono& x, double target_lufs, double peak_dbfs) {
    // The smaller gain wins. With a target 6 dB up (about 2.0), a peak of 0.6 and a ceiling of
    // −1.6 dBFS (0.832), the gain is 1.39 and the sound stays under its target. The 1e-9 avoids
    // dividing by zero on silence.
    double gain = std::min(undb(target_lufs - momentary_loudness(x)), undb(peak_dbfs) / std::max(peak(x), 1e-9));
    scale(x, gain);
    return gain;
}

double normalise(Stereo& x, double target_lufs, double peak_dbfs) {
    double gain = std::min(undb(target_lufs - integrated_loudness(x)), undb(peak_dbfs) / std::max(peak(x), 1e-9));
    scale(x, gain);
    return gain;
}

}  // namespace yw::forge::sound
