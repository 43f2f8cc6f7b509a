/*
 * Lists what the tongue could take from or give to right now and keeps one entry of that list
 * named. The list is rebuilt from the world each time it is needed; between calls only an actor id
 * or a token serial is remembered, so a target survives the world's lists being reordered. engage
 * picks the first target, step moves along the sorted list, and refresh replaces a target that has
 * dropped out of it. aim_point and hover_token look the remembered name up again in the world
 * passed to them.
 */
#include "shell/target_cursor.h"

#include <algorithm>
#include <limits>

#include "core/rect_rules.h"
#include "core/world.h"

namespace yw {

namespace {

struct Candidate {
    CursorTarget target;
    Vec2 at;
};

std::vector<Candidate> gather(const World& w) {
    std::vector<Candidate> out;
    if (w.held == Verb::none) {
        for (std::size_t i = 0; i < w.tokens.size(); ++i) {
            if (!w.token_error(static_cast<int>(i)).empty()) continue;
            out.push_back({{"", w.tokens[i].serial}, w.tokens[i].pos});
        }
    }
    // With a verb held the token loop above is skipped, so the list then contains only actors that
    // would accept it.
    for (const Actor& a : w.actors) {
        if (!a.alive) continue;
        const std::string why = w.held == Verb::none ? w.take_error(a.id) : w.give_error(a.id);
        if (why.empty()) out.push_back({{a.id, 0}, center(a)});
    }
    // Left to right, then top to bottom; a stable order for bodies stacked exactly.
    std::stable_sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
        // Height decides only when x is exactly equal: (10, 5) comes before (10, 9), and both
        // before (12, 0).
        return a.at.x != b.at.x ? a.at.x < b.at.x : a.at.y < b.at.y;
    });
    return out;
}

int index_of(const std::vector<Candidate>& list, const CursorTarget& t) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].target == t) return static_cast<int>(i);
    return -1;
}

// The strict comparison lets the earlier entry in stepping order win a tie. An empty list gives
// the empty target.
CursorTarget nearest(const World& w, const std::vector<Candidate>& list) {
    const Vec2 frog = center(w.player);
    CursorTarget best;
    double best_d = std::numeric_limits<double>::infinity();
    for (const Candidate& c : list) {
        const double d = (c.at - frog).length();
        if (d < best_d) {
            best_d = d;
            best = c.target;
        }
    }
    return best;
}

}  // namespace

std::vector<CursorTarget> cursor_candidates(const World& world) {
    std::vector<CursorTarget> out;
    for (const Candidate& c : gather(world)) out.push_back(c.target);
    return out;
}

void TargetCursor::release() {
    active_ = false;
    target_ = {};
}

void TargetCursor::engage(const World& world, const CursorTarget& seed) {
    active_ = true;
    const std::vector<Candidate> list = gather(world);
    target_ = !seed.empty() && index_of(list, seed) >= 0 ? seed : nearest(world, list);
}

void TargetCursor::step(const World& world, int delta) {
    const std::vector<Candidate> list = gather(world);
    if (list.empty()) {
        target_ = {};
        return;
    }
    const int n = static_cast<int>(list.size());
    const int at = index_of(list, target_);
    if (at < 0) {
        target_ = nearest(world, list);
        return;
    }
    // In C++ the remainder of a negative number is negative, hence the added n: from index 0 of 3,
    // delta -1 gives (-1 + 3) % 3 = 2, the last entry.
    target_ = list[static_cast<std::size_t>(((at + delta) % n + n) % n)].target;
}

void TargetCursor::refresh(const World& world) {
    if (!active_) return;
    const std::vector<Candidate> list = gather(world);
    if (index_of(list, target_) < 0) target_ = nearest(world, list);
}

std::optional<Vec2> TargetCursor::aim_point(const World& world) const {
    if (target_.token_serial != 0) {
        if (const int i = world.find_token(target_.token_serial); i >= 0)
            return world.tokens[static_cast<std::size_t>(i)].pos;
    } else if (const Actor* a = target_.id.empty() ? nullptr : world.entity(target_.id)) {
        return center(*a);
    }
    return std::nullopt;
}

int TargetCursor::hover_token(const World& world) const {
    return target_.token_serial != 0 ? world.find_token(target_.token_serial) : -1;
}

}  // namespace yw
