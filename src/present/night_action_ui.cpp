/*
 * Places the verb icons in canvas pixels over actors, tokens and the frog, and works out where the
 * icon moving with the tongue belongs at this moment. Badge offsets are divided by the zoom in
 * world units and multiplied back on the way to the screen, so icons keep their size at any zoom.
 * Drawing asks for the flight first, then leaves out the resting icon that the flying one
 * replaces. Nothing is remembered between calls; the result follows from the records passed in.
 */
#include "present/night_action_ui.h"

#include "present/night_foliage_fx.h"

namespace yw::present {

namespace {
Rect to_screen(const Rect& r, const CameraView& c) {
    return Rect(c.world_to_screen(r.position()), r.size() * c.zoom);
}
Rect centred(Vec2 c, double side) { return {c.x - side / 2.0, c.y - side / 2.0, side, side}; }
}  // namespace

// Slots are 36 pixels apart with a 32 pixel icon inset by 2, and the row is centred on the body.
// With two verbs at zoom 1, slot 0 starts at centre - 34 and slot 1 at centre + 2, so the row ends
// at centre + 34.
Rect NightActionUi::action_badge(const ArtGeometry& art, const Actor& e, int index, double z) {
    const Rect b = art.body_rect(e);
    const double n = static_cast<double>(e.verbs.size());
    return {b.center().x - n * 18.0 / z + (index * 36.0 + 2.0) / z, b.y - 38.0 / z, 32.0 / z,
            32.0 / z};
}

Rect NightActionUi::actor_rect(const ArtGeometry& art, const Actor& e, int index,
                               const CameraView& camera) {
    return to_screen(action_badge(art, e, index, camera.zoom), camera);
}

Rect NightActionUi::player_rect(const FrogVisual& frog, const CameraView& camera) {
    const Rect& r = frog.rect;
    const Vec2 top = camera.world_to_screen(frog.transform.apply({r.x + r.w / 2.0, r.y}));
    return {top.x - 16.0, top.y - 38.0, 32.0, 32.0};
}

// The place a newly given verb will take once the row has grown and recentred. Half a slot (18) to
// the right of the present last badge is exactly that: with one verb the badge starts at centre -
// 16, and the newcomer at centre + 2.
Rect NightActionUi::receive_rect(const ArtGeometry& art, const Actor& e,
                                 const CameraView& camera) {
    if (e.verbs.empty()) {
        const Rect b = to_screen(art.body_rect(e), camera);
        return {b.center().x - 16.0, b.y - 38.0, 32.0, 32.0};
    }
    Rect r = actor_rect(art, e, static_cast<int>(e.verbs.size()) - 1, camera);
    r.x += 18.0;
    return r;
}

std::optional<FlightBadge> NightActionUi::flight_state(const World& world, const ArtGeometry& art,
                                                       const NightFeedback& feedback,
                                                       const FrogVisual& frog,
                                                       const SceneInputs& inputs) {
    if (!inputs.tongue) return std::nullopt;
    const TongueView& f = *inputs.tongue;
    if (f.feedback_only || f.verb == Verb::none) return std::nullopt;
    const bool returning = f.returning || (f.campaign_locked && f.elapsed >= 0.12);
    const Actor* target = f.id.empty() ? nullptr : world.entity(f.id);
    const bool valid = f.error.empty() && (f.id.empty() || target);
    // A giving flight has a badge on the way out and back, a taking one only on a valid return.
    if (!f.giving && !(returning && valid)) return std::nullopt;
    std::optional<Vec2> contact = feedback.contact_at;
    if (!contact) contact = f.contact_point;
    if (!contact && f.campaign_locked) contact = flight_entry_point(world, f);
    if (!contact) contact = frog.mouth + normalized(f.direction) * REACH;
    FlightBadge b;
    b.verb = f.verb;
    b.giving = f.giving;
    b.id = f.id;
    // 0 at the mouth and 1 at the contact: a tip 25 units out towards a contact 100 away gives
    // 0.25. The lower bound of 1 keeps a contact at the mouth from dividing by zero.
    b.amount = clamp01((frog.mouth - f.tip).length() / std::max(1.0, (frog.mouth - *contact).length()));
    const Vec2 start = player_rect(frog, inputs.camera).center();
    Vec2 end = inputs.camera.world_to_screen(*contact) - Vec2{0.0, 24.0};
    if (target)
        end = (f.giving ? receive_rect(art, *target, inputs.camera)
                        : actor_rect(art, *target, 0, inputs.camera))
                  .center();
    // A delivered verb stays at its destination while the tongue goes home, instead of following
    // the tip back.
    b.pending = valid && returning && f.giving && (target || f.token_serial != 0);
    b.position = b.pending ? end : start + (end - start) * b.amount;
    return b;
}

void NightActionUi::draw(Canvas& canvas, const World& world, const NightArt& art,
                         const NightFeedback& feedback, const FrogVisual& frog,
                         const SceneInputs& inputs) {
    const CameraView& cam = inputs.camera;
    const auto flight = flight_state(world, art, feedback, frog, inputs);
    const TongueView* t = inputs.tongue ? &*inputs.tongue : nullptr;
    const int taken_token = t && !t->giving ? flight_token_index(world, *t) : -1;
    for (std::size_t i = 0; i < world.tokens.size(); ++i) {
        if (static_cast<int>(i) == taken_token) continue;
        const Token& k = world.tokens[i];
        art.draw_verb_icon(canvas, k.verb, centred(cam.world_to_screen(k.pos), 32.0));
    }
    for (const Actor& a : world.actors) {
        if (!a.alive) continue;
        const bool being_taken = flight && !flight->giving && flight->id == a.id;
        const bool arriving = flight && flight->pending && flight->id == a.id;
        for (std::size_t i = 0; i < a.verbs.size(); ++i) {
            if (i == 0 && being_taken) continue;
            Rect r = actor_rect(art, a, static_cast<int>(i), cam);
            // Makes room for the waiting badge: the single icon moves to where slot 0 of a row of
            // two would be.
            if (arriving && a.verbs.size() == 1) r.x -= 18.0;
            art.draw_verb_icon(canvas, a.verbs[i], feedback.pop_rect(r, a.id, a.verbs[i]));
        }
    }
    if (world.held != Verb::none && !flight)
        art.draw_verb_icon(canvas, world.held,
                           feedback.pop_rect(player_rect(frog, cam), "player", world.held));
    if (flight) {
        const Rect r = centred(flight->position, 32.0);
        canvas.draw_circle(flight->position, 19.0, Color::from_hex("fff8df").with_alpha(0.55));
        art.draw_verb_icon(canvas, flight->verb, r, WHITE.with_alpha(flight->pending ? 0.85 : 1.0));
    }
}

}  // namespace yw::present
