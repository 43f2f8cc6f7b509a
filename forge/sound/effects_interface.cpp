// Interface sounds and musical cues: small wooden clicks and knocks for the buttons, paper for
// pages, kalimba and celesta for the moments that mean something (a verb taken or given, a
// level starting, a win), and a low muffled pair of notes for a loss.

#include <cmath>

#include "sound/effect_kit.h"
#include "sound/effects.h"
#include "sound/fluid.h"

namespace yw::forge::sound::design {

using namespace kit;

namespace {

Room small_room() { return {.size = 0.25, .damp = 0.6, .width = 0.6}; }

}  // namespace

// A whisper of a tick: the pointer brushing a wooden button.
Mono ui_hover(int) {
    Rng rng(1101);
    Mono x = knock(rng, wood(2350, 0.006, 0.5), 3500, 0.0015);
    x.resize(samples(0.06));
    fade_edges(x, 0.0, 0.02);
    return x;
}

// The main button click: a small hardwood block, bright but short.
Mono ui_click(int) {
    Rng rng(1102);
    Mono x = knock(rng, wood(1180, 0.022), 7000);
    mix(x, hiss(rng, 0.012, 0.0005, 0.002, 3800, 1.2), 0, 0.25);
    x = with_room(x, small_room(), 0.18, 0.12);
    trim_tail(x);
    return x;
}

// Back: two knocks falling, the second softer ("tok-tok", going away).
Mono ui_back(int) {
    Rng rng(1103);
    Mono x = knock(rng, wood(980, 0.02), 6000);
    mix(x, knock(rng, wood(735, 0.024), 4500), samples(0.075), 0.7);
    x = with_room(x, small_room(), 0.2, 0.15);
    trim_tail(x);
    return x;
}

// A panel opening: two knocks climbing a fifth over a soft breath of paper unfolding.
Mono ui_open(int) {
    Rng rng(1104);
    Mono x = knock(rng, wood(700, 0.026), 5000);
    mix(x, knock(rng, wood(1050, 0.024), 6500), samples(0.07), 0.8);
    mix(x, paper(rng, 0.2, 700, 2600, 45), samples(0.01), 0.35);
    x = with_room(x, small_room(), 0.22, 0.2);
    trim_tail(x);
    return x;
}

// A page of the level map turning: a quick flick of paper and the light slap as it lands.
Mono ui_page(int) {
    Rng rng(1105);
    Mono x = paper(rng, 0.26, 900, 3600, 38);
    Mono flap = hiss(rng, 0.05, 0.002, 0.012, 600, 0.9, 1);
    mix(x, flap, samples(0.22), 0.7);
    trim_tail(x);
    return x;
}

// Choosing a station: a tuned wooden bar, a marimba's high note, over the click.
Mono ui_select(int) {
    Rng rng(1106);
    double f = 1318.5;  // E6
    Mono bar = knock(rng, {{f, 0.16, 1.0}, {f * 3.93, 0.05, 0.35}, {f * 9.5, 0.015, 0.12}}, 8000);
    mix(bar, knock(rng, wood(1500, 0.012), 8000), 0, 0.5);
    bar = with_room(bar, small_room(), 0.25, 0.25);
    trim_tail(bar);
    return bar;
}

// A slider detent: the lightest, highest tick of the set (it repeats as the slider moves).
Mono ui_slider(int) {
    Rng rng(1107);
    Mono x = knock(rng, {{3150, 0.006, 1.0}, {1620, 0.01, 0.6}}, 9000, 0.001);
    x.resize(samples(0.05));
    fade_edges(x, 0.0, 0.015);
    return x;
}

// A refusal: two low, dull knocks whose tones rub against each other; soft, never a buzzer.
Mono ui_error(int) {
    Rng rng(1108);
    Mono one = knock(rng, {{220, 0.05, 1.0}, {233, 0.05, 0.8}, {610, 0.02, 0.3}}, 1500);
    Mono two = knock(rng, {{196, 0.06, 1.0}, {208, 0.06, 0.8}, {545, 0.02, 0.3}}, 1300);
    mix(one, two, samples(0.13), 0.85);
    Biquad lp = Biquad::lowpass(1400, 0.6);
    lp.process(one);
    trim_tail(one);
    return one;
}

// A level begins: the kalimba climbs do–mi–sol and a glockenspiel bell answers.
Mono level_start(int) {
    return notes({{0.00, 74, 84, 0.5, gm::KALIMBA},
                  {0.11, 78, 86, 0.5, gm::KALIMBA},
                  {0.22, 81, 92, 0.8, gm::KALIMBA},
                  {0.36, 86, 64, 1.0, gm::GLOCKENSPIEL}},
                 60, 0.55);
}

// The solution replay opens: a celesta asks a question, a rising fourth and a far sparkle.
Mono hint(int) {
    return notes({{0.00, 81, 82, 0.5, gm::CELESTA},
                  {0.16, 86, 86, 0.9, gm::CELESTA},
                  {0.30, 95, 46, 0.8, gm::GLOCKENSPIEL}},
                 64, 0.6);
}

// A story page: a large sheet turning slowly, softer and longer than the map's page.
Mono story_page(int) {
    Rng rng(1111);
    Mono x = paper(rng, 0.5, 500, 2400, 26);
    Biquad shelf = Biquad::highshelf(5000, -6);
    shelf.process(x);
    mix(x, hiss(rng, 0.08, 0.004, 0.02, 420, 0.8, 1), samples(0.44), 0.55);
    trim_tail(x);
    return x;
}

// Two kalimba notes a fifth apart with a little wet pop from the tongue: plucked upward when
// a verb is pulled in, downward when one is handed over.
Mono pluck_pair(int first, int second, double gap, double pop_from, double pop_to) {
    Mono x = notes({{0.00, first, 88, 0.35, gm::KALIMBA}, {gap, second, 96, 0.65, gm::KALIMBA}}, 44, 0.45);
    Mono pop = sweep(samples(0.03), pop_from, pop_to);
    apply(pop, envelope(pop.size(), 0.002, 0.006));
    mix(x, pop, 0, 0.12);
    return x;
}

Mono take(int) { return pluck_pair(79, 86, 0.07, 500, 1300); }

Mono give(int) { return pluck_pair(86, 79, 0.08, 1300, 600); }

// A verb token dropped loose: a marimba note falling and a soft tap on the ground.
Mono drop(int) {
    Rng rng(1114);
    Mono x = notes({{0.00, 76, 80, 0.3, gm::MARIMBA}, {0.09, 69, 72, 0.5, gm::MARIMBA}}, 36, 0.4);
    mix(x, thump(180, 90, 0.08, 0.02), samples(0.09), 0.4);
    return x;
}

// The door reached: a small chime, celesta and glockenspiel running up the scale to a bell.
Mono win(int) {
    return notes({{0.00, 72, 80, 0.8, gm::CELESTA},
                  {0.09, 76, 82, 0.8, gm::CELESTA},
                  {0.18, 79, 86, 0.8, gm::CELESTA},
                  {0.27, 84, 92, 1.2, gm::CELESTA},
                  {0.27, 88, 70, 1.4, gm::GLOCKENSPIEL},
                  {0.45, 96, 52, 1.2, gm::GLOCKENSPIEL}},
                 72, 0.65);
}

// A loss: two low notes falling a minor third, muffled as if under water, never harsh.
Mono dead(int) {
    size_t n = samples(1.5);
    auto low_note = [&](double f0, double f1, double start) {
        Mono tone(n, 0.0f);
        double ph = 0;
        for (size_t i = samples(start); i < n; ++i) {
            double t = seconds_of(i) - start;
            double f = f1 + (f0 - f1) * std::exp(-t / 0.5);
            double a = std::min(1.0, t / 0.03) * std::exp(-t / 0.45);
            // A soft, rounded tone: the fundamental with a little of its second and third.
            tone[i] = static_cast<float>(a * (std::sin(2 * PI * ph) + 0.3 * std::sin(4 * PI * ph) +
                                              0.12 * std::sin(6 * PI * ph)));
            ph += f / RATE;
        }
        return tone;
    };
    Mono x = low_note(196, 185, 0.0);
    mix(x, low_note(165, 147, 0.24), 0, 0.9);
    Biquad lp = Biquad::lowpass(520, 0.7);
    lp.process(x);
    Rng rng(1116);
    mix(x, hiss(rng, 0.2, 0.004, 0.05, 160, 0.8, 2), 0, 0.5);
    x = with_room(x, {.size = 0.6, .damp = 0.8, .width = 0.7}, 0.25, 0.5);
    trim_tail(x, -54.0, 0.1);
    return x;
}

}  // namespace yw::forge::sound::design
