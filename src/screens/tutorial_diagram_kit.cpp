/*
 * Turns a Figure, or for the snail a contact point and a normal, into calls on the game's own
 * night art. Each creature method writes its pose into the shared PoseMap under a fixed key, sets
 * a transform, and then draws, so the pose has to be written before the draw call. Animation
 * follows from the travel distance or time the caller passes, not from earlier frames. Two figures
 * of one kind in a scene would share one pose entry.
 */
#include "screens/tutorial_diagram_kit.h"

#include <cmath>

#include "core/world.h"
#include "present/art_regions.h"
#include "present/creature_poses.h"
#include "present/night_moonfin_geometry.h"
#include "present/night_motion.h"

namespace yw::screens::diagram {

namespace {

using present::PI;

// The frog's sprite frame stands this tall above its feet point.
constexpr double FROG_DRAWN_HEIGHT = 68.0;
// Moonfins and snails have no height of their own in a scene: they keep the frog's scale, so
// the creatures stand to one another as they do in a level.
constexpr double WORLD_SCALE = ACTOR_HEIGHT / FROG_DRAWN_HEIGHT;

Vec2 rotate(Vec2 v, double a) {
    const double c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A frame with its origin at the figure's foot point (lifted), scaled by `k`.
Transform foot_frame(const Figure& f, double kx, double ky) {
    // Scaling acts first and the move second, so foot and lift stay in card units whatever the
    // scale. A negative kx mirrors the drawing about its foot point; the frog turns this way,
    // while box and moonfin put facing in their pose.
    return Transform::translation(f.foot - Vec2{0.0, f.lift}) * Transform::scaling(kx, ky);
}

}  // namespace

double ease(double phase, double from, double to) {
    return present::smoothstep(from, to, phase);
}

Painter::Painter(Canvas& canvas, present::NightArt& art, present::PoseMap& poses, double time)
    : canvas_(canvas), art_(art), poses_(poses), time_(time) {
    art_.pose_states = &poses_;
    art_.growth = nullptr;
}

void Painter::card() {
    BoxStyle s;
    s.fill = Color::from_hex("edf2e5");
    s.border = Color::from_hex("d0d8c5");
    s.border_width = 2.0;
    s.corner_radius = 14.0;
    canvas_.draw_box({0.0, 0.0, CARD.x, CARD.y}, s);
}

void Painter::ground() {
    canvas_.draw_line({45.0, GROUND_Y}, {835.0, GROUND_Y}, Color::from_hex("8f9f83"), 3.0);
}

void Painter::badge(Verb verb, Vec2 c, double opacity) {
    if (opacity <= 0.0) return;
    BoxStyle s;
    s.fill = Color::from_hex("fffdf3").with_alpha(opacity);
    s.border = Color::from_hex("abb49f").with_alpha(opacity);
    s.border_width = 2.0;
    s.corner_radius = 12.0;
    canvas_.draw_box({c.x - BADGE / 2.0, c.y - BADGE / 2.0, BADGE, BADGE}, s);
    art_.draw_verb_icon(canvas_, verb,
                        {c.x - BADGE_ICON / 2.0, c.y - BADGE_ICON / 2.0, BADGE_ICON, BADGE_ICON},
                        WHITE.with_alpha(opacity));
}

void Painter::arrow(Vec2 from, Vec2 to, Color colour) {
    const Vec2 d = to - from;
    const double length = d.length();
    if (length < 1.0) return;
    canvas_.draw_line(from, to, colour, 3.0);
    // Unit vector from the head back along the shaft. For an arrow from (668, 190) to (668, 104)
    // it is (0, 1); turned by ±0.55 rad, it gives two 13-unit strokes ending near (661.2, 115.1)
    // and (674.8, 115.1).
    const Vec2 back = d / -length;
    for (double turn : {0.55, -0.55})
        canvas_.draw_line(to, to + rotate(back, turn) * 13.0, colour, 3.0);
}

void Painter::terrain(const std::vector<Tile>& tiles) {
    // The ground's meshes carry data in their vertex colours (the wood's grain and cracks) that
    // only the sprite material reads as such.
    const MaterialPtr previous = canvas_.material();
    canvas_.set_material(art_.sprite_material());
    art_.terrain_group(canvas_, tiles);
    canvas_.set_material(previous);
}

void Painter::frog(const Figure& f, bool open, double walk) {
    present::PoseState& s = poses_["frog"];
    s.sprite_blend = 0.0;
    // A negative walk means the still frame 0. From 0 up, the remainder keeps the index within 1
    // to WALK_COUNT, so the frames repeat after each WALK_DISTANCE.
    s.sprite_index =
        walk < 0.0 ? 0
                   : 1 + static_cast<int>(std::floor(walk / present::frog_pose::WALK_DISTANCE *
                                                     present::frog_pose::WALK_COUNT)) %
                             present::frog_pose::WALK_COUNT;
    present::FrogVisual visual;
    visual.key = open ? "frog_open" : "idle";
    visual.rect = art::FROG_DRAW_RECT;
    visual.state = &s;
    const double k = f.height / FROG_DRAWN_HEIGHT;
    TransformScope frame(canvas_, foot_frame(f, k * f.facing, k));
    art_.draw_frog_sprite(canvas_, visual);
}

Vec2 Painter::mouth(const Figure& f, bool open) const {
    const double k = f.height / FROG_DRAWN_HEIGHT;
    const Vec2 m = open ? art::FROG_MOUTH_OPEN : art::FROG_MOUTH_CLOSED;
    // Must match the placement in frog(): same scale, same mirroring of x, same lift. Otherwise
    // the tongue would start beside the drawn mouth.
    return f.foot - Vec2{0.0, f.lift} + Vec2{m.x * k * f.facing, m.y * k};
}

void Painter::tongue(const Figure& f, bool open, Vec2 tip) {
    art_.draw_tongue(canvas_, mouth(f, open), tip);
}

Actor Painter::actor(std::string id, Kind kind, const Figure& f) const {
    // Made at the origin because the caller's foot frame moves it onto the card. The id doubles as
    // the actor's key in poses_.
    Actor a = World::make_actor(id, kind, {0.0, 0.0}, f.verbs);
    a.grounded = f.lift <= 0.0;
    return a;
}

void Painter::box(const Figure& f, double travel, double jaw) {
    Actor a = actor("box", Kind::box, f);
    present::PoseState& s = poses_[a.id];
    const bool legs = carries(a, Verb::chase) || carries(a, Verb::hop);
    s.box_form = present::verb_mask(a);
    s.box_legs = legs ? 1.0 : 0.0;
    s.box_mouth = carries(a, Verb::bite) ? 1.0 : 0.0;
    s.box_jaw = jaw;
    s.box_cycle = travel / present::box_pose::STRIDE_DISTANCE;
    // Legs shown for the hop alone do not step, and neither do legs in the air: with chase and
    // hop, the weight is 0 while lift is above 0.
    s.box_walk_weight = carries(a, Verb::chase) && f.moving && a.grounded ? 1.0 : 0.0;
    s.box_facing = f.facing;
    s.box_turn = f.facing;
    s.hop_compression = 0.0;
    s.moving = f.moving;
    const double k = f.height / a.size.y;
    TransformScope frame(canvas_, foot_frame(f, k, k));
    art_.draw_box(canvas_, a, rect(a));
}

void Painter::door(const Figure& f) {
    Actor a = actor("exit", Kind::door, f);
    present::PoseState& s = poses_[a.id];
    s.hop_compression = f.lift > 0.0 ? -2.0 : 0.0;
    s.moving = f.moving;
    s.phase = time_ * 2.0;
    const double k = f.height / a.size.y;
    TransformScope frame(canvas_, foot_frame(f, k, k));
    art_.draw_door(canvas_, a, time_);
}

void Painter::moonfin(const Figure& f, double travel, double crawl, double mouth,
                      double clearance) {
    Actor a = actor("moonfin", Kind::mob, f);
    present::PoseState& s = poses_[a.id];
    s.form = present::verb_mask(a);
    s.age = time_;
    s.facing = f.facing;
    s.legs = carries(a, Verb::chase) ? 1.0 : 0.0;
    s.wings = carries(a, Verb::hop) ? 1.0 : 0.0;
    s.moving = f.moving;
    s.walk_weight = f.moving ? 1.0 : 0.0;
    s.phase = travel / 9.0;
    s.wing_air = a.grounded ? 0.0 : 1.0;
    // At crawl 0.4 the blend is 0.4 and the given clearance already applies, but crawling stays
    // false until crawl passes 0.5. At 0 the clearance is INF.
    s.crawl_blend = crawl;
    s.crawling = crawl > 0.5;
    s.clearance = crawl > 0.0 ? clearance : present::INF;
    s.mouth_weight = mouth;
    // f.height is not read for a moonfin, so a scene may leave it at 0. The scale is 82 / 68,
    // about 1.21.
    TransformScope frame(canvas_, foot_frame(f, WORLD_SCALE, WORLD_SCALE));
    art_.draw_moonfin(canvas_, a, rect(a));
}

void Painter::snail(Vec2 contact, Vec2 normal, double crawl_distance, double scale) {
    present::PoseState& s = poses_["snail"];
    s.crawl_phase = crawl_distance / present::snail_pose::CYCLE_DISTANCE;
    // The snail's frame: x along its crawl, y into the surface, its sole at y = 20.
    const Vec2 up{0.0, -1.0};
    // Signed turn from up to the normal. On a floor, normal (0, -1), it is 0. On a wall facing
    // left, normal (-1, 0), the cross is -1 and the dot 0, giving -90°, which points the snail's x
    // axis up the wall.
    const double angle = std::atan2(present::cross(up, normal), present::dot(up, normal));
    // The normal has to be of unit length: the origin sits bottom() * scale out from the surface
    // so that the sole lands on contact.
    const Vec2 origin = contact + normal * (present::SNAIL_RECT.bottom() * scale);
    TransformScope frame(canvas_, Transform::translation(origin) * Transform::rotation(angle) *
                                      Transform::scaling(scale));
    art_.draw_snail_crawl(canvas_, &s);
}

}  // namespace yw::screens::diagram
