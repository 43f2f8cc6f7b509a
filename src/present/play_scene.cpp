/*
 * Draws one level's world for each frame and advances the presentation state that lives beside it:
 * poses, growth timers, chips, foliage and feedback pulses. The world is read but not changed, so
 * events are found by comparing it with values kept from the previous update, such as tile hit
 * points and the frog's grounded and flying flags. A reset seeds those values, update moves the
 * timers, and the draw calls read the result. The art object shares the growth and pose maps by
 * pointer, so what is written here reaches its drawing without being passed along.
 */
#include "present/play_scene.h"

#include "core/rect_rules.h"
#include "present/night_foliage_fx.h"
#include "present/night_stage.h"
#include "ui/night_skin.h"
#include "ui/verb_table.h"

namespace yw::present {

namespace {
// Bite zones and the failure mark are drawn in the bite colour.
const Color CORAL = ui::night::rgb(look_of(Verb::bite).colour);

// Steps two dash lengths at a time and paints the first half of each step, cutting the last dash
// at the end point: a length of 12 with dash 5 paints 0 to 5 and 10 to 12. A zero length paints
// nothing. The dash must be positive, or the loop would not advance.
void dashed(Canvas& canvas, Vec2 a, Vec2 b, Color color, double width, double dash) {
    const double length = (b - a).length();
    const Vec2 d = normalized(b - a);
    for (double s = 0.0; s < length; s += 2.0 * dash)
        canvas.draw_line(a + d * s, a + d * std::min(length, s + dash), color, width);
}
}  // namespace

Transform world_transform(const CameraView& c) {
    // The offset is taken off before the zoom, matching CameraView::world_to_screen: with zoom 2
    // and offset 10, world x 15 lands on 10.
    return Transform::scaling(c.zoom) * Transform::translation(-c.offset);
}

// The art keeps the addresses of two maps inside this scene, so the scene must stay in place and
// outlive any drawing through that art.
PlayScene::PlayScene(NightArt& a, Platform* platform) : art(a), platform_(platform) {
    art.growth = &growth;
    art.pose_states = &motion.poses;
}

// The scene is configured on the art before the motion reset, which is handed that art. The stored
// hit points and grounded flag are taken from the new world, so the first update does not mistake
// a change of level for damage or a landing.
void PlayScene::reset(const World& world, int index) {
    level_index = index;
    growth.clear();
    art.growth = &growth;
    art.configure_scene(world);
    motion.reset(world, art);
    feedback.reset();
    wood_fx.reset();
    if (stage_reset) stage_reset();
    last_hp_.clear();
    for (const Tile& t : world.terrain) last_hp_.push_back(t.hp);
    was_grounded_ = world.player.grounded;
    was_flying_ = false;
}

void PlayScene::update(const World& world, double dt, const SceneInputs& inputs) {
    // A bite that took wood down but left it standing (or broke it) throws chips.
    if (last_hp_.size() != world.terrain.size()) last_hp_.assign(world.terrain.size(), -1);
    // Only a drop that ends at zero or above throws chips. After a change in tile count the stored
    // values are all -1, which no such drop can undercut, so that frame just records the new hit
    // points.
    for (std::size_t i = 0; i < world.terrain.size(); ++i) {
        const Tile& t = world.terrain[i];
        if (t.hp < last_hp_[i] && t.hp >= 0) wood_fx.emit(t);
        last_hp_[i] = t.hp;
    }
    // Both timers stop at zero and their entries stay in the map until the next reset.
    for (auto& [id, g] : growth) {
        g.gain_left = std::max(0.0, g.gain_left - dt);
        g.remove_left = std::max(0.0, g.remove_left - dt);
    }
    std::optional<Vec2> tip;
    if (inputs.tongue) tip = inputs.tongue->tip;
    // The motion needs last frame's grounded and flying flags next to the current world to see a
    // transition, so they are overwritten after this call.
    motion.advance(world, art, dt, was_grounded_, was_flying_, tip);
    was_grounded_ = world.player.grounded;
    was_flying_ = inputs.tongue.has_value();
    art.foliage_fx.advance(world, dt, world_lives(inputs.screen));
    // Chips move on the play and demo screens alone; elsewhere they hold their place.
    if (inputs.screen == ScreenId::play || inputs.screen == ScreenId::demo) wood_fx.advance(dt);
    feedback.advance(dt, inputs.screen == ScreenId::play);
}

void PlayScene::begin_shot() {
    feedback.begin_transfer();
    art.foliage_fx.begin_shot();
}

bool PlayScene::observe_tongue(const World& world, const std::optional<TongueView>& before,
                               const std::optional<TongueView>& after, int transfers_before,
                               Verb held_before, double dt) {
    // The transfer count rises when a transfer lands. The poses are refreshed first because the
    // feedback below is given the art, which points at those poses.
    if (world.transfers > transfers_before) motion.refresh_after_transfer(world, art);
    const bool done = feedback.observe(world, art, before, after, transfers_before, held_before, dt);
    art.foliage_fx.observe_tongue(world, before, after);
    return done;
}

// Restarts the gain timer and leaves the removal half of the entry alone, so one actor can grow a
// part while another shrinks away. A repeated gift starts again from the full time.
void PlayScene::note_give(const std::string& receiver, Verb verb) {
    Growth& g = growth[receiver];
    g.gain_verb = verb;
    g.gain_left = GAIN_TIME;
}

void PlayScene::note_take(const std::string& source, Verb verb) {
    Growth& g = growth[source];
    g.removed_verb = verb;
    g.remove_left = REMOVE_TIME;
}

TargetState PlayScene::target_state(const World& world, const SceneInputs& inputs) const {
    AimInputs aim;
    aim.on_play = inputs.screen == ScreenId::play;
    aim.pointer_in_view = inputs.pointer_in_view;
    aim.hover_id = inputs.hover_id;
    aim.hover_token = inputs.hover_token;
    // Points into the caller's inputs, which outlive this call; null means that no tongue is in
    // flight.
    aim.flight = inputs.tongue ? &*inputs.tongue : nullptr;
    return feedback.target_state(world, art, aim);
}

FrogVisual PlayScene::frog_visual(const World& world, const SceneInputs& inputs) const {
    // The replay's tongue counts as a tongue in flight too, so the frog takes the same pose in a
    // replay as in play.
    return motion.frog_visual(world, inputs.tongue.has_value() || inputs.replay_tongue_end.has_value());
}

// Three looks by urgency: a strike while the feedback value is above 0.3, a warning in the last
// 0.16 of the bite timer, and otherwise a faint dashed border. A strike wins when both hold, and a
// timer at zero is no warning.
void PlayScene::draw_bite_cue(Canvas& canvas, const Actor& e) const {
    if (!e.alive || !carries(e, Verb::bite)) return;
    PlainScope plain(canvas);
    const Rect zone = grow(rect(e), BITE_REACH);
    const bool strike = e.bite_feedback > 0.3;
    const bool warning = e.bite_timer > 0.0 && e.bite_timer <= 0.16;
    const double alpha = strike ? 0.68 : (warning ? 0.48 : 0.16);
    if (strike || warning) {
        canvas.draw_rect(zone, CORAL.with_alpha(strike ? 0.1 : 0.055));
        canvas.draw_rect_outline(zone, CORAL.with_alpha(alpha), 1.5);
        return;
    }
    const Color c = CORAL.with_alpha(0.16);
    const Vec2 tl = zone.position(), tr{zone.right(), zone.y}, br{zone.right(), zone.bottom()},
               bl{zone.x, zone.bottom()};
    dashed(canvas, tl, tr, c, 1.0, 5.0);
    dashed(canvas, tr, br, c, 1.0, 5.0);
    dashed(canvas, br, bl, c, 1.0, 5.0);
    dashed(canvas, bl, tl, c, 1.0, 5.0);
}

void PlayScene::draw_wood_debris(Canvas& canvas) const {
    for (const NightWoodFx::Fragment& f : wood_fx.fragments) {
        const Rect& src = art::CHIP_PIECES[f.piece];
        // The height follows the proportions of the source piece: a 20 by 10 piece at size 8 is
        // drawn 8 by 4, turning about its centre.
        const double w = f.size, h = f.size * src.h / src.w;
        Affine t = Affine::rotation(f.angle);
        t.origin = f.pos;
        const Vec2 corners[4] = {t.apply({-w / 2, -h / 2}), t.apply({w / 2, -h / 2}),
                                 t.apply({w / 2, h / 2}), t.apply({-w / 2, h / 2})};
        // A chip is opaque until 0.23 of life remains, then eases out; at 0.115 it is half
        // transparent.
        art.draw_quad(canvas, art::TERRAIN, src, corners,
                      WHITE.with_alpha(smoothstep(0.0, 0.23, f.life)));
    }
    PlainScope plain(canvas);
    for (const NightWoodFx::Flash& f : wood_fx.flashes)
        canvas.draw_rect_outline(grow(f.rect, 1.0),
                                 Color(1.0, 0.78, 0.44, 0.3 * f.life / NightWoodFx::FLASH_TIME), 1.5);
}

void PlayScene::draw_pulses(Canvas& canvas) const {
    PlainScope plain(canvas);
    for (const Pulse& p : feedback.pulses) {
        // Progress runs from 0 to 1 as the time left runs out, growing the radius and fading the
        // colour together. With a quarter of the time left, a success pulse has radius 20.25 and
        // opacity 0.225.
        const double progress = 1.0 - p.left / p.duration;
        const double opacity = 0.9 * (1.0 - progress);
        const double radius = lerp(6.0, p.success ? 25.0 : 17.0, progress);
        if (p.kind == "reach") {
            const Color c = Color::from_hex("eacb8a").with_alpha(opacity);
            // Each quarter arc is trimmed by 0.15 radians at both ends, leaving four gaps in the
            // ring.
            for (int i = 0; i < 4; ++i)
                canvas.draw_arc(p.at, radius, i * PI / 2 + 0.15, (i + 1) * PI / 2 - 0.15, c, 1.8, 10);
        } else if (p.kind == "blocked" || p.kind == "rejected") {
            const Color c =
                Color::from_hex(p.kind == "blocked" ? "edab92" : "eacb8a").with_alpha(opacity);
            const double h = lerp(4.0, 7.0, progress);
            canvas.draw_line(p.at - Vec2{h, h}, p.at + Vec2{h, h}, c, 2.0);
            canvas.draw_line(p.at - Vec2{h, -h}, p.at + Vec2{h, -h}, c, 2.0);
            // Three short ticks fan out above the cross, at -153, -90 and -27 degrees; y grows
            // downward, so negative angles point up.
            for (int i = 0; i < 3; ++i) {
                const double a = -0.85 * PI + 0.35 * PI * i;
                const Vec2 d{std::cos(a), std::sin(a)};
                canvas.draw_line(p.at + d * (radius + 2.0), p.at + d * (radius + 5.0),
                                 c.with_alpha(opacity * 0.7), 1.5);
            }
        } else {
            // An unset validity is not a refusal: only an explicit false picks the invalid colour,
            // and it takes precedence over success.
            const bool invalid = p.valid && !*p.valid;
            const Color c =
                Color::from_hex(invalid ? "ddba83" : (p.success ? "b2fff0" : "d8f5ff")).with_alpha(opacity);
            canvas.draw_arc(p.at, radius, 0.0, 2.0 * PI, c, 1.8, 32);
            if (p.success)
                for (int i = 0; i < 4; ++i) {
                    const double a = PI / 4 + i * PI / 2;
                    canvas.draw_circle(p.at + Vec2{std::cos(a), std::sin(a)} * (radius + 5.0),
                                       2.0 * (1.0 - progress), c);
                }
        }
    }
}

// Paints back to front: ground, caps, plants, bite zones, chips, actors, frog, tongue, pulses. The
// early returns come before the material is swapped, so they have nothing to restore.
void PlayScene::draw(Canvas& canvas, const World& world, const SceneInputs& inputs) {
    const bool visible = inputs.night_mode && shows_world(inputs.screen);
    // The cache is told about visibility before any early return, so it also hears of frames in
    // which the world is hidden.
    ground_cache.refresh(world, inputs.camera, visible);
    if (!shows_world(inputs.screen)) return;
    if (world.level.terrain.empty() && world.terrain.empty() && world.actors.empty()) return;
    const MaterialPtr previous = canvas.material();
    canvas.set_material(art.sprite_material());
    // Drawn before the world transform is pushed, unlike everything after it.
    if (visible) ground_cache.draw(canvas, art, platform_);
    TransformScope world_pass(canvas, world_transform(inputs.camera));
    if (stage && visible) stage->draw_ground_caps(canvas, inputs.camera);
    art.pond_plants(canvas);
    for (const Actor& a : world.actors) draw_bite_cue(canvas, a);
    draw_wood_debris(canvas);
    for (const Actor& a : world.actors) {
        art.draw_actor(canvas, a, world.time);
        if (stage && a.kind == Kind::box) stage->draw_box_cap(canvas, a, inputs.camera);
    }
    FrogVisual frog = frog_visual(world, inputs);
    // A finished level stands still under its card: a cross-fade between two poses caught by
    // the end would stay on screen as a ghost of a second frog.
    PoseState settled;
    if (world.state != PlayState::playing && frog.state && frog.state->sprite_blend > 0.0) {
        settled = *frog.state;
        settled.sprite_blend = 0.0;
        frog.state = &settled;
    }
    art.draw_frog(canvas, frog);
    if (world.state == PlayState::dead && !world.failure_source.empty())
        if (const Actor* src = world.entity(world.failure_source)) {
            PlainScope plain(canvas);
            canvas.draw_rect_outline(grow(rect(*src), 4.0), CORAL.with_alpha(0.9), 2.0);
        }
    if (inputs.tongue) art.draw_tongue(canvas, frog.mouth, inputs.tongue->tip);
    if (inputs.screen != ScreenId::menu && inputs.screen != ScreenId::settings) {
        if (inputs.screen != ScreenId::editor) draw_pulses(canvas);
        if (inputs.screen == ScreenId::demo && inputs.replay_tongue_end)
            art.draw_tongue(canvas, frog.mouth, *inputs.replay_tongue_end);
    }
    canvas.set_material(previous);
}

void PlayScene::draw_badges(Canvas& canvas, const World& world, const SceneInputs& inputs) const {
    NightActionUi::draw(canvas, world, art, feedback, frog_visual(world, inputs), inputs);
}

void PlayScene::draw_target_silhouette(Canvas& canvas, const World& world,
                                       const TargetState& target) const {
    if (!target.valid) return;
    // A token id is the marker followed by an index into the world's tokens. An index outside the
    // list draws nothing.
    if (target.id.rfind(TOKEN_MARKER, 0) == 0) {
        const int index = std::stoi(target.id.substr(TOKEN_MARKER.size()));
        if (index >= 0 && index < static_cast<int>(world.tokens.size()))
            art.draw_verb_icon(canvas, world.tokens[index].verb, target.rect);
        return;
    }
    const Actor* a = world.entity(target.id);
    if (!a) return;
    art.draw_actor(canvas, *a, world.time);
}

}  // namespace yw::present
