// The rule book of moving verbs: which take, give or token pick-up is allowed, the words that
// refuse it, how far the tongue reaches and what hides a target. A refused move changes nothing,
// and the order of the tests is part of the rules (a full slot is reported before distance).

#include <algorithm>
#include <cmath>

#include "core/world.h"

namespace yw {
namespace {

constexpr std::string_view MSG_NOT_PLAYING = "当前无法转移动作";
constexpr std::string_view MSG_SLOT_FULL = "暂存槽已有动作：先赋予另一个物体";
constexpr std::string_view MSG_SLOT_EMPTY = "暂存槽为空：先空手点击吸取一个动作";
constexpr std::string_view MSG_GONE = "这个物体已经不在这里了";
constexpr std::string_view MSG_NO_VERBS = "目标没有可以吸取的动作";
// give_error cuts out the %s by its position, so the text must contain it: without it, find
// returns npos and replace throws.
constexpr std::string_view MSG_ALREADY_HAS = "目标已经具有「%s」";
constexpr std::string_view MSG_SLOTS_FULL = "目标的两格动作槽已满，先取下一个动作";
constexpr std::string_view MSG_TOKEN_NOT_PLAYING = "当前无法拾取动作";
constexpr std::string_view MSG_TOKEN_GONE = "这张动作纸签已不存在";
constexpr std::string_view MSG_BLOCKED = "实体地形挡住了动作射线";
constexpr std::string_view MSG_CHANGED = "动作已变化，请重新吐舌";

// Clamped before the cast, which is undefined for what a long long cannot hold (an infinite
// distance printed as -9223372036854775808).
constexpr double LONGEST_SHOWN = 1e9;

// Rounds the distance up, so 200.3 is shown as 201. Rounding down could print a refused target at
// exactly the range it exceeds.
std::string too_far(double distance) {
    const double shown = std::clamp(std::ceil(distance), 0.0, LONGEST_SHOWN);
    return "距离 " + std::to_string(static_cast<long long>(shown)) + " / 射程 " +
           std::to_string(static_cast<long long>(REACH)) + "：再靠近一点";
}

}  // namespace

// An empty string means no objection, here and in the other error methods. Both branches refuse a
// null or dead actor, which is why callers may dereference e once this has passed.
std::string World::target_error(const Actor* e, bool check_reach) const {
    if (check_reach) return reach_error(e);
    return !e || !e->alive ? std::string(MSG_GONE) : std::string();
}

std::string World::take_error(std::string_view id, bool check_reach) const {
    if (state != PlayState::playing) return std::string(MSG_NOT_PLAYING);
    if (held != Verb::none) return std::string(MSG_SLOT_FULL);
    const Actor* e = entity(id);
    if (std::string presence = target_error(e, check_reach); !presence.empty()) return presence;
    if (e->verbs.empty()) return std::string(MSG_NO_VERBS);
    return {};
}

// Mirrors take_error with the slot test reversed: here the held verb must exist.
std::string World::give_error(std::string_view id, bool check_reach) const {
    if (state != PlayState::playing) return std::string(MSG_NOT_PLAYING);
    if (held == Verb::none) return std::string(MSG_SLOT_EMPTY);
    const Actor* e = entity(id);
    if (std::string presence = target_error(e, check_reach); !presence.empty()) return presence;
    // Tested before the two-verb limit, so a target carrying hop and chase that is offered hop
    // reports the duplicate, not the full slots.
    if (carries(*e, held)) {
        std::string out(MSG_ALREADY_HAS);
        out.replace(out.find("%s"), 2, verb_display_name(held));
        return out;
    }
    if (e->verbs.size() >= 2) return std::string(MSG_SLOTS_FULL);
    return {};
}

// The index is tested for being negative before the cast, since -1 as a size_t would be a huge
// number. That also lets a failed find_token result be passed straight in.
std::string World::token_error(int index) const {
    if (state != PlayState::playing) return std::string(MSG_TOKEN_NOT_PLAYING);
    if (held != Verb::none) return std::string(MSG_SLOT_FULL);
    if (index < 0 || static_cast<std::size_t>(index) >= tokens.size()) {
        return std::string(MSG_TOKEN_GONE);
    }
    return reach_error(token_rect(tokens[static_cast<std::size_t>(index)]));
}

std::string World::reach_error(const Actor* e) const {
    if (!e || !e->alive) return std::string(MSG_GONE);
    return reach_error(rect(*e));
}

// Measures from centre to centre, and a distance of exactly REACH still passes. Distance comes
// first, so a target that is both too far and hidden is reported as too far.
std::string World::reach_error(const Rect& target) const {
    const Vec2 d = target.center() - center(player);
    const double distance = std::sqrt(d.x * d.x + d.y * d.y);
    if (distance > REACH) return too_far(distance);
    if (reach_blocker(target)) return std::string(MSG_BLOCKED);
    return {};
}

std::optional<ReachBlocker> World::reach_blocker(const Actor* e) const {
    if (!e) return std::nullopt;
    return reach_blocker(rect(*e));
}

// Finds the blocking tile that the line from the player's centre meets first. Tiles with hp 0 and
// thin tiles let it through. On a tie the earlier tile in terrain order stays, because the
// comparison is strict.
std::optional<ReachBlocker> World::reach_blocker(const Rect& target) const {
    const Vec2 start = center(player);
    const Vec2 end = target.center();
    const Tile* nearest = nullptr;
    double best = 0.0;
    for (const Tile& t : terrain) {
        if (t.hp == 0 || t.thin) continue;
        // Shrunk by 1 px so that a ray grazing an edge or running along a surface passes.
        const double f = line_rect_fraction(start, end, grow(t.rect, -1.0));
        // A fraction of 0 is a hit too: the line starts inside the tile. Only the -1 of a miss is
        // negative.
        if (f >= 0.0 && (!nearest || f < best)) {
            nearest = &t;
            best = f;
        }
    }
    if (!nearest) return std::nullopt;
    return ReachBlocker{start + (end - start) * best, nearest->rect};
}

// Returns how far along a to b the line enters r, as a fraction from 0 to 1, or -1 for a miss.
// Each axis narrows the span lo..hi in which the line lies between the sides of r. From (0,0) to
// (100,0) against x 40..60, y -10..10, the x axis leaves 0.4..0.6, the y axis changes nothing, and
// the result is 0.4.
double World::line_rect_fraction(Vec2 a, Vec2 b, const Rect& r) {
    double lo = 0.0;
    double hi = 1.0;
    const Vec2 d = b - a;
    const double starts[2] = {a.x, a.y};
    const double dirs[2] = {d.x, d.y};
    const double lows[2] = {r.x, r.y};
    const double highs[2] = {r.right(), r.bottom()};
    for (int axis = 0; axis < 2; ++axis) {
        // Nearly parallel to this axis's sides: dividing would blow up, so the start alone decides
        // whether the line lies between them.
        if (std::abs(dirs[axis]) < 0.0001) {
            if (starts[axis] < lows[axis] || starts[axis] > highs[axis]) return -1.0;
        } else {
            const double t1 = (lows[axis] - starts[axis]) / dirs[axis];
            const double t2 = (highs[axis] - starts[axis]) / dirs[axis];
            // min and max put the two crossings in order, since a line running towards smaller
            // coordinates meets the high side first.
            lo = std::max(lo, std::min(t1, t2));
            hi = std::min(hi, std::max(t1, t2));
            if (lo > hi) return -1.0;
        }
    }
    return lo;
}

std::string World::take_action(std::string_view id) {
    std::string error = take_error(id, true);
    if (!error.empty()) return error;
    return apply_take(id);
}

std::string World::give_action(std::string_view id) {
    std::string error = give_error(id, true);
    if (!error.empty()) return error;
    return apply_give(id);
}

// Skips the reach test but insists that the verb about to move is still the expected one. The
// error test must come first: it guarantees that a taken-from entity exists and has a front verb.
std::string World::contact_action(std::string_view id, bool giving, Verb expected) {
    std::string error = giving ? give_error(id, false) : take_error(id, false);
    if (!error.empty()) return error;
    const Verb moving = giving ? held : entity(id)->verbs.front();
    if (moving != expected) return std::string(MSG_CHANGED);
    return giving ? apply_give(id) : apply_take(id);
}

std::string World::pick_token(int index) {
    std::string error = token_error(index);
    if (!error.empty()) return error;
    collect_token(index);
    return {};
}

// Expects an index that token_error or find_token has vouched for, and an empty slot, since held
// is overwritten. The token is copied because erase would leave a reference pointing at another
// element.
void World::collect_token(int index) {
    const Token token = tokens[static_cast<std::size_t>(index)];
    held = token.verb;
    tokens.erase(tokens.begin() + index);
    emit(EventKind::take, token.pos, token.verb);
}

// Erasing a token shifts the indices after it, so a serial is turned into an index just before
// use.
int World::find_token(std::uint64_t serial) const {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].serial == serial) return static_cast<int>(i);
    }
    return -1;
}

