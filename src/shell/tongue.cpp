/*
 * Decides what the tongue aims at and runs the one flight that can be out at a time. update_hover
 * turns the pointer or the target cursor into an actor id or a token index, shoot turns that into
 * an aimed, free or rejected flight, and advance moves the flight once per call. An aimed flight
 * has its target from launch and tests it again at full extension, while a free one finds its
 * target by sweeping the tip through the world. Both touch the world only once the tongue is back
 * at the mouth, when the landing methods ask the rules again and report the outcome on the status
 * line.
 */
#include "shell/tongue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/rect_rules.h"
#include "shell/game.h"

namespace yw {

namespace {

constexpr double TOKEN_HOVER_PX = 26.0;
constexpr double TOKEN_FLIGHT_BOX = 16.0;
constexpr double TOKEN_SHOT_BOX = 28.0;
constexpr double SHORT_OF_BODY = 8.0;
constexpr std::string_view MSG_SLOT_FULL = "暂存槽已有动作：先赋予另一个物体";
constexpr std::string_view MSG_TOKEN_GONE = "这个动作已经不在这里了";
constexpr std::string_view MSG_NOTHING_IN_REACH = "舌头够得着的地方没有可用的目标";

// The clamp lets callers pass times outside the flight: anything below 0 gives 0 and above 1 gives
// 1. In between the curve is flat at both ends, so 0.25 gives 0.1875 - 0.03125 = 0.15625.
double smooth(double a) {
    a = std::clamp(a, 0.0, 1.0);
    return 3.0 * a * a - 2.0 * a * a * a;
}

double distance_sq(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

// Zero when the point is inside the rectangle. A point 3 to the left of it and 4 above it gives 9
// + 16 = 25.
double distance_sq_to_rect(Vec2 p, const Rect& r) {
    const double dx = std::max({r.x - p.x, 0.0, p.x - r.right()});
    const double dy = std::max({r.y - p.y, 0.0, p.y - r.bottom()});
    return dx * dx + dy * dy;
}

Rect united(const Rect& a, const Rect& b) {
    const double x = std::min(a.x, b.x);
    const double y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

Rect box_around(Vec2 c, double side) { return {c.x - side / 2.0, c.y - side / 2.0, side, side}; }

// Tiles with hp 0 and thin tiles do not stop the tongue.
bool solid(const Tile& t) { return t.hp != 0 && !t.thin; }

// Replaces the first %s only; a pattern without one comes back unchanged.
std::string fill(std::string_view pattern, std::string_view value) {
    std::string out(pattern);
    if (const auto at = out.find("%s"); at != std::string::npos) out.replace(at, 2, value);
    return out;
}

}  // namespace

double tongue_extension(double t) {
    // Halfway out at 0.06 s and halfway back at 0.20 s both give 0.5 (1 - 0.08 / 0.16). Past 0.28
    // s the value goes negative and smooth holds it at 0.
    const double a = t < TONGUE_OUT_TIME ? t / TONGUE_OUT_TIME
                                         : 1.0 - (t - TONGUE_OUT_TIME) / TONGUE_BACK_TIME;
    return smooth(a);
}

World& Tongue::world() const { return *game_.world; }

Vec2 Tongue::mouth() const { return game_.presenter->frog_visual(game_).mouth; }

void Tongue::face_toward(double dx) { game_.presenter->face(game_, dx); }

bool Tongue::usable(const Actor& actor) const {
    const World& w = world();
    return w.held == Verb::none ? w.take_error(actor.id).empty() : w.give_error(actor.id).empty();
}

// The hover stays empty even when the cursor is engaged again here; the next update_hover copies
// the cursor's target into it.
void Tongue::reset() {
    flight_.reset();
    clear_target();
    token_choice_ = 0;
    // A player aiming with the keys keeps doing so on the next level; the cursor starts over.
    if (cursor_.active()) cursor_.engage(world(), {});
}

void Tongue::clear_target() {
    hover_id_.clear();
    hover_token_ = -1;
}

void Tongue::pointer_moved() {
    cursor_.release();
    token_choice_ = 0;
    update_hover();
}

Vec2 Tongue::aim_point() const {
    if (!cursor_.active()) return game_.camera.pointer;
    if (const std::optional<Vec2> at = cursor_.aim_point(world())) return *at;
    // Nothing named: straight ahead, level with the mouth.
    const double facing = game_.presenter->facing(game_) < 0.0 ? -1.0 : 1.0;
    return mouth() + Vec2{facing * REACH, 0.0};
}

// Called only while the cursor is inactive, since update_hover would otherwise answer with the
// cursor's own target. The token index becomes a serial because the cursor has to recognise the
// token later, when its index may differ.
CursorTarget Tongue::pointer_target() {
    update_hover();
    if (hover_token_ >= 0) return {"", world().tokens[static_cast<std::size_t>(hover_token_)].serial};
    return {hover_id_, 0};
}

void Tongue::step_cursor(int delta) {
    if (game_.screen() != ScreenId::play) return;
    if (!cursor_.active()) {
        cursor_.engage(world(), pointer_target());
    } else {
        cursor_.step(world(), delta);
    }
    // The hover is a copy of the cursor's target, so it has to be renewed after the cursor moves.
    update_hover();
    if (cursor_.target().empty()) game_.status.notify(MSG_NOTHING_IN_REACH);
}

void Tongue::fire_at_cursor() {
    if (game_.screen() != ScreenId::play) return;
    if (!cursor_.active()) cursor_.engage(world(), pointer_target());
    shoot();
}

void Tongue::fire() {
    // A click or a tap means the point under it, whatever the cursor named before.
    if (game_.screen() == ScreenId::play) cursor_.release();
    shoot();
}

Rect Tongue::action_badge(const Actor& actor, int index) const {
    const Rect b = game_.presenter->body_rect(game_, actor);
    const double z = game_.camera.zoom;
    const double n = static_cast<double>(actor.verbs.size());
    // Slots are 36 apart and 32 wide, centred on the body as a row. With two verbs and zoom 1 they
    // run from -34 to -2 and from 2 to 34 around the centre. Dividing by zoom keeps the icons the
    // same size on screen.
    const double left = b.center().x - n * 18.0 / z + (index * 36.0 + 2.0) / z;
    return {left, b.y - 38.0 / z, 32.0 / z, 32.0 / z};
}

void Tongue::update_hover() {
    // Cleared before anything else so that each early return below leaves either a fresh target or
    // none.
    clear_target();
    if (cursor_.active()) {
        cursor_.refresh(world());
        hover_id_ = cursor_.hover_id();
        hover_token_ = cursor_.hover_token(world());
        return;
    }
    const Camera& camera = game_.camera;
    if (!camera.pointer_in_view()) return;
    const World& w = world();
    const Vec2 pointer = camera.pointer;
    const double z = camera.zoom;

    if (w.held == Verb::none) {
        std::vector<std::pair<double, int>> near;
        for (std::size_t i = 0; i < w.tokens.size(); ++i) {
            const double d = (w.tokens[i].pos - pointer).length();
            if (d < TOKEN_HOVER_PX / z) near.emplace_back(d, static_cast<int>(i));
        }
        if (!near.empty()) {
            std::stable_sort(near.begin(), near.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            std::vector<int> candidates;
            for (const auto& [d, i] : near) {
                if (w.token_error(i).empty()) candidates.push_back(i);
            }
            // When none of the tokens nearby may be taken, they are kept as candidates anyway, so
            // that a shot at one is refused with its reason instead of flying off as a free shot.
            if (candidates.empty()) {
                for (const auto& [d, i] : near) candidates.push_back(i);
            }
            // token_choice_ only counts up between resets, so it is wrapped here: choice 4 among 3
            // candidates means index 1. Choice 0 is the nearest token. Returning from here puts
            // tokens ahead of badges and bodies.
            hover_token_ = candidates[static_cast<std::size_t>(token_choice_) % candidates.size()];
            return;
        }
    }

    // Badges first: clicking an icon means its object even where bodies overlap.
    const Actor* fallback = nullptr;
    const Actor* best = nullptr;
    double best_d = std::numeric_limits<double>::infinity();
    // Actors are walked from last to first, and the strict comparison below lets the later one win
    // a tie. A usable actor's badge beats an unusable one's; among usable ones the badge whose
    // centre is nearest wins.
    for (auto it = w.actors.rbegin(); it != w.actors.rend(); ++it) {
        const Actor& a = *it;
        if (!a.alive) continue;
        for (int i = 0; i < static_cast<int>(a.verbs.size()); ++i) {
            const Rect badge = action_badge(a, i);
            if (!point_inside(badge, pointer)) continue;
            if (!fallback) fallback = &a;
            if (!usable(a)) continue;
            const double d = distance_sq(badge.center(), pointer);
            if (d < best_d) {
                best_d = d;
                best = &a;
            }
        }
    }
    if (best || fallback) {
        hover_id_ = (best ? best : fallback)->id;
        return;
    }

    // Bodies: the physical rectangle, then the drawn body, then a forgiving margin.
    for (int tier = 0; tier < 2; ++tier) {
        for (auto it = w.actors.rbegin(); it != w.actors.rend(); ++it) {
            const Actor& a = *it;
            if (!a.alive) continue;
            const Rect area = tier == 0 ? rect(a) : game_.presenter->body_rect(game_, a);
            if (!point_inside(area, pointer)) continue;
            // The first body hit is remembered even if it is unusable, so the shot can say why it
            // is refused; a usable one found later in the same tier replaces it.
            if (hover_id_.empty()) hover_id_ = a.id;
            if (usable(a)) {
                hover_id_ = a.id;
                return;
            }
        }
        // A hit on a physical rectangle ends the search even if that body is unusable, so the
        // drawn outline of another body cannot override it.
        if (!hover_id_.empty()) return;
    }
    const double margin = (game_.is_mobile() ? 12.0 : 6.0) / z;
    double best_score = std::numeric_limits<double>::infinity();
    for (auto it = w.actors.rbegin(); it != w.actors.rend(); ++it) {
        const Actor& a = *it;
        if (!a.alive) continue;
        const Rect u = united(rect(a), game_.presenter->body_rect(game_, a));
        if (!point_inside(grow(u, margin), pointer)) continue;
        // The penalty puts usable bodies ahead of unusable ones within the margin: a usable body 5
        // away scores 25, an unusable one 1 away scores 1,000,001.
        const double score = distance_sq_to_rect(pointer, u) + (usable(a) ? 0.0 : 1'000'000.0);
        if (score < best_score) {
            best_score = score;
            hover_id_ = a.id;
        }
    }
}

void Tongue::cycle_selection() {
    if (hover_token_ >= 0) token_choice_ += 1;
    update_hover();
}

Vec2 Tongue::rejected_transfer_point(Vec2 end, const Actor* target) const {
    const Vec2 origin = mouth();
    Vec2 seg = end - origin;
    double length = seg.length();
    // Both the segment and its length are shortened, because the stopping distance below is worked
    // out as a share of that length.
    if (length > REACH) {
        seg = seg * (REACH / length);
        length = REACH;
    }
    const Vec2 far = origin + seg;
    double fraction = 1.0;
    for (const Tile& t : world().terrain) {
        if (!solid(t)) continue;
        // Tiles are grown by the tongue's radius so that its edge, not its centre line, stops at
        // the wall. A negative fraction means the line misses the tile.
        const double f = World::line_rect_fraction(origin, far, grow(t.rect, TONGUE_RADIUS));
        if (f >= 0.0 && f < fraction) fraction = f;
    }
    if (target) {
        const double f = World::line_rect_fraction(origin, far, rect(*target));
        if (f >= 0.0) {
            // The gap is converted into a fraction of the segment. On a segment of 40 units, a
            // body met at 0.5 gives 0.5 - 8 / 40 = 0.3, so the tip stops 12 units out instead of
            // 20. The lower bounds cover a body closer than 8 units and a segment of almost no
            // length.
            fraction = std::min(fraction, std::max(0.0, f - SHORT_OF_BODY / std::max(1.0, length)));
        }
    }
    return origin + seg * fraction;
}

void Tongue::start_shot(FlightKind kind, bool giving, Verb verb,
                        std::string_view error, const Actor* target, Vec2 pointer) {
    const World& w = world();
    const Vec2 from = center(w.player);
    Vec2 direction = pointer - from;
    const double length = direction.length();
    // A pointer exactly on the frog's centre gives no direction, so the way the frog faces is
    // used.
    direction = length > 0.0 ? direction / length : Vec2{game_.presenter->facing(game_), 0.0};
    face_toward(direction.x);

    TransferFlight f;
    f.kind = kind;
    f.giving = giving;
    f.verb = verb;
    f.error = std::string(error);
    f.before = w.transfers;
    f.feedback_only = kind == FlightKind::rejected;
    // Turning moves the mouth to the other side of the head: aim from where it is now.
    f.tip = mouth();
    // With the pointer practically on the mouth the direction found from the body's centre is
    // kept, as dividing by such a short length would give a meaningless one.
    if (const Vec2 d = pointer - f.tip; d.length() > 0.01) direction = d / d.length();
    f.direction = direction;
    if (f.feedback_only) f.endpoint = rejected_transfer_point(pointer, target);
    flight_ = f;
    // This ends the message on show, so a caller with something to say must notify afterwards, as
    // shoot does for a refusal.
    game_.status.toast_left = 0.0;
}

void Tongue::shoot() {
    if (game_.screen() != ScreenId::play) return;
    // A tongue that is out blocks another shot, unless it carries a refusal and its 0.12 s outward
    // time has passed. The player can then fire again without waiting for it to come back.
    if (flight_) {
        if (flight_->error.empty() || flight_->elapsed < TONGUE_OUT_TIME) return;
        flight_.reset();
    }
    World& w = world();
    game_.sound->play("tongue_out");
    // The holding slot decides, not the button: a verb held is given, else one is taken.
    const bool giving = w.held != Verb::none;
    // Refreshed at the moment of firing, because the world may have moved since the last update
    // and hover_token_ is used as an index into the token list just below.
    update_hover();
    game_.presenter->begin_transfer(game_);
    const Vec2 aim = aim_point();

    const Token* token =
        hover_token_ >= 0 ? &w.tokens[static_cast<std::size_t>(hover_token_)] : nullptr;
    const Actor* actor = token || hover_id_.empty() ? nullptr : w.entity(hover_id_);

    std::string refusal;
    if (token) {
        refusal = w.token_error(hover_token_);
    } else if (actor) {
        refusal = giving ? w.give_error(actor->id) : w.take_error(actor->id);
    }
    if (!refusal.empty()) {
        start_shot(FlightKind::rejected, giving, w.held, refusal, actor, aim);
        // The tongue stopping short does not say why; the status line does.
        game_.status.notify(refusal);
        game_.presenter->transfer_failed(game_);
        return;
    }
    // With nothing named the shot still flies, and whatever it meets on the way becomes its
    // target.
    if (!token && !actor) {
        start_shot(FlightKind::free_shot, giving, w.held, "", nullptr, aim);
        return;
    }

    face_toward(aim.x - center(w.player).x);
    TransferFlight f;
    f.kind = FlightKind::aimed;
    f.campaign_locked = true;
    f.giving = giving;
    f.id = actor ? actor->id : "";
    if (token) f.token_serial = token->serial;
    // A token gives its own verb, a give uses the held one, and a take uses the first in the
    // actor's list.
    f.verb = token ? token->verb : (giving ? w.held : actor->verbs.front());
    f.before = w.transfers;
    f.tip = mouth();
    f.contact_point = f.tip;
    flight_ = f;
    game_.status.toast_left = 0.0;
}

// The distance test refuses a point within 1 unit of the mouth, where the shot would have no clear
// direction.
bool Tongue::fire_at_pond(Vec2 point) {
    if (flight_) return false;
    if ((point - mouth()).length() <= 1.0) return false;
    game_.sound->play("tongue_out");
    start_shot(FlightKind::pond, false, Verb::none, "", nullptr, point);
    game_.presenter->begin_transfer(game_);
    return true;
}

void Tongue::note_landing(const TransferFlight& f) {
    if (f.id.empty()) return;
    game_.presenter->transfer_landed(game_, f.id, f.giving, f.verb);
}

// The world keeps running during the flight, so the slot and the token are checked again here: the
// slot may have been filled or the token removed since launch.
void Tongue::finish_token_pickup(std::uint64_t serial, std::string_view refusal) {
    StatusLine& status = game_.status;
    if (!refusal.empty()) {
        status.notify(refusal);
        return;
    }
    World& w = world();
    if (w.held != Verb::none) {
        status.notify(MSG_SLOT_FULL);
        return;
    }
    const int index = w.find_token(serial);
    if (index < 0) {
        status.notify(MSG_TOKEN_GONE);
        return;
    }
    w.collect_token(index);
    game_.play_transfer_audio_now();
    // The name is read from the holding slot, so this has to come after collect_token has put the
    // verb there.
    status.notify(fill("已取回「%s」", verb_display_name(w.held)), CONFIRM_TOAST_TIME);
}

// An error here is the one recorded at full extension. Without one the action can still be refused
// by contact_action, which is asked only now that the tongue is back.
void Tongue::land_aimed(const TransferFlight& f) {
    if (!f.error.empty()) {
        game_.status.notify(f.error);
        game_.presenter->transfer_failed(game_);
        return;
    }
    if (f.token_serial != 0) {
        finish_token_pickup(f.token_serial, "");
        return;
    }
    World& w = world();
    const int before = w.transfers;
    const std::string refusal = w.contact_action(f.id, f.giving, f.verb);
    if (!refusal.empty()) {
        game_.status.notify(refusal);
        game_.presenter->transfer_failed(game_);
        return;
    }
    game_.play_transfer_audio_now();
    // An accepted action counts as a landing for the presentation only if it raised the transfer
    // count.
    if (w.transfers > before) note_landing(f);
}

void Tongue::land_free(const TransferFlight& f) {
    if (f.token_serial != 0) {
        finish_token_pickup(f.token_serial, f.error);
        return;
    }
    // No id and no token means the shot met only terrain or nothing, and it ends without a
    // message.
    if (f.id.empty()) return;
    World& w = world();
    std::string refusal = f.error;
    const int before = w.transfers;
    // A refusal recorded at contact stands; the world is asked to act only if there was none.
    if (refusal.empty()) {
        refusal = w.contact_action(f.id, f.giving, f.verb);
    }
    if (!refusal.empty()) {
        game_.status.notify(refusal);
        return;
    }
    game_.play_transfer_audio_now();
    if (w.transfers > before) note_landing(f);
    game_.status.notify(fill(f.giving ? "已赋予「%s」" : "已吸取「%s」",
                             verb_display_name(f.verb)),
                        CONFIRM_TOAST_TIME);
}

void Tongue::advance_free(TransferFlight& f, double dt) {
    const World& w = world();
    const Vec2 m = mouth();
    if (f.returning) {
        const Vec2 to_mouth = m - f.tip;
        const double gap = to_mouth.length();
        const double travel = REACH / TONGUE_BACK_TIME * dt;
        // The tip heads for where the mouth is now, not where it was at launch, covering a full
        // reach in 0.16 s. It snaps to the mouth when the rest of the way fits in this step, so it
        // cannot overshoot and swing back.
        f.tip = gap <= travel ? m : f.tip + to_mouth * (travel / gap);
        if ((m - f.tip).length() > 0.01) return;
        // f refers to the contents of flight_, so it has to be copied before the reset destroys
        // them. Resetting first also means no flight is out while the landing runs.
        const TransferFlight landed = f;
        flight_.reset();
        if (landed.kind == FlightKind::free_shot) land_free(landed);
        return;
    }

    // The pond's shot meets only terrain; a free shot also meets bodies and, on a take, tokens.
    const bool bodies = f.kind == FlightKind::free_shot;
    // Speed is one reach per 0.12 s, and the step is cut to what is left of the reach, so a long
    // frame cannot carry the tip too far.
    const double step = std::min(REACH - f.distance, REACH / TONGUE_OUT_TIME * dt);
    const Vec2 from = f.tip;
    const Vec2 to = from + f.direction * step;
    // Fractions are measured along this frame's step. 1.0 is its end, which is also where the tip
    // goes if nothing is met.
    double nearest = 1.0;
    bool hit = false;
    bool blocked = false;
    const Actor* hit_actor = nullptr;
    const Token* hit_token = nullptr;
    for (const Tile& t : w.terrain) {
        if (!solid(t)) continue;
        const double frac = World::line_rect_fraction(from, to, grow(t.rect, TONGUE_RADIUS));
        // Terrain is swept first and accepts a fraction of exactly 1.0, so a wall touched at the
        // very end of the step still stops the tongue.
        if (frac >= 0.0 && frac <= nearest) {
            nearest = frac;
            hit = blocked = true;
            hit_actor = nullptr;
            hit_token = nullptr;
        }
    }
    // A body or token is met when strictly nearer, or as near while nothing else was met: so
    // terrain wins a tie, and so does an earlier body over a later one and over a token.
    const auto meet = [&](const Rect& area, const Actor* actor, const Token* token) {
        const double frac = World::line_rect_fraction(from, to, grow(area, TONGUE_RADIUS));
        if (frac < 0.0 || frac > nearest || (frac == nearest && hit)) return;
        nearest = frac;
        hit = true;
        blocked = false;
        hit_actor = actor;
        hit_token = token;
    };
    for (const Actor& a : w.actors) {
        if (bodies && a.alive) meet(rect(a), &a, nullptr);
    }
    if (bodies && !f.giving) {
        // Tokens are met through a box 28 units wide around their position, wider than the 16 used
        // for the contact point of an aimed shot.
        for (const Token& t : w.tokens) meet(box_around(t.pos, TOKEN_SHOT_BOX), nullptr, &t);
    }
    f.tip = from + (to - from) * nearest;
    f.distance += step * nearest;

    // The play tongue also turns when the frog has walked a whole reach away from its tip.
    const bool stretched = bodies && (m - f.tip).length() >= REACH;
    // The 0.01 tolerance absorbs rounding in the summed distance, which might otherwise stay just
    // below the reach and keep the tongue from turning back.
    if (!hit && f.distance < REACH - 0.01 && !stretched) return;
    f.returning = true;
    f.id = hit_actor ? hit_actor->id : "";
    f.visual_contact = (hit_actor || hit_token) ? "target" : (blocked ? "blocked" : "reach");
    if (hit_token) {
        f.token_serial = hit_token->serial;
        f.verb = hit_token->verb;
        f.error = w.held != Verb::none ? std::string(MSG_SLOT_FULL) : "";
    } else if (hit_actor) {
        // The refusal is settled at contact but only reported by land_free when the tongue is
        // back. On a take the verb is also fixed here, from the first in the body's list.
        f.error = f.giving ? w.give_error(f.id, false) : w.take_error(f.id, false);
        if (!f.giving && !hit_actor->verbs.empty()) {
            f.verb = hit_actor->verbs.front();
        }
    }
}

void Tongue::advance_aimed(TransferFlight& f, double dt) {
    const World& w = world();
    f.elapsed += dt;
    const bool for_token = f.token_serial != 0;
    // The target is looked up by id or serial on each call, since it may move, die or disappear
    // while the tongue is out. A dead actor is treated like a missing one.
    const Actor* target = for_token ? nullptr : w.entity(f.id);
    if (target && !target->alive) target = nullptr;
    const int tindex = for_token ? w.find_token(f.token_serial) : -1;
    std::optional<Rect> target_rect;
    if (target) target_rect = rect(*target);
    if (for_token && tindex >= 0) {
        target_rect = box_around(w.tokens[static_cast<std::size_t>(tindex)].pos, TOKEN_FLIGHT_BOX);
    }
    // Until full extension the contact point follows the target frame by frame. The first update
    // at or after 0.12 s fixes both the point and the refusal, and the way back uses those.
    if (!f.contact_checked) {
        const Vec2 from = center(w.player);
        Vec2 contact = f.tip;
        if (target_rect) {
            const double frac = World::line_rect_fraction(from, target_rect->center(), *target_rect);
            // The contact is where the line from the frog's centre to the target's centre enters
            // the target's rectangle. A negative fraction is raised to 0, which puts it at the
            // frog's centre.
            contact = from + (target_rect->center() - from) * std::max(0.0, frac);
        }
        const std::string test = for_token ? w.token_error(tindex) : w.reach_error(target);
        f.contact_point = test.empty() ? contact : rejected_transfer_point(contact, target);
        if (f.elapsed >= TONGUE_OUT_TIME) {
            f.contact_checked = true;
            f.error = test;
        }
    }
    const Vec2 m = mouth();
    // The tip is placed anew between the current mouth and the contact point rather than moved
    // along, so the tongue stays attached to a walking frog.
    f.tip = m + (*f.contact_point - m) * tongue_extension(f.elapsed);
    if (f.elapsed >= TONGUE_TIME) {
        const TransferFlight landed = f;
        flight_.reset();
        land_aimed(landed);
    }
}

void Tongue::advance(double dt) {
    if (!flight_) return;
    World& w = world();
    // Taken before the flight moves, because landing can empty flight_ and change both the
    // transfer count and the held verb; observe_transfer needs the earlier values to compare.
    const std::optional<TransferFlight> before = flight_;
    const int transfers_before = w.transfers;
    const Verb held_before = w.held;

    TransferFlight& f = *flight_;
    // A rejected flight plays out in any play state, as it never acts on the world. The other
    // kinds are dropped without landing once the world is no longer playing.
    if (f.kind == FlightKind::rejected) {
        f.elapsed += dt;
        f.tip = mouth() + (f.endpoint - mouth()) * tongue_extension(f.elapsed);
        if (f.elapsed >= TONGUE_TIME) flight_.reset();
    } else if (w.state != PlayState::playing) {
        flight_.reset();
    } else if (f.kind == FlightKind::aimed) {
        advance_aimed(f, dt);
    } else {
        f.elapsed += dt;
        advance_free(f, dt);
    }

    // Bodies change shape in the same frame as their verbs.
    if (w.transfers > transfers_before) game_.presenter->refresh_poses(game_);
    game_.presenter->observe_transfer(game_, before, transfers_before, held_before, dt);
}

}  // namespace yw
