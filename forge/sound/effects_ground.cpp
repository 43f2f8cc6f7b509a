// Footsteps, landings and heavy wooden things moving. Grass rustles, stone taps, wood knocks
// hollow: the three surfaces must be told apart with the eyes closed.

#include <cmath>

#include "sound/effect_kit.h"
#include "sound/effects.h"

namespace yw::forge::sound::design {

using namespace kit;

namespace {

// Grass under a small foot: stems brushing (high crackle and hiss) over a soft pad of earth.
Mono grass(Rng& rng, double pitch, double weight) {
    Mono x = hiss(rng, 0.1 + 0.05 * weight, 0.008, 0.025 + 0.015 * weight, 4200 * pitch, 0.8);
    mix(x, crackle(rng, 0.09 + 0.05 * weight, 260, 2500 * pitch, 8000 * pitch), 0, 0.7);
    mix(x, thump(95 * pitch, 60, 0.06, 0.014 + 0.01 * weight), 0, 0.25 + 0.5 * weight);
    soften(x, 8500);
    return x;
}

// Stone: a hard tap with grit; little ring, almost no rustle.
Mono stone(Rng& rng, double pitch, double weight) {
    Mono x = knock(rng, {{1850 * pitch, 0.005, 1.0}, {3150 * pitch, 0.003, 0.6}, {640 * pitch, 0.01, 0.5}}, 11000, 0.0008);
    mix(x, hiss(rng, 0.025, 0.0005, 0.005, 5200, 1.0), 0, 0.35);
    mix(x, thump(130 * pitch, 80, 0.05 + 0.04 * weight, 0.01 + 0.012 * weight), 0, 0.3 + 0.6 * weight);
    return x;
}

// Wood: a hollow knock, a plank ringing low for a moment.
Mono plank(Rng& rng, double pitch, double weight) {
    Mono x = knock(rng, wood(265 * pitch * (1 - 0.15 * weight), 0.03 + 0.02 * weight, 0.7), 3500, 0.002);
    mix(x, knock(rng, wood(1250 * pitch, 0.008), 7000, 0.001), 0, 0.45);
    mix(x, thump(110 * pitch, 70, 0.06, 0.012 + 0.012 * weight), 0, 0.2 + 0.5 * weight);
    return x;
}

Mono finished(Mono x) {
    trim_tail(x);
    return x;
}

// A scrape: band noise chattering with stick-slip, swelling and fading over `seconds`.
Mono scrape(Rng& rng, double seconds, double lo, double hi, double chatter) {
    size_t n = samples(seconds);
    Mono a = pink(n, rng), b = white(n, rng);
    Biquad f1 = Biquad::bandpass(lo, 2.0), f2 = Biquad::bandpass(hi, 3.0);
    f1.process(a), f2.process(b);
    mix(a, b, 0, 0.5);
    OnePole smooth(chatter * 2);
    size_t hold = std::max<size_t>(1, samples(1.0 / chatter));
    float level = 1;
    for (size_t i = 0; i < n; ++i) {
        if (i % hold == 0) level = static_cast<float>(rng.uniform(0.3, 1.0));
        double swell = std::pow(std::sin(PI * static_cast<double>(i) / static_cast<double>(n)), 0.8);
        a[i] *= static_cast<float>(smooth.run(level) * swell);
    }
    soften(a, 5000);
    return a;
}

}  // namespace

Mono step_grass(int take) {
    Rng rng(3101 + take);
    return finished(grass(rng, take_pitch(take), 0.0));
}

Mono step_stone(int take) {
    Rng rng(3201 + take);
    return finished(stone(rng, take_pitch(take), 0.0));
}

Mono step_wood(int take) {
    Rng rng(3301 + take);
    return finished(plank(rng, take_pitch(take), 0.0));
}

Mono land_soft(int take) {
    Rng rng(3401 + take);
    Mono x = grass(rng, take_pitch(take) * 0.9, 1.0);
    mix(x, hiss(rng, 0.09, 0.003, 0.03, 320, 0.8, 2), 0, 0.8);
    return finished(x);
}

Mono land_stone(int take) {
    Rng rng(3501 + take);
    Mono x = stone(rng, take_pitch(take) * 0.9, 1.0);
    mix(x, crackle(rng, 0.06, 300, 3000, 9000), samples(0.004), 0.4);
    return finished(x);
}

Mono land_wood(int take) {
    Rng rng(3601 + take);
    return finished(plank(rng, take_pitch(take) * 0.9, 1.0));
}

// A box coming down: a heavy wooden thunk, the crate's boards rattling once.
Mono box_land(int take) {
    Rng rng(3701 + take);
    double p = take_pitch(take, 0.07);
    Mono x = knock(rng, wood(140 * p, 0.07, 0.8), 2500, 0.004);
    mix(x, thump(95 * p, 50, 0.16, 0.045), 0, 1.0);
    mix(x, knock(rng, wood(620 * p, 0.012), 6000, 0.001), samples(0.035), 0.35);
    mix(x, crackle(rng, 0.08, 200, 900, 3000, 0.004), samples(0.01), 0.4);
    return finished(x);
}

// A box sliding on its legs across the ground: a wooden scrape with a woody chatter.
Mono box_slide(int) {
    Rng rng(3801);
    return finished(scrape(rng, 0.34, 520, 1600, 55));
}

// The door shuffling along: a lower scrape and a creak of its frame.
Mono door_move(int) {
    Rng rng(3901);
    Mono x = scrape(rng, 0.42, 300, 900, 40);
    // The creak: stick-slip pulses slowing from 70 to 48 a second, ringing the frame.
    size_t n = samples(0.4);
    Mono pulses(n, 0.0f);
    double ph = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = seconds_of(i) / 0.4;
        ph += (70 - 22 * t) / RATE;
        if (ph >= 1) ph -= 1, pulses[i] = static_cast<float>(std::sin(PI * t));
    }
    Mono creak = resonate(pulses, {{420, 0.012, 1.0}, {910, 0.006, 0.6}, {1530, 0.004, 0.3}});
    mix(x, creak, samples(0.03), 0.6);
    soften(x, 6000);
    return finished(x);
}

}  // namespace yw::forge::sound::design
