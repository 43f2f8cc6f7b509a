#pragma once
// What every lesson diagram is drawn with, in the card's own coordinates (880 × 240, ground line
// at y 204): the card, the ground, verb badges, arrows, and the game's own creatures and stone
// placed by their foot point and height. The scenes themselves are in tutorial_diagrams.cpp.

#include <vector>

#include "core/records.h"
#include "platform/canvas.h"
#include "present/night_art.h"
#include "present/pose_state.h"

namespace yw::screens::diagram {

inline constexpr Vec2 CARD{880.0, 240.0};
inline constexpr double GROUND_Y = 204.0;
inline constexpr double LOOP_SECONDS = 6.0;
// Height of an actor unless a scene says otherwise.
inline constexpr double ACTOR_HEIGHT = 82.0;
inline constexpr double BADGE = 50.0;
inline constexpr double BADGE_ICON = 36.0;

inline const Color ARROW_GREEN = Color::from_hex("446950");
inline const Color ARROW_RED = Color::from_hex("aa5145");
inline const Color ARROW_PALE = Color::from_hex("829c76");

// One creature of a scene, as its drawing needs it.
struct Figure {
    Vec2 foot;  // the middle of its bottom edge, on the card
    double height = ACTOR_HEIGHT;
    std::vector<Verb> verbs{};  // what its body shows (legs, wings, teeth, spring)
    double facing = 1.0;        // +1 right, −1 left
    double lift = 0.0;          // raised off its foot point (a hop)
    bool moving = false;        // walking: legs step, feet lift
};

class Painter {
public:
    // `time`: seconds into the loop, for the creatures' own idle motion.
    Painter(Canvas& canvas, present::NightArt& art, present::PoseMap& poses, double time);

    Canvas& canvas() { return canvas_; }
    double time() const { return time_; }

    void card();
    void ground();
    // A verb badge centred at `centre`, at `opacity`.
    void badge(Verb verb, Vec2 centre, double opacity = 1.0);
    // A straight arrow with its head at `to`.
    void arrow(Vec2 from, Vec2 to, Color colour);
    // Stone (solid), a slab (thin) or wood (hp > 0), drawn by the game's terrain.
    void terrain(const std::vector<Tile>& tiles);

    // The frog; `open` shows the open mouth; `walk` > 0 picks a walk frame by distance.
    void frog(const Figure& f, bool open, double walk = -1.0);
    // The frog's tongue from its mouth (as `frog` drew it) to `tip`.
    void tongue(const Figure& frog, bool open, Vec2 tip);
    Vec2 mouth(const Figure& frog, bool open) const;
    // A box; `travel` walks its legs, `jaw` 0..1 opens its teeth.
    void box(const Figure& f, double travel = 0.0, double jaw = 0.0);
    // A door in its stone frame, with the verb parts it carries.
    void door(const Figure& f);
    // A moonfin drawn at the world's scale; `crawl` 0..1 flattens it to `clearance`.
    void moonfin(const Figure& f, double travel = 0.0, double crawl = 0.0, double mouth = 0.0,
                 double clearance = 39.0);
    // A snail stuck to a surface: its foot on `contact`, the surface's outward normal `normal`,
    // crawling along `along`.
    void snail(Vec2 contact, Vec2 normal, double crawl_distance, double scale);

    // Where a figure's top is, for badges that ride above it.
    static double top(const Figure& f) { return f.foot.y - f.lift - f.height; }

private:
    Actor actor(std::string id, Kind kind, const Figure& f) const;

    Canvas& canvas_;
    present::NightArt& art_;
    present::PoseMap& poses_;
    double time_;
};

// 0 before `from`, 1 after `to`, the game's smoothstep between.
double ease(double phase, double from, double to);

}  // namespace yw::screens::diagram
