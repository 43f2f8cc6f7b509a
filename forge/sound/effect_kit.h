#pragma once
// Building blocks the effect designs share: struck bodies, noise bursts, thumps, paper, bubbles
// and a few notes played on the synthesizer.

#include <initializer_list>
#include <vector>

#include "sound/dsp.h"
#include "sound/fluid.h"

namespace yw::forge::sound::kit {

// A short strike: a burst of noise a few milliseconds long, darker when `brightness` is low
// (the hardness of what hits).
Mono strike(Rng& rng, double seconds = 0.002, double brightness = 6000);
// A body struck once: strike then resonate.
Mono knock(Rng& rng, const std::vector<Mode>& modes, double brightness = 6000, double seconds = 0.002);
// Noise shaped by an envelope and a band (centre, q); `kind` 0 white, 1 pink, 2 brown.
Mono hiss(Rng& rng, double seconds, double attack, double tau, double centre, double q, int kind = 0);
// A soft low impact: a sine dropping from f0 to f1 with a fast decay.
Mono thump(double f0, double f1, double seconds, double tau);
// Crackle: sparse tiny clicks whose density and level fall over the buffer, each ringing
// briefly between lo and hi Hz (grass stems, splinters, grit).
Mono crackle(Rng& rng, double seconds, double per_second, double lo, double hi, double tau = 0.002);
// Paper moving through air: band noise sweeping from f0 to f1 with a fast irregular flutter.
Mono paper(Rng& rng, double seconds, double f0, double f1, double flutter_hz);
// Several bubbles in a spread of sizes, denser at the start.
Mono bubbles(Rng& rng, double seconds, int count, double lo, double hi, double decay = 0.3);

// Notes on the synthesizer, mono, trimmed where they fall silent: each (start s, key, velocity,
// length s) on `program`.
struct Tone {
    double at;
    int key, velocity;
    double length;
    int program;
};
Mono notes(std::initializer_list<Tone> tones, double reverb_send = 40, double room = 0.5);

// Rolls off everything above `hz` steeply (24 dB an octave): noise-made sounds stay soft.
void soften(Mono& x, double hz);

// Pitch takes of a variant: the middle take as written, the others a little lower and higher.
double take_pitch(int take, double spread = 0.06);

// A wooden block or bar: free-bar modes over a fundamental, brief.
std::vector<Mode> wood(double f, double tau, double brightness = 1.0);

}  // namespace yw::forge::sound::kit
