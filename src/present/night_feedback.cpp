/*
 * Compares a tongue flight before and after one step to find the moment of touch and the completed
 * transfer, and turns them into pulses and a receipt. observe fills these, advance runs them down,
 * and pop_rect reads the receipt to swell the right badge. target_state stands apart: it stores
 * nothing and answers from the world and the aim each time.
 */
#include "present/night_feedback.h"

#include "present/night_foliage_fx.h"

namespace yw::present {

void NightFeedback::reset() {
    pulses.clear();
    receipt_left = 0.0;
    receipt_verb = Verb::none;
    receipt_giving = false;
    receipt_actor.clear();
    contact_at.reset();
}

// A new transfer drops the old touch point and receipt but lets running pulses finish.
void NightFeedback::begin_transfer() {
    contact_at.reset();
    receipt_left = 0.0;
}

void NightFeedback::fail(const std::string&) { receipt_left = 0.0; }

void NightFeedback::advance(double dt, bool on_play) {
    // Off the play screen time stands still here, so pulses and receipt resume where they were.
    if (!on_play) return;
    receipt_left = std::max(0.0, receipt_left - dt);
    for (Pulse& p : pulses) p.left -= dt;
    std::erase_if(pulses, [](const Pulse& p) { return p.left <= 0.0; });
}

void NightFeedback::add(Vec2 at, double duration, std::string kind, std::optional<bool> valid) {
    Pulse p;
    p.at = at;
    p.left = p.duration = duration;
    // The kind must be compared before the next line moves the string away.
    p.success = kind == "success";
    p.kind = std::move(kind);
    p.valid = valid;
    pulses.push_back(std::move(p));
}

TargetState NightFeedback::target_state(const World& world, const ArtGeometry& art,
                                        const AimInputs& aim) const {
    TargetState out;
    out.giving = world.held != Verb::none;
    if (!aim.on_play) return out;
    std::string actor_id;
    int token = -1;
    // A flight under way overrides the pointer: its own target and direction are used, even if the
    // hand's state suggests another direction.
    if (aim.flight) {
        actor_id = aim.flight->id;
        out.giving = aim.flight->giving;
        token = flight_token_index(world, *aim.flight);
    } else {
        if (!aim.pointer_in_view) return out;
        actor_id = aim.hover_id;
        token = aim.hover_token;
    }
    if (actor_id.empty()) {
        // An index outside the token list yields no target: the id stays empty and valid stays
        // false.
        if (token < 0 || token >= static_cast<int>(world.tokens.size())) return out;
        const Token& t = world.tokens[token];
        out.id = std::string(TOKEN_MARKER) + std::to_string(token);
        out.name = "落下的动作";
        out.verb = t.verb;
        out.error = world.token_error(token);
        out.valid = out.error.empty();
        out.giving = false;
        out.rect = {t.pos.x - 14.0, t.pos.y - 14.0, 28.0, 28.0};
        return out;
    }
    const Actor* a = world.entity(actor_id);
    out.id = actor_id;
    // An id the world does not know keeps valid false, even if the error text is empty.
    if (!a) {
        out.error = out.giving ? world.give_error(actor_id) : world.take_error(actor_id);
        return out;
    }
    out.name = std::string(World::actor_name(*a));
    // Giving shows the held verb; taking shows the actor's first verb, or none if it has none.
    out.verb = out.giving ? world.held : (a->verbs.empty() ? Verb::none : a->verbs.front());
    out.error = out.giving ? world.give_error(actor_id) : world.take_error(actor_id);
    out.valid = out.error.empty();
    out.rect = art.body_rect(*a);
    return out;
}

Vec2 NightFeedback::contact_point(const World& world, const TongueView& shot) {
    // A recorded point wins, then the computed entry point, and the tip serves when there is
    // neither.
    if (shot.contact_point) return *shot.contact_point;
    if (auto entry = flight_entry_point(world, shot)) return *entry;
    return shot.tip;
}

bool NightFeedback::observe(const World& world, const ArtGeometry& art,
                            const std::optional<TongueView>& before,
                            const std::optional<TongueView>& after, int transfers_before,
                            Verb held_before, double dt) {
    if (!before) return false;
    // When the flight has ended, its last state before the step stands in for it.
    const TongueView& shot = after ? *after : *before;
    const bool ended = !after;
    const Vec2 point = contact_point(world, shot);
    bool contact = false;
    if (!before->feedback_only) {
        if (before->campaign_locked) {
            // A locked flight touches when its time crosses 0.12. From 0.11 with a step of 0.016
            // it reaches 0.126 and touches; the next step starts past 0.12, so it cannot touch
            // twice.
            const double now = after ? after->elapsed : before->elapsed + dt;
            contact = before->elapsed < 0.12 && now >= 0.12;
        } else {
            // Other flights touch on the step in which they turn back, or end while still going
            // out.
            contact = !before->returning && (ended || after->returning);
        }
    }
    const Actor* target = shot.id.empty() ? nullptr : world.entity(shot.id);
    if (contact) {
        contact_at = point;
        const bool wall = shot.visual_contact == "blocked" || shot.visual_contact == "reach";
        if (!shot.error.empty() || wall) fail(shot.error);
        // A wall hit takes precedence over the error, so one touch never adds both marks. Its mark
        // sits at the tip, not at the contact point.
        if (wall) add(shot.tip, 0.46, shot.visual_contact);
        else if (!shot.error.empty()) add(point, 0.4, "rejected");
        if (target || shot.token_serial != 0) add(point, 0.24, "ring", shot.error.empty());
    }
    // A finished token flight that filled an empty hand counts as complete even if the transfer
    // count did not rise.
    const bool picked = before->token_serial != 0 && held_before == Verb::none &&
                        world.held != Verb::none && ended;
    if (world.transfers <= transfers_before && !picked) {
        if (ended && before->campaign_locked && !before->error.empty())
            add(point, 0.4, "rejected");
        return false;
    }
    receipt_actor = shot.token_serial != 0 && shot.id.empty() ? "" : shot.id;
    receipt_giving = before->giving;
    // After giving, the verb is taken from before the step; after taking, it is the one now held.
    receipt_verb = before->giving ? held_before : world.held;
    receipt_left = RECEIPT_TIME;
    Vec2 at = shot.tip;
    if (target) at = art.body_rect(*target).center();
    add(at, 0.38, "success");
    return true;
}

Rect NightFeedback::pop_rect(const Rect& at, const std::string& actor_id, Verb verb) const {
    // The pop fills the first 0.38 of the receipt's 1.15, so it ends when 0.77 is left. Halfway,
    // at 0.96, the sine is 1 and the badge grows by 3.5; at both ends the growth is 0.
    if (receipt_left <= RECEIPT_TIME - POP_TIME) return at;
    // The badge that pops is the receiver's: the actor after giving, the player after taking.
    const std::string receiver = receipt_giving ? receipt_actor : "player";
    if (actor_id != receiver || verb != receipt_verb) return at;
    const double p = clamp01((RECEIPT_TIME - receipt_left) / POP_TIME);
    return grow(at, 3.5 * std::sin(PI * p));
}

}  // namespace yw::present
