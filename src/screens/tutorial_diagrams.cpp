// The nine lesson diagrams. Each is one 6 s loop drawn from its phase (0 at the start of the
// loop, 1 at its end), so a diagram can be drawn at any moment without history: the page that
// opens shows the loop from its start, and a capture can ask for any phase.

#include <cmath>
#include <optional>

#include "core/level_builders.h"
#include "screens/tutorial_diagram_kit.h"
#include "screens/tutorial_illustration.h"

namespace yw::screens {

namespace {

using namespace diagram;
using lessons::LessonMode;
using present::lerp;

// One hop of height 1 while u runs from `from` to `to`, flat ground outside.
double hop_curve(double u, double from, double to) {
    if (u <= from || u >= to) return 0.0;
    const double s = (u - from) / (to - from);
    return 4.0 * s * (1.0 - s);
}

// A badge riding above a figure: its centre, kept inside the card.
Vec2 above(const Figure& f, double gap = 34.0) {
    return {f.foot.x, std::max(BADGE / 2.0 + 4.0, Painter::top(f) - gap)};
}

// A badge on the tongue's tip. A take reaches out for it over [reach, start], brings it back to
// the mouth and sets it on the frog over the last fifth of [start, end]; a give lowers it to the
// mouth over the first fifth of [start, end] and carries it out on the tongue.
struct Carry {
    Vec2 at;
    std::optional<Vec2> tongue_tip;
};

Carry take_path(Vec2 from, Vec2 mouth, Vec2 rest, double t, double reach, double start,
                double end) {
    const double back = start + (end - start) * 0.8;
    if (t < reach) return {from, std::nullopt};
    if (t < start) return {from, lerp(mouth, from, ease(t, reach, start))};
    if (t < back) {
        const Vec2 at = lerp(from, mouth, ease(t, start, back));
        return {at, at};
    }
    return {lerp(mouth, rest, ease(t, back, end)), std::nullopt};
}

Carry give_path(Vec2 rest, Vec2 mouth, Vec2 to, double t, double start, double end) {
    const double out = start + (end - start) * 0.2;
    if (t < out) return {lerp(rest, mouth, ease(t, start, out)), std::nullopt};
    const Vec2 at = lerp(mouth, to, ease(t, out, end));
    return {at, t < end ? std::optional<Vec2>(at) : std::nullopt};
}

// Draws the carried badge, and the tongue under it while it is out.
void carried(Painter& p, const Figure& frog, Verb verb, const Carry& c) {
    if (c.tongue_tip) p.tongue(frog, true, *c.tongue_tip);
    p.badge(verb, c.at);
}

// Jaws that snap shut on each of the given phases and ease open again.
double jaw_at(double phase, std::initializer_list<double> bites) {
    double open = 0.35 + 0.25 * std::sin(phase * 2.0 * present::PI * 5.0);
    for (double b : bites) {
        const double d = phase - b;
        if (d > -0.05 && d < 0.0) open = std::max(open, 1.0 + d / 0.05);  // wide before the bite
        if (d >= 0.0 && d < 0.04) open = 0.0;                             // shut on it
    }
    return std::clamp(open, 0.0, 1.0);
}

// ---- "snail": the snail climbs the wall toward the frog on the high ledge, carrying the chase
// up; at the top the frog takes it back.
void snail_scene(Painter& p, double t) {
    p.terrain({levels::platform(570.0, 45.0, 60.0, 159.0, false),
               levels::platform(245.0, 92.0, 205.0, 18.0)});
    const Figure frog{.foot = {330.0, 92.0}, .height = 62.0};
    // The snail's tail end climbs the wall's face; its head reaches the top of the wall.
    const double tail = lerp(202.0, 109.0, ease(t, 0.05, 0.6));
    constexpr double SNAIL_SCALE = 1.0;
    p.snail({570.0, tail - 33.0 * SNAIL_SCALE}, {-1.0, 0.0}, (202.0 - tail) * 2.0, SNAIL_SCALE);
    if (t < 0.65) p.arrow({668.0, 190.0}, {668.0, 104.0}, ARROW_GREEN);
    const Carry c =
        take_path({505.0, tail - 52.0}, p.mouth(frog, true), {262.0, 50.0}, t, 0.65, 0.69, 0.83);
    const bool open = t >= 0.65 && t < 0.83;
    p.frog(frog, open);
    carried(p, frog, Verb::chase, c);
}

// ---- "chase": a box that carries the chase walks after the frog; the frog takes it back.
void chase_scene(Painter& p, double t) {
    const double m = ease(t, 0.0, 0.65);
    const double x = lerp(240.0, 500.0, m);
    const bool carrying = t < 0.68;
    const Figure box{.foot = {x, GROUND_Y},
                     .verbs = carrying ? std::vector<Verb>{Verb::chase} : std::vector<Verb>{},
                     .moving = m > 0.0 && m < 1.0};
    const Figure frog{.foot = {690.0, GROUND_Y}, .facing = -1.0};
    const bool open = t >= 0.62 && t < 0.82;
    p.box(box, x - 240.0);
    p.frog(frog, open);
    if (t < 0.65) p.arrow({x + 66.0, 150.0}, {x + 116.0, 150.0}, ARROW_GREEN);
    carried(p, frog, Verb::chase,
            take_path(above(box), p.mouth(frog, true), above(frog), t, 0.62, 0.68, 0.84));
}

// ---- "combine": a box with the chase and the hop comes after the frog, hopping twice.
void combine_scene(Painter& p, double t) {
    const double m = ease(t, 0.05, 0.9);
    const double x = lerp(255.0, 525.0, m);
    const double u = std::fmod(t * 2.0, 1.0);
    const double lift = 62.0 * hop_curve(u, 0.2, 0.8);
    const Figure box{.foot = {x, GROUND_Y},
                     .verbs = {Verb::chase, Verb::hop},
                     .lift = lift,
                     .moving = m > 0.0 && m < 1.0 && lift <= 0.0};
    p.box(box, x - 255.0);
    p.frog({.foot = {730.0, GROUND_Y}, .facing = -1.0}, false);
    const Vec2 c = above(box, 40.0);
    p.badge(Verb::chase, c - Vec2{28.0, 0.0});
    p.badge(Verb::hop, c + Vec2{28.0, 0.0});
}

// Splinters of the plank, flying out from where it stood and falling.
void chips(Painter& p, Vec2 from, double since) {
    static const Color WOOD[3] = {Color::from_hex("b98552"), Color::from_hex("8a5a34"),
                                  Color::from_hex("d9a66b")};
    for (int i = 0; i < 16; ++i) {
        const double a = -2.8 + 0.34 * i + 0.2 * std::sin(i * 7.3);
        const double speed = 120.0 + 40.0 * std::cos(i * 3.1);
        Vec2 at = from + Vec2{std::cos(a), std::sin(a)} * (speed * since) +
                  Vec2{0.0, 260.0 * since * since};
        at.y = std::min(at.y, GROUND_Y - 3.0);
        const double r = 7.0 + 2.5 * std::sin(i * 2.7);
        const double spin = i + since * (4.0 + i);
        const Vec2 d{std::cos(spin) * r, std::sin(spin) * r * 0.45};
        const Vec2 quad[4] = {at - d - Vec2{-d.y, d.x} * 0.5, at + d - Vec2{-d.y, d.x} * 0.5,
                              at + d + Vec2{-d.y, d.x} * 0.5, at - d + Vec2{-d.y, d.x} * 0.5};
        p.canvas().draw_colored_polygon(
            quad, WOOD[i % 3].with_alpha(1.0 - present::clamp01(since - 0.9)));
    }
}

// ---- "bite": the frog keeps its distance from a biting box that chews a plank to chips.
void bite_scene(Painter& p, double t) {
    constexpr double BREAK = 0.53;
    const int hp = t < 0.19 ? 3 : t < 0.36 ? 2 : t < BREAK ? 1 : 0;
    const Rect plank{562.0, 108.0, 34.0, 96.0};
    if (hp > 0) {
        // The plank jolts on every bite.
        const double jolt = (t >= 0.19 && t < 0.23) || (t >= 0.36 && t < 0.40) ? 2.0 : 0.0;
        p.terrain({Tile{{plank.x + jolt, plank.y, plank.w, plank.h}, false, hp, "plank"}});
    } else {
        chips(p, plank.center(), (t - BREAK) * LOOP_SECONDS * 0.35);
    }
    const Figure box{.foot = {470.0, GROUND_Y}, .verbs = {Verb::bite}};
    p.box(box, 0.0, jaw_at(t, {0.19, 0.36, BREAK, 0.72, 0.9}));
    p.badge(Verb::bite, above(box));
    p.frog({.foot = {180.0, GROUND_Y}}, false);
    p.arrow({372.0, 150.0}, {242.0, 150.0}, ARROW_RED);
}

// ---- "crawl": a moonfin with the chase flattens under a low slab on its way to the frog.
void crawl_scene(Painter& p, double t) {
    const Rect slab{355.0, 110.0, 278.0, 55.0};
    p.terrain({levels::platform(slab.x, slab.y, slab.w, slab.h, false),
               levels::platform(748.0, 150.0, 87.0, 54.0, false)});
    const double m = ease(t, 0.05, 0.85);
    const double x = lerp(255.0, 700.0, m);
    // Flat while any of it is under the slab: its head is 41 ahead of its foot point, its tail
    // 82 behind (the rig at the frog's scale).
    const double front = x + 41.0, rear = x - 82.0;
    const double under =
        std::min(present::smoothstep(slab.x - 24.0, slab.x + 6.0, front),
                 1.0 - present::smoothstep(slab.right() - 6.0, slab.right() + 24.0, rear));
    const Figure fin{.foot = {x, GROUND_Y}, .verbs = {Verb::chase}, .moving = m > 0.0 && m < 1.0};
    p.moonfin(fin, x - 255.0, under, 0.0, 30.0);
    p.frog({.foot = {792.0, 150.0}, .facing = -1.0}, false);
    p.badge(Verb::chase,
            {x, lerp(122.0, 78.0,
                     present::smoothstep(slab.x - 70.0, slab.x, x) *
                         (1.0 - present::smoothstep(slab.right(), slab.right() + 70.0, x)))});
    p.arrow({300.0, 223.0}, {690.0, 223.0}, ARROW_PALE);
}

// ---- "disarm" and "exit_safe": the frog takes the bite off before it goes near.
void take_bite_scene(Painter& p, double t, bool door) {
    const bool biting = t < 0.18;
    const std::vector<Verb> verbs = biting ? std::vector<Verb>{Verb::bite} : std::vector<Verb>{};
    const Figure holder{
        .foot = {650.0, GROUND_Y}, .height = door ? 99.0 : 0.0, .verbs = verbs, .facing = -1.0};
    Vec2 start;
    if (door) {
        p.door(holder);
        start = above(holder);
    } else {
        const double mouth = biting ? 0.75 + 0.25 * std::sin(t * 2.0 * present::PI * 9.0) : 0.0;
        p.moonfin(holder, 0.0, 0.0, mouth);
        start = {650.0, 124.0};
    }
    const Figure frog{.foot = {245.0, GROUND_Y}};
    p.frog(frog, t >= 0.12 && t < 0.62);
    carried(p, frog, Verb::bite,
            take_path(start, p.mouth(frog, true), above(frog), t, 0.12, 0.18, 0.7));
}

// ---- "exit": the frog gives the hop to the door, which hops once.
void exit_scene(Painter& p, double t) {
    const Figure frog{.foot = {245.0, GROUND_Y}};
    const bool given = t >= 0.42;
    const double lift = 39.0 * hop_curve(t, 0.52, 0.82);
    const Figure door{.foot = {640.0, GROUND_Y},
                      .height = 112.0,
                      .verbs = given ? std::vector<Verb>{Verb::hop} : std::vector<Verb>{},
                      .lift = lift};
    p.door(door);
    p.frog(frog, t >= 0.1 && t < 0.46);
    carried(p, frog, Verb::hop,
            give_path(above(frog), p.mouth(frog, true), above(door), t, 0.08, 0.42));
}

// ---- "door_carrier": the door rides a hopping box up, and comes down with it.
void door_carrier_scene(Painter& p, double t) {
    const double lift = 26.0 * std::max(hop_curve(t, 0.12, 0.42), hop_curve(t, 0.58, 0.88));
    const Figure box{.foot = {440.0, GROUND_Y}, .verbs = {Verb::hop}, .lift = lift};
    p.box(box);
    // The box's body stands on its spring legs, 7 units above its bottom edge.
    const double deck = GROUND_Y - lift - ACTOR_HEIGHT - 7.0 * ACTOR_HEIGHT / 58.0;
    p.door({.foot = {440.0, deck + 4.0}});
    p.badge(Verb::hop, {330.0, GROUND_Y - lift - 50.0});
    p.arrow({560.0, 176.0}, {560.0, 92.0}, ARROW_GREEN);
}

}  // namespace

void draw_diagram(Canvas& canvas, present::NightArt& art, present::PoseMap& poses, LessonMode mode,
                  double time) {
    const double phase = std::fmod(std::max(0.0, time), LOOP_SECONDS) / LOOP_SECONDS;
    Painter p(canvas, art, poses, time);
    p.card();
    p.ground();
    switch (mode) {
        case LessonMode::snail:
            snail_scene(p, phase);
            break;
        case LessonMode::chase:
            chase_scene(p, phase);
            break;
        case LessonMode::combine:
            combine_scene(p, phase);
            break;
        case LessonMode::bite:
            bite_scene(p, phase);
            break;
        case LessonMode::crawl:
            crawl_scene(p, phase);
            break;
        case LessonMode::disarm:
            take_bite_scene(p, phase, false);
            break;
        case LessonMode::exit_safe:
            take_bite_scene(p, phase, true);
            break;
        case LessonMode::exit:
            exit_scene(p, phase);
            break;
        case LessonMode::door_carrier:
            door_carrier_scene(p, phase);
            break;
        case LessonMode::none:
            break;
    }
}

}  // namespace yw::screens
