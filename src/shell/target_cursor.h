#pragma once
// Aiming without a pointer: the target cursor. It names one of the bodies or tokens the tongue
// could reach right now (what a click there would be allowed to take from or give to), and the
// keys or the pad's shoulders step it through them. It starts on the nearest one; stepping goes
// by direction, left to right (and top to bottom where two line up), wrapping round at the
// ends. While the cursor aims, what it names is the tongue's target exactly as the pointer's
// hover would be, so the same outline shows it and a shot at it is the same shot a click makes.
//
// The cursor keeps its target while that stays within reach; when it no longer is (the frog
// walked away, the body died, the token was picked up, the holding slot changed what a shot
// would do) it moves to the nearest one there is, or names nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/geometry.h"

namespace yw {

class World;

// An actor by id, or a token by serial; neither for no target.
struct CursorTarget {
    std::string id;
    std::uint64_t token_serial = 0;

    bool empty() const { return id.empty() && token_serial == 0; }
    bool operator==(const CursorTarget&) const = default;
};

// What the cursor can name now, seen from the frog at `from`: live bodies the holding slot's
// shot is allowed on (take with an empty slot, give with a verb; reach and line of sight
// included) and, with an empty slot, tokens that may be picked up. In stepping order.
std::vector<CursorTarget> cursor_candidates(const World& world);

class TargetCursor {
public:
    // The cursor aims (the keys or the pad took it); false while the pointer aims.
    bool active() const { return active_; }
    const CursorTarget& target() const { return target_; }
    // The pointer moved: it aims again, and the cursor names nothing.
    void release();
    // The keys or the pad take aiming: the cursor starts on `seed` when that is within reach
    // (what the pointer was over), else on the nearest target.
    void engage(const World& world, const CursorTarget& seed);
    // One step through the candidates, +1 toward the right, −1 toward the left.
    void step(const World& world, int delta);
    // Every frame while it aims: keeps the target or moves to the nearest.
    void refresh(const World& world);
    // Where a shot at the target goes: its centre (a body's, a token's); nothing when the
    // cursor names nothing (or what it named is gone).
    std::optional<Vec2> aim_point(const World& world) const;
    // The actor's id or the token's index in the world's list as the tongue's hover reads
    // them ("" and −1 when the cursor names nothing).
    std::string hover_id() const { return target_.id; }
    int hover_token(const World& world) const;

private:
    bool active_ = false;
    CursorTarget target_;
};

}  // namespace yw