// Takes the verb at the front, while apply_give appends at the back: taking from hop, chase yields
// hop, and giving it back leaves chase, hop. The play state and the slot are not looked at here;
// take_error covers them.
std::string World::apply_take(std::string_view id) {
    Actor* e = entity(id);
    if (!e || e->verbs.empty()) return std::string(e ? MSG_NO_VERBS : MSG_GONE);
    held = e->verbs.front();
    e->verbs.erase(e->verbs.begin());
    e->flash = TRANSFER_FLASH;
    transfers += 1;
    emit(EventKind::take, center(*e), held);
    return {};
}

std::string World::apply_give(std::string_view id) {
    Actor* e = entity(id);
    if (!e) return std::string(MSG_GONE);
    if (held == Verb::none) return std::string(MSG_SLOT_EMPTY);
    const Verb verb = held;
    e->verbs.push_back(verb);
    // Starts the timer afresh, because a hop fires as soon as hop_timer has run down to zero.
    if (verb == Verb::hop) e->hop_timer = GIVEN_HOP_DELAY;
    if (verb == Verb::bite) e->bite_timer = BITE_PERIOD;
    e->grace = GIVE_GRACE;
    e->flash = TRANSFER_FLASH;
    emit(EventKind::give, center(*e), verb);
    // Emptied only once the verb has been handed over, so the early returns above leave the slot
    // as it was.
    held = Verb::none;
    transfers += 1;
    return {};
}

}  // namespace yw
