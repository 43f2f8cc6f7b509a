#pragma once
// The game's characters placed on a story page: the same drawings as their sprites, set at a
// point, a size and a facing, and toned for the night they stand in (a cool wash away from the
// lamps, a warm one near them).

#include <cairo.h>

#include "creatures/frog.h"
#include "paint.h"

namespace yw::forge::story {

// How a character is lit where it stands.
struct Tone {
    double night = 0.16;  // a cool blue wash
    double warm = 0.0;    // a lamp's glow
    double rim = 0.45;    // moonlight along the edges that face the moon
    Vec2 moon{};          // toward the moon (page directions); none: the page's own moon
};

// The frog with its feet at `feet`; `scale` page pixels per world unit (the frog is about 64
// units tall).
void frog(cairo_t* cr, Vec2 feet, double scale, bool facing_right, const FrogPose& pose = {},
          Tone tone = {});
// Facing us, feet on `feet` (about 84 units tall, 100 wide).
void frog_front(cairo_t* cr, Vec2 feet, double scale, const FrogFace& face = {}, Tone tone = {});
// Seen from behind.
void frog_back(cairo_t* cr, Vec2 feet, double scale, Tone tone = {});

// A moonfin; `at` is the middle of its underside (about 100 units long, 47 high with its fin).
struct Fin {
    double mouth = 0.0, blink = 0.0;
    bool wings = false;  // grown while it carries "hop"
    bool legs = false;   // grown while it carries "chase"
    double turn = 0.0;   // radians, + nose up
};
void moonfin(cairo_t* cr, Vec2 at, double scale, bool facing_right, const Fin& fin = {}, Tone tone = {});

// The wooden box standing on `bottom` (the middle of its base; 70 × 58 units).
struct Crate {
    double mouth = 0.0;  // 0 shut … 1 wide open, teeth showing
    bool legs = false;
    double turn = 0.0;
    double glow = 0.0;   // a warm light from inside its mouth
    bool teeth = true;   // an open mouth shows its teeth; a shy crack of a mouth does not
};
void box(cairo_t* cr, Vec2 bottom, double scale, const Crate& crate = {}, Tone tone = {});

// The snail; its sole lies on `sole` (about 64 units long, 58 high with its stalks). `turn`
// tilts it nose up (facing right with turn pi/2 it climbs straight up, its sole toward the right).
void snail(cairo_t* cr, Vec2 sole, double scale, bool facing_right, double turn = 0.0,
           double phase = 0.0, Tone tone = {});

// The exit door standing on `foot` (the middle of its doorstep), `height` page pixels tall;
// its verb parts grown below and on it.
struct DoorParts {
    bool feet = false, spring = false, teeth = false;
    double stride = 0.0;  // -1 … 1: one foot forward, the other back
    double lean = 0.0;    // radians, + leaning right
    double lamp = 1.0;    // how bright its lamp's light spills
};
void door(cairo_t* cr, Vec2 foot, double height, const DoorParts& parts = {}, Tone tone = {});

enum class VerbToken { chase, hop, bite };
// A borrowed verb as a small glowing disc with its icon.
void token(cairo_t* cr, Vec2 c, double r, VerbToken verb);
// The tongue from the mouth to its tip.
void tongue(cairo_t* cr, Vec2 from, Vec2 to, double width);
// A soft contact shadow on the ground.
void ground_shadow(cairo_t* cr, Vec2 c, double rx, double ry, double alpha = 0.45);

}  // namespace yw::forge::story
