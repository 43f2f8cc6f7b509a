#pragma once
// The settings of the story's pages: the night sky and its moon, the forest edge, the pond with
// what it mirrors, the banks, reeds, mist, snow and ice, and the finish that turns a page into a
// painted picture-book plate. Every page is a 1200 × 800 picture, y down, the moon's light from
// the upper right unless the page puts the moon elsewhere.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "paint.h"

namespace yw::forge::story {

inline constexpr int PAGE_W = 1200, PAGE_H = 800;

// A page-sized (or given-sized) transparent surface with `draw` painted on it. The caller owns it.
cairo_surface_t* layer(const std::function<void(cairo_t*)>& draw, int w = PAGE_W, int h = PAGE_H);
// Paints a layer onto cr at (0, 0) with the given opacity and destroys it.
void put_layer(cairo_t* cr, cairo_surface_t* s, double alpha = 1.0);
// Draws `draw` softened by a blur of `radius`, as something out of focus or far off in the
// night air. Only `band` (page space) is kept: the blur costs what the band holds.
void soft(cairo_t* cr, Rect band, double radius, const std::function<void(cairo_t*)>& draw,
          double alpha = 1.0);

// The night sky from the top of the page down to `horizon` (and a little below, for what the
// water mirrors): a deep gradient, soft moonlit clouds, stars, the moon's haze around `moon`.
struct Sky {
    double horizon = 480;
    Vec2 moon{930, 150};
    double moon_r = 52;
    double clouds = 0.5;     // 0 clear … 1 overcast
    double stars = 1.0;      // how many
    bool show_moon = true;   // the disc; its haze shows either way
    Rgb low = pal::NIGHT4;   // the sky's colour at the horizon
    uint32_t seed = 1;
};
void sky(cairo_t* cr, const Sky& s);
// Toward the moon of the last sky drawn on this thread (a page is drawn on one thread): the
// side the characters' moonlit edges face.
Vec2 moon_side();
void moon(cairo_t* cr, Vec2 c, double r);

// A row of the forest edge: rounded crowns and pointed firs standing on base_y, up to `height`
// tall, in one colour (a far row paler and bluer, a near row darker).
struct Treeline {
    double base_y = 480;
    double height = 160;
    Rgb colour = pal::NIGHT2;
    double x0 = -60, x1 = PAGE_W + 60;
    double firs = 0.45;      // share of pointed trees
    double moonlit = 0.35;   // the lit rim on the crowns' upper right
    uint32_t seed = 1;
    bool snow = false;       // snow lying on the crowns
};
void treeline(cairo_t* cr, const Treeline& t);
// One rounded tree or one fir, drawn whole (trunk and crown), standing at `foot`; a tall one
// gets more, smaller clumps of leaves.
void tree(cairo_t* cr, Vec2 foot, double height, Rgb colour, bool fir, double moonlit, uint32_t seed,
          bool snow = false);

// The pond from `horizon` down to the bottom of the page: dark water with slow ripples, a broken
// path of moonlight under the moon, and `above` (the page painted so far, or a layer of it)
// mirrored in it. calm 0 breaks the mirror into ripples, 1 keeps it glassy.
struct Water {
    double horizon = 480;
    double moon_x = 930;
    double calm = 0.4;
    double glint = 1.0;      // the moon's path
    Rgb deep = pal::NIGHT0, near = pal::NIGHT2;
    // Moves the mirror down by this many rows: a page that shows only water, its shore out of
    // view above, mirrors a scene drawn on the rows above the page.
    double mirror_shift = 0;
    bool frozen = false;     // a sheet of ice: dim, milky mirror, cracks and drifted snow
    uint32_t seed = 1;
};
void water(cairo_t* cr, cairo_surface_t* above, const Water& w);
// A scene above the water and the pond under it mirroring it: `draw_above` paints everything
// that stands above the waterline (sky, shore, what stands on it), then the water follows.
void mirrored_scene(cairo_t* cr, const Water& w, const std::function<void(cairo_t*)>& draw_above);
// The pond's water with its usual look, at this horizon, under the moon at moon_x.
inline Water water_at(double horizon, double moon_x, double calm, uint32_t seed) {
    Water w;
    w.horizon = horizon;
    w.moon_x = moon_x;
    w.calm = calm;
    w.seed = seed;
    return w;
}

// The pond at night as most pages see it: the sky, the forest edge in three rows with mist
// between them, and the water mirroring all of it. `forest` scales the trees' height (0: none).
struct Pond {
    Sky sky;
    double forest = 1.0;
    double calm = 0.6;
    double glint = 1.0;
    bool winter = false;     // snow on the trees, the pond frozen over
    uint32_t seed = 1;
};
void night_pond(cairo_t* cr, const Pond& p);
// The usual pond: its horizon, the moon's place and size and how cloudy the sky is.
inline Pond pond(double horizon, Vec2 moon, double moon_r, double clouds) {
    Pond p;
    p.sky.horizon = horizon;
    p.sky.moon = moon;
    p.sky.moon_r = moon_r;
    p.sky.clouds = clouds;
    return p;
}

// Ground: from a top line (left to right) down to the page's bottom, earth under a moss band,
// with a few stones half sunk in it. `lit` brightens the moss where the moon catches it.
struct Bank {
    std::vector<Vec2> top;
    Rgb earth = hex(0x1d2c2a);
    double moss = 1.0;       // 0 bare, 1 a full moss band
    double lit = 0.5;
    bool snow = false;       // covered in snow instead of moss
    uint32_t seed = 1;
};
void bank(cairo_t* cr, const Bank& b);

// A clump of reeds rising from `base`, the tallest `height`; some carry cattails. `autumn` turns
// them straw-coloured.
void reeds(cairo_t* cr, Vec2 base, double height, int count, uint32_t seed, double lean = 0.0,
           bool autumn = false, double spread = 1.0);
// Soft grass blades along a line.
void grass(cairo_t* cr, double x0, double x1, double y, double height, uint32_t seed,
           Rgb colour = pal::MOSS1);
// A stone half sunk in the ground or the water.
void rock(cairo_t* cr, Vec2 c, double rx, double ry, uint32_t seed, bool snow = false);
// A cliff or stone wall filling the path, textured like the game's stone, lit from the upper
// right and mossed along its top line.
void cliff(cairo_t* cr, const std::vector<Vec2>& outline, uint32_t seed, double block = 90,
           bool moss_top = true);

// Flat stones laid along a line, large near us (the first point) and small far off.
void stepping_stones(cairo_t* cr, const std::vector<Vec2>& line, double near_size, double far_size,
                     uint32_t seed, bool snow = false);
// A trail of moonlit dashes along a smooth line, like the level map's path.
void trail(cairo_t* cr, const std::vector<Vec2>& line, double width, double alpha = 0.85);
// Rings spreading on the water round a point.
void ripples(cairo_t* cr, Vec2 c, double rx, double ry, int rings, double alpha = 0.5);
// Draws `draw` sunk in the pond below `waterline`: what lies under the surface fades into the
// water's colour, and a bright line marks where it meets the surface.
void in_water(cairo_t* cr, double waterline, const std::function<void()>& draw, double alpha = 0.75);

// Fireflies sprinkled over an area, each with its warm light.
void fireflies(cairo_t* cr, Rect area, int count, double size, uint32_t seed);
// Drifting night mist over an area, thickest at `density`.
void mist(cairo_t* cr, Rect area, double density, uint32_t seed, Rgb colour = pal::NIGHT4);
// Snow falling across the page: soft round flakes, nearer ones larger.
void snowfall(cairo_t* cr, int count, double size, uint32_t seed, Rect area = {0, 0, PAGE_W, PAGE_H});
// One six-armed snowflake, radius r.
void snowflake(cairo_t* cr, Vec2 c, double r, double turn = 0.0);

// What `draw` paints, mirrored in still water below `waterline`: flipped, softened, darkened.
void mirrored(cairo_t* cr, double waterline, double alpha, const std::function<void(cairo_t*)>& draw);
// A near firefly out of focus: a large soft disc of light.
void bokeh(cairo_t* cr, Vec2 c, double r, double alpha = 0.5);

// A warm pool of light (a lamp, a firefly swarm) that brightens what is under it.
void warm_light(cairo_t* cr, Vec2 c, double r, double strength = 0.5);
// Moonbeams: soft slanting shafts from the upper right.
void moonbeams(cairo_t* cr, Vec2 from, double strength, uint32_t seed);

// The finish of a page: the painted texture (a light brushed mottling), a vignette toward the
// corners and the thin cream border of a picture-book panel.
void finish(cairo_surface_t* page, uint32_t seed);

}  // namespace yw::forge::story
