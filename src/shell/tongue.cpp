// The tongue: which object or token a click means, and the three flights a click can start.
// The world's rules decide what is allowed; this file decides when they are asked and what the
// tongue does in the meantime. The world keeps running while the tongue flies.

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

double smooth(double a) {
    a = std::clamp(a, 0.0, 1.0);
    return 3.0 * a * a - 2.0 * a * a * a;
}

double extension(double t) {
    const double a = t < TONGUE_OUT_TIME ? t / TONGUE_OUT_TIME
                                         : 1.0 - (t - TONGUE_OUT_TIME) / TONGUE_BACK_TIME;
    return smooth(a);
}

double distance_sq(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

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

bool solid(const Tile& t) { return t.hp != 0 && !t.thin; }

int token_index(const World& w, const Token& token) {
    for (std::size_t i = 0; i < w.tokens.size(); ++i) {
        if (w.tokens[i].serial == token.serial) return static_cast<int>(i);
    }
    return -1;
}

std::string fill(std::string_view pattern, std::string_view value) {
    std::string out(pattern);
    if (const auto at = out.find("%s"); at != std::string::npos) out.replace(at, 2, value);
    return out;
}

}  // namespace

Vec2 Game::mouth() const { return presenter->frog_visual(*this).mouth; }

bool Game::usable(const Actor& actor) const {
    return world->held == Verb::none ? world->take_error(actor.id).empty()
                                     : world->give_error(actor.id).empty();
}

Rect Game::action_badge(const Actor& actor, int index) const {
    const Rect b = presenter->body_rect(*this, actor);
    const double z = camera_zoom;
    const double n = static_cast<double>(actor.verbs.size());
    const double left = b.center().x - n * 18.0 / z + (index * 36.0 + 2.0) / z;
    return {left, b.y - 38.0 / z, 32.0 / z, 32.0 / z};
}

