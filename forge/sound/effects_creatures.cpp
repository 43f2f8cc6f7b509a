// What the creatures do: the frog's spring, things hopping, the tongue's wet flick, biting,
// wood cracking, water. All of it from noise, resonances and pitch sweeps; the takes of a key
// differ in seed and pitch so a repeated action never sounds copied.

#include <cmath>

#include "sound/effect_kit.h"
#include "sound/effects.h"

namespace yw::forge::sound::design {

using namespace kit;

// The frog's jump: a quick rising "hup" of its body and a puff of air from its feet.
Mono jump(int take) {
    Rng rng(2101 + take);
    double p = take_pitch(take);
    size_t n = samples(0.14);
    Mono body = sweep(n, 230 * p, 560 * p, 1.0, 0.25);
    apply(body, envelope(n, 0.006, 0.035));
    Biquad lp = Biquad::lowpass(1800, 0.7);
    lp.process(body);
    Mono puff = hiss(rng, 0.09, 0.003, 0.02, 1300 * p, 0.9, 1);
    mix(body, puff, 0, 0.6);
    mix(body, crackle(rng, 0.05, 300, 2000, 6000), 0, 0.35);
    trim_tail(body);
    return body;
}

// A moonfin or a box hopping: a rounder, springier "boing" with a wobble that settles.
Mono hop(int take) {
    Rng rng(2201 + take);
    double p = take_pitch(take, 0.08);
    size_t n = samples(0.3);
    Mono x(n);
    double ph = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = seconds_of(i);
        double f = p * (170 + 260 * (1 - std::exp(-t / 0.05))) * (1 + 0.06 * std::exp(-t / 0.08) * std::sin(2 * PI * 17 * t));
        x[i] = static_cast<float>(std::sin(2 * PI * ph) + 0.25 * std::sin(4 * PI * ph));
        ph += f / RATE;
    }
    apply(x, envelope(n, 0.008, 0.075));
    Biquad lp = Biquad::lowpass(1600, 0.7);
    lp.process(x);
    mix(x, thump(140 * p, 70 * p, 0.06, 0.018), 0, 0.7);
    trim_tail(x);
    return x;
}

// The tongue shooting out: a wet "thwip", band noise flicking upward, a sticky click at the
// lips and a thin rising squeak of moisture.
Mono tongue_out(int) {
    Rng rng(2301);
    Mono x = white(samples(0.13), rng);
    swept_bandpass(x, 500, 4200, 5.0);
    apply(x, envelope(x.size(), 0.012, 0.04));
    Mono lips = knock(rng, {{1650, 0.005, 1.0}, {700, 0.008, 0.6}}, 5000, 0.0012);
    mix(x, lips, 0, 0.2);
    Mono squeak = sweep(samples(0.07), 420, 2900);
    apply(squeak, envelope(squeak.size(), 0.01, 0.022));
    mix(x, squeak, samples(0.004), 0.22);
    soften(x, 9000);
    trim_tail(x);
    return x;
}

// The tongue snapping back: the flick falling, and a soft pop as it closes.
Mono tongue_back(int) {
    Rng rng(2302);
    Mono x = white(samples(0.13), rng);
    swept_bandpass(x, 3200, 600, 4.0);
    apply(x, envelope(x.size(), 0.01, 0.035));
    soften(x, 8000);
    Mono pop = sweep(samples(0.03), 340, 150);
    apply(pop, envelope(pop.size(), 0.002, 0.008));
    mix(x, pop, samples(0.1), 0.6);
    trim_tail(x);
    return x;
}

// A shot that finds nothing: an airy whiff that sags.
Mono miss(int) {
    Rng rng(2303);
    Mono x = white(samples(0.22), rng);
    swept_bandpass(x, 2200, 700, 1.4);
    apply(x, envelope(x.size(), 0.03, 0.06));
    soften(x, 7000);
    trim_tail(x);
    return x;
}

// A bite: two quick snaps of small teeth with a crunch between.
Mono bite(int take) {
    Rng rng(2401 + take);
    double p = take_pitch(take, 0.07);
    auto snap = [&](double f) {
        Mono s = knock(rng, {{f, 0.009, 1.0}, {f * 1.93, 0.005, 0.6}, {f * 0.42, 0.02, 0.5}}, 9000, 0.0012);
        mix(s, hiss(rng, 0.04, 0.001, 0.008, 2600, 1.5), 0, 0.5);
        return s;
    };
    Mono x = snap(1900 * p);
    mix(x, snap(1750 * p), samples(0.055 + 0.01 * take), 0.85);
    mix(x, crackle(rng, 0.08, 500, 1500, 5000), samples(0.01), 0.3);
    trim_tail(x);
    return x;
}

// Wood breaking: a sharp crack, splinters crackling away and the body of the plank thudding.
Mono crack(int take) {
    Rng rng(2501 + take);
    double p = take_pitch(take, 0.08);
    Mono x = knock(rng, {{2400 * p, 0.004, 1.0}, {4100 * p, 0.003, 0.7}}, 12000, 0.003);
    mix(x, knock(rng, wood(190 * p, 0.06, 0.8), 2500, 0.004), 0, 0.9);
    mix(x, crackle(rng, 0.32, 160, 1200, 7000, 0.003), samples(0.004), 0.8);
    mix(x, thump(120 * p, 60, 0.15, 0.05), 0, 0.6);
    x = with_room(x, {.size = 0.3, .damp = 0.5, .width = 0.7}, 0.2, 0.25);
    trim_tail(x);
    return x;
}

// Falling into the pond: the slap of the water, a spray of bubbles and a deep plunk under it.
Mono splash(int) {
    Rng rng(2601);
    Mono x = hiss(rng, 0.45, 0.005, 0.09, 1500, 0.6, 1);
    Biquad lp = Biquad::lowpass(4200, 0.7);
    lp.process(x);
    mix(x, bubbles(rng, 0.9, 60, 380, 2600, 0.2), samples(0.02), 0.8);
    mix(x, bubble(170, 0.4, 0.12, 0.11), samples(0.03), 1.2);
    mix(x, thump(110, 60, 0.12, 0.04), 0, 0.6);
    x = with_room(x, {.size = 0.5, .damp = 0.5, .width = 0.8}, 0.22, 0.4);
    trim_tail(x, -54.0, 0.08);
    return x;
}

// A moonfin moving: a fin fluttering through water, with a few small bubbles.
Mono fish_move(int) {
    Rng rng(2701);
    Mono x = hiss(rng, 0.3, 0.05, 0.08, 1150, 1.6, 1);
    soften(x, 5000);
    for (size_t i = 0; i < x.size(); ++i)
        x[i] *= static_cast<float>(0.55 + 0.45 * std::sin(2 * PI * 13 * seconds_of(i)));
    mix(x, bubbles(rng, 0.3, 7, 700, 1700, 0.15), samples(0.03), 0.6);
    trim_tail(x);
    return x;
}

// A snail crawling: a soft wet squish with tiny slow bubbles.
Mono snail_move(int take) {
    Rng rng(2801 + take);
    Mono x = hiss(rng, 0.32, 0.06, 0.09, 420 + 60 * take, 1.2, 2);
    mix(x, bubbles(rng, 0.3, 5, 280, 650, 0.2), samples(0.04), 0.4);
    Biquad lp = Biquad::lowpass(1400, 0.7);
    lp.process(x);
    trim_tail(x);
    return x;
}

}  // namespace yw::forge::sound::design