void Game::update_hover() {
    hover_id.clear();
    hover_token = -1;
    if (!point_inside(play_view_rect(), pointer_screen)) return;
    const double z = camera_zoom;

    if (world->held == Verb::none) {
        std::vector<std::pair<double, int>> near;
        for (std::size_t i = 0; i < world->tokens.size(); ++i) {
            const double d = (world->tokens[i].pos - pointer).length();
            if (d < TOKEN_HOVER_PX / z) near.emplace_back(d, static_cast<int>(i));
        }
        if (!near.empty()) {
            std::stable_sort(near.begin(), near.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            std::vector<int> candidates;
            for (const auto& [d, i] : near) {
                if (world->token_error(i).empty()) candidates.push_back(i);
            }
            if (candidates.empty()) {
                for (const auto& [d, i] : near) candidates.push_back(i);
            }
            hover_token = candidates[static_cast<std::size_t>(token_choice) % candidates.size()];
            return;
        }
    }

    // Badges first: clicking an icon means its object even where bodies overlap.
    const Actor* fallback = nullptr;
    const Actor* best = nullptr;
    double best_d = std::numeric_limits<double>::infinity();
    for (auto it = world->actors.rbegin(); it != world->actors.rend(); ++it) {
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
        hover_id = (best ? best : fallback)->id;
        return;
    }

    // Bodies: the physical rectangle, then the drawn body, then a forgiving margin.
    for (int tier = 0; tier < 2; ++tier) {
        for (auto it = world->actors.rbegin(); it != world->actors.rend(); ++it) {
            const Actor& a = *it;
            if (!a.alive) continue;
            const Rect area = tier == 0 ? rect(a) : presenter->body_rect(*this, a);
            if (!point_inside(area, pointer)) continue;
            if (hover_id.empty()) hover_id = a.id;
            if (usable(a)) {
                hover_id = a.id;
                return;
            }
        }
        if (!hover_id.empty()) return;
    }
    const double margin = (is_mobile() ? 12.0 : 6.0) / z;
    double best_score = std::numeric_limits<double>::infinity();
    for (auto it = world->actors.rbegin(); it != world->actors.rend(); ++it) {
        const Actor& a = *it;
        if (!a.alive) continue;
        const Rect u = united(rect(a), presenter->body_rect(*this, a));
        if (!point_inside(grow(u, margin), pointer)) continue;
        const double score = distance_sq_to_rect(pointer, u) + (usable(a) ? 0.0 : 1'000'000.0);
        if (score < best_score) {
            best_score = score;
            hover_id = a.id;
        }
    }
}

void Game::cycle_selection() {
    if (hover_token >= 0) token_choice += 1;
    update_hover();
}

Vec2 Game::rejected_transfer_point(Vec2 end, const Actor* target) const {
    const Vec2 origin = mouth();
    Vec2 seg = end - origin;
    double length = seg.length();
    if (length > REACH) {
        seg = seg * (REACH / length);
        length = REACH;
    }
    const Vec2 far = origin + seg;
    double fraction = 1.0;
    for (const Tile& t : world->terrain) {
        if (!solid(t)) continue;
        const double f = World::line_rect_fraction(origin, far, grow(t.rect, TONGUE_RADIUS));
        if (f >= 0.0 && f < fraction) fraction = f;
    }
    if (target) {
        const double f = World::line_rect_fraction(origin, far, rect(*target));
        if (f >= 0.0) {
            fraction = std::min(fraction, std::max(0.0, f - SHORT_OF_BODY / std::max(1.0, length)));
        }
    }
    return origin + seg * fraction;
}

void Game::start_shot(TransferCommand command, Verb verb, std::string_view error,
                      bool feedback_only, const Actor* target) {
    const Vec2 from = center(world->player);
    Vec2 direction = pointer - from;
    const double length = direction.length();
    direction = length > 0.0 ? direction / length : Vec2{visual_facing, 0.0};
    if (direction.x != 0.0) visual_facing = direction.x > 0.0 ? 1.0 : -1.0;

    TransferFlight f;
    f.kind = feedback_only ? FlightKind::rejected : FlightKind::free_shot;
    f.command = command;
    f.verb = verb;
    f.error = std::string(error);
    f.before = world->transfers;
    f.feedback_only = feedback_only;
    f.tip = mouth();
    if (const Vec2 d = pointer - f.tip; d.length() > 0.01) direction = d / d.length();
    f.direction = direction;
    if (feedback_only) f.endpoint = rejected_transfer_point(pointer, target);
    transfer_flight = f;
    toast_left = 0.0;
}

void Game::execute_transfer(TransferCommand /*ignored*/) {
    if (screen_ != ScreenId::play) return;
    if (transfer_flight) {
        if (transfer_flight->error.empty() || transfer_flight->elapsed < TONGUE_OUT_TIME) return;
        transfer_flight.reset();
    }
    sound->play("tongue_out");
    const TransferCommand command =
        world->held != Verb::none ? TransferCommand::give : TransferCommand::take;
    update_hover();
    presenter->begin_transfer(*this);

    const Token* token =
        hover_token >= 0 ? &world->tokens[static_cast<std::size_t>(hover_token)] : nullptr;
    const Actor* actor = token || hover_id.empty() ? nullptr : world->entity(hover_id);

    std::string refusal;
    if (token) {
        refusal = world->token_error(hover_token);
    } else if (actor) {
        refusal = command == TransferCommand::take ? world->take_error(actor->id)
                                                   : world->give_error(actor->id);
    }
    if (!refusal.empty()) {
        start_shot(command, world->held, refusal, true, actor);
        presenter->transfer_failed(*this);
        return;
    }
    if (!token && !actor) {
        start_shot(command, world->held, "", false, nullptr);
        return;
    }

    const double dx = pointer.x - center(world->player).x;
    if (dx != 0.0) visual_facing = dx > 0.0 ? 1.0 : -1.0;
    TransferFlight f;
    f.kind = FlightKind::aimed;
    f.campaign_locked = true;
    f.command = command;
    f.id = actor ? actor->id : "";
    if (token) f.token = *token;
    f.verb = token ? token->verb
                   : (command == TransferCommand::give ? world->held : actor->verbs.front());
    f.before = world->transfers;
    f.tip = mouth();
    f.contact_point = f.tip;
    transfer_flight = f;
    toast_left = 0.0;
}

void Game::set_growth(const TransferFlight& f) {
    if (f.id.empty()) return;
    ActorGrowth& g = growth[f.id];
    if (f.command == TransferCommand::give) {
        g.gain_verb = f.verb;
        g.gain_left = GAIN_TIME;
    } else {
        g.removed_verb = f.verb;
        g.remove_left = REMOVE_TIME;
    }
    presenter->transfer_landed(*this, f.id, f.command == TransferCommand::give, f.verb);
}

void Game::finish_token_pickup(const Token& token, std::string_view refusal) {
    if (!refusal.empty()) {
        notify(refusal);
        return;
    }
    if (world->held != Verb::none) {
        notify(MSG_SLOT_FULL);
        return;
    }
    const int index = token_index(*world, token);
    if (index < 0) {
        notify(MSG_TOKEN_GONE);
        return;
    }
    const Token found = world->tokens[static_cast<std::size_t>(index)];
    world->held = found.verb;
    world->tokens.erase(world->tokens.begin() + index);
    world->emit("take", found.pos, found.verb);
    play_transfer_audio_now();
    notify(fill("已取回「%s」", verb_display_name(found.verb)), CONFIRM_TOAST_TIME);
}

void Game::land_aimed(const TransferFlight& f) {
    if (!f.error.empty()) {
        notify(f.error);
        presenter->transfer_failed(*this);
        return;
    }
    if (f.token) {
        finish_token_pickup(*f.token, "");
        return;
    }
    const int before = world->transfers;
    const std::string refusal =
        world->contact_action(f.id, f.command == TransferCommand::give, f.verb);
    if (!refusal.empty()) {
        notify(refusal);
        presenter->transfer_failed(*this);
        return;
    }
    play_transfer_audio_now();
    if (world->transfers > before) set_growth(f);
}

void Game::land_free(const TransferFlight& f) {
    if (f.token) {
        finish_token_pickup(*f.token, f.error);
        return;
    }
    if (f.id.empty()) return;
    std::string refusal = f.error;
    const int before = world->transfers;
    if (refusal.empty()) {
        refusal = world->contact_action(f.id, f.command == TransferCommand::give, f.verb);
    }
    if (!refusal.empty()) {
        notify(refusal);
        return;
    }
    play_transfer_audio_now();
    if (world->transfers > before) set_growth(f);
    notify(fill(f.command == TransferCommand::give ? "已赋予「%s」" : "已吸取「%s」",
                verb_display_name(f.verb)),
           CONFIRM_TOAST_TIME);
}

void Game::advance_free(TransferFlight& f, double dt) {
    const Vec2 m = mouth();
    if (f.returning) {
        const Vec2 to_mouth = m - f.tip;
        const double gap = to_mouth.length();
        const double travel = REACH / TONGUE_BACK_TIME * dt;
        f.tip = gap <= travel ? m : f.tip + to_mouth * (travel / gap);
        if ((m - f.tip).length() > 0.01) return;
        const TransferFlight landed = f;
        transfer_flight.reset();
        land_free(landed);
        return;
    }

    const double step = std::min(REACH - f.distance, REACH / TONGUE_OUT_TIME * dt);
    const Vec2 from = f.tip;
    const Vec2 to = from + f.direction * step;
    double nearest = 1.0;
    bool hit = false;
    bool blocked = false;
    const Actor* hit_actor = nullptr;
    const Token* hit_token = nullptr;
    for (const Tile& t : world->terrain) {
        if (!solid(t)) continue;
        const double frac = World::line_rect_fraction(from, to, grow(t.rect, TONGUE_RADIUS));
        if (frac >= 0.0 && frac <= nearest) {
            nearest = frac;
            hit = blocked = true;
            hit_actor = nullptr;
            hit_token = nullptr;
        }
    }
    for (const Actor& a : world->actors) {
        if (!a.alive) continue;
        const double frac = World::line_rect_fraction(from, to, grow(rect(a), TONGUE_RADIUS));
        if (frac >= 0.0 && (frac < nearest || (frac == nearest && !hit))) {
            nearest = frac;
            hit = true;
            blocked = false;
            hit_actor = &a;
            hit_token = nullptr;
        }
    }
    if (f.command == TransferCommand::take) {
        for (const Token& t : world->tokens) {
            const double frac = World::line_rect_fraction(
                from, to, grow(box_around(t.pos, TOKEN_SHOT_BOX), TONGUE_RADIUS));
            if (frac >= 0.0 && (frac < nearest || (frac == nearest && !hit))) {
                nearest = frac;
                hit = true;
                blocked = false;
                hit_token = &t;
                hit_actor = nullptr;
            }
        }
    }
    f.tip = from + (to - from) * nearest;
    f.distance += step * nearest;

    if (!hit && f.distance < REACH - 0.01 && (m - f.tip).length() < REACH) return;
    f.returning = true;
    f.id = hit_actor ? hit_actor->id : "";
    f.visual_contact = (hit_actor || hit_token) ? "target" : (blocked ? "blocked" : "reach");
    if (hit_token) {
        f.token = *hit_token;
        f.verb = hit_token->verb;
        f.error = world->held != Verb::none ? std::string(MSG_SLOT_FULL) : "";
    } else if (hit_actor) {
        f.error = f.command == TransferCommand::take ? world->take_error(f.id, false)
                                                     : world->give_error(f.id, false);
        if (f.command == TransferCommand::take && !hit_actor->verbs.empty()) {
            f.verb = hit_actor->verbs.front();
        }
    }
}

void Game::advance_transfer(double dt) {
    if (!transfer_flight) return;
    const std::optional<TransferFlight> before = transfer_flight;
    const int transfers_before = world->transfers;
    const Verb held_before = world->held;

    if (screen_ == ScreenId::play) {
        TransferFlight& f = *transfer_flight;
        if (f.kind == FlightKind::rejected) {
            f.elapsed += dt;
            f.tip = mouth() + (f.endpoint - mouth()) * extension(f.elapsed);
            if (f.elapsed >= TONGUE_TIME) transfer_flight.reset();
        } else if (world->state != PlayState::playing) {
            transfer_flight.reset();
        } else if (f.kind == FlightKind::free_shot) {
            f.elapsed += dt;
            advance_free(f, dt);
        } else {
            f.elapsed += dt;
            const Actor* target = f.token ? nullptr : world->entity(f.id);
            if (target && !target->alive) target = nullptr;
            const int tindex = f.token ? token_index(*world, *f.token) : -1;
            std::optional<Rect> target_rect;
            if (target) target_rect = rect(*target);
            if (f.token && tindex >= 0) {
                target_rect = box_around(world->tokens[static_cast<std::size_t>(tindex)].pos,
                                         TOKEN_FLIGHT_BOX);
            }
            if (!f.contact_checked) {
                const Vec2 from = center(world->player);
                Vec2 contact = f.tip;
                if (target_rect) {
                    const double frac =
                        World::line_rect_fraction(from, target_rect->center(), *target_rect);
                    contact = from + (target_rect->center() - from) * std::max(0.0, frac);
                }
                const std::string test = f.token ? world->token_error(tindex)
                                                 : world->reach_error(target);
                f.contact_point = test.empty() ? contact : rejected_transfer_point(contact, target);
                if (f.elapsed >= TONGUE_OUT_TIME) {
                    f.contact_checked = true;
                    f.error = test;
                }
            }
            const Vec2 m = mouth();
            f.tip = m + (f.contact_point - m) * extension(f.elapsed);
            if (f.elapsed >= TONGUE_TIME) {
                const TransferFlight landed = f;
                transfer_flight.reset();
                land_aimed(landed);
            }
        }
    }

    if (world->transfers > transfers_before) presenter->refresh_poses(*this);
    presenter->observe_transfer(*this, before, transfers_before, held_before, dt);
}

}  // namespace yw
