// The fixed step: verbs, motion, the frog's jump allowances, falls, bites, loss and win, in the
// one order that the replay and every level rely on.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/world.h"

namespace yw {
namespace {

// Zero gives 0, so a chaser or an input with no offset gets no direction.
double sign(double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); }

// Only the first %s is replaced, and a pattern without one comes back unchanged.
std::string fill(std::string_view pattern, std::string_view value) {
    std::string out(pattern);
    const std::size_t at = out.find("%s");
    if (at != std::string::npos) out.replace(at, 2, value);
    return out;
}

}  // namespace

void World::step(double dt, double direction, bool jump_pressed, bool /*jump_held*/) {
    if (state != PlayState::playing) return;
    step_tiles_.fill(terrain, bounds);
    // The destructor ends the tile snapshot on every way out, including the returns after a fatal
    // fall or bite, so a later direct move reads the terrain itself.
    struct Done {
        StepTiles& tiles;
        ~Done() { tiles.active = false; }
    } done{step_tiles_};
    time += dt;
    invincible = std::max(0.0, invincible - dt);
    // A fresh press is stored undiminished. At 120 steps a second, 0.16 s keeps it alive for that
    // step and the 19 after it, so a press just before landing still jumps.
    jump_buffer = jump_pressed ? JUMP_BUFFER_TIME : std::max(0.0, jump_buffer - dt);

    player.previous_pos = player.pos;
    for (Actor& a : actors) {
        a.previous_pos = a.pos;
        a.delta = {};
    }

    // Lowest bottom edge first, so a support moves before what stands on it; on equal bottoms,
    // in list order.
    order_.resize(actors.size());
    std::iota(order_.begin(), order_.end(), 0);
    bottoms_.clear();
    bool comparable = true;
    for (const Actor& a : actors) {
        bottoms_.push_back(a.pos.y + a.size.y);
        comparable = comparable && !std::isnan(bottoms_.back());
    }
    if (comparable) {
        // Every stable sort gives this one order; insertion does it without a buffer.
        for (std::size_t i = 1; i < order_.size(); ++i) {
            const int moving = order_[i];
            const double key = bottoms_[static_cast<std::size_t>(moving)];
            std::size_t j = i;
            // The strict comparison stops at equal bottoms, which keeps list order. Bottoms 400,
            // 500, 500 start as 0, 1, 2, become 1, 0, 2 and end as 1, 2, 0.
            for (; j > 0 && key > bottoms_[static_cast<std::size_t>(order_[j - 1])]; --j) {
                order_[j] = order_[j - 1];
            }
            order_[j] = moving;
        }
    } else {
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
            return bottoms_[static_cast<std::size_t>(a)] > bottoms_[static_cast<std::size_t>(b)];
        });
    }

    // Read once before the loop, so every chaser in this step aims at the same x.
    const double frog_x = center(player).x;
    // Positions are top edges, so a body is lost only when all of it is below this line: 710 + 45
    // = 755 with the default bounds.
    const double lost_below = bounds.bottom() + FALL_OUT_MARGIN;
    for (int index : order_) {
        Actor& e = actors[static_cast<std::size_t>(index)];
        if (!e.alive) continue;
        e.flash = std::max(0.0, e.flash - dt);
        e.grace = std::max(0.0, e.grace - dt);
        if (e.kind == Kind::snail) {
            snail_motion.step(*this, e, dt);
            if (e.pos.y > lost_below) destroy_actor(e, DestroyReason::fall);
            continue;
        }
        // Horizontal speed is rebuilt each step, so a body without chase, or with the frog within
        // 58 of its centre, does not walk.
        e.vel.x = 0.0;
        if (carries(e, Verb::chase)) {
            const double d = frog_x - center(e).x;
            if (std::abs(d) > CHASE_DEAD_ZONE) e.vel.x = sign(d) * CHASE_SPEED;
        }
        e.hop_timer = std::max(0.0, e.hop_timer - dt);
        // The timer also runs in the air. A hop lasts about 2 * 665 / 1450 = 0.92 s on level
        // ground, so the body then waits out the rest of the 1.8 s.
        if (carries(e, Verb::hop) && e.grounded && e.hop_timer <= 0.0) {
            e.vel.y = -HOP_SPEED;
            e.support.clear();
            e.grounded = false;
            e.hop_timer = HOP_PERIOD;
            emit(EventKind::hop, center(e));
        }
        // The cap limits falling only; a rising speed is negative and passes through min
        // untouched.
        e.vel.y = std::min(e.vel.y + GRAVITY * dt, OBJECT_FALL_CAP);
        move_body(e, dt);
        if (e.pos.y > lost_below) destroy_actor(e, DestroyReason::fall);
    }

    coyote = player.grounded ? COYOTE_TIME : std::max(0.0, coyote - dt);
    player.vel.x = direction * PLAYER_SPEED;
    if (direction != 0.0) facing = sign(direction);
    // Both allowances are cleared by the jump, otherwise the next step would spend the same press
    // again.
    if (jump_buffer > 0.0 && coyote > 0.0) {
        double bonus = 0.0;
        if (const Actor* carrier = player.support.empty() ? nullptr : entity(player.support)) {
            // Only a rising carrier adds; it has already moved in this step.
            bonus = std::min(0.0, carrier->vel.y) * CARRIER_JUMP_SHARE;
        }
        player.vel.y = -JUMP_SPEED + bonus;
        player.grounded = false;
        coyote = 0.0;
        jump_buffer = 0.0;
        emit(EventKind::jump, center(player));
    }
    player.vel.y = std::min(player.vel.y + GRAVITY * dt, FROG_FALL_CAP);
    move_body(player, dt);
    if (player.pos.y > lost_below) {
        fail(MSG_FROG_FELL);
        return;
    }

    // Biters act in list order, after all motion. One killed by an earlier bite is skipped by the
    // alive test, and a bite that ends the level stops the rest and the win test.
    for (Actor& e : actors) {
        if (!e.alive || !carries(e, Verb::bite)) continue;
        e.bite_timer -= dt;
        if (e.bite_timer <= 0.0) {
            e.bite_timer = BITE_PERIOD;
            bite(e);
            if (state != PlayState::playing) return;
        }
    }

    // A door carrying bite cannot be won through; the verb has to be taken off first.
    const Actor* door = entity("exit");
    if (door && !carries(*door, Verb::bite) &&
        overlaps(rect(player), grow(rect(*door), DOOR_TOUCH_MARGIN))) {
        state = PlayState::won;
        emit(EventKind::win, center(*door));
    }
}

void World::bite(Actor& e) {
    const Rect area = grow(rect(e), BITE_REACH);
    bool hit = false;
    for (Tile& t : terrain) {
        if (t.hp <= 0 || !overlaps(t.rect, area)) continue;
        t.hp -= 1;
        hit = true;
        emit(t.hp == 0 ? EventKind::break_ : EventKind::bite, t.rect.center());
    }
    for (Actor& other : actors) {
        if (!other.alive || &other == &e || other.grace > 0.0 || !overlaps(rect(other), area)) {
            continue;
        }
        other.hp -= 1;
        other.flash = HIT_FLASH;
        hit = true;
        // The door's message must be written after destroy_actor, because the fail inside it sets
        // both texts to empty.
        if (other.hp <= 0) {
            destroy_actor(other, DestroyReason::bite);
            if (other.kind == Kind::door) {
                failure_source = e.id;
                death_reason = fill(MSG_DOOR_BITTEN, actor_name(e));
            }
        }
    }
    // The biter's own grace also spares the frog, so a body just given bite cannot hurt it at
    // once.
    if (invincible <= 0.0 && e.grace <= 0.0 && overlaps(area, rect(player))) {
        hit = true;
        fail(fill(MSG_FROG_BITTEN, actor_name(e)), e.id);
    }
    e.bite_feedback = BITE_INDICATION;
    e.bite_hit = hit;
    if (hit) emit(EventKind::bite, center(e));
}

// The actor stays in the list with alive false, so indices and references held by the loops of
// step and bite remain valid.
void World::destroy_actor(Actor& e, DestroyReason reason) {
    e.alive = false;
    if (e.kind == Kind::door) {
        // A bitten door gets its message and source from the bite itself.
        fail(reason == DestroyReason::fall ? MSG_DOOR_FELL : std::string_view{});
        return;
    }
    // A fallen body's own place is out of play, so its tokens appear near the spawn instead. Two
    // verbs land at drop + (0, -16) and drop + (38, -16).
    const Vec2 drop = reason == DestroyReason::fall ? spawn + FALL_DROP_OFFSET : center(e);
    for (std::size_t i = 0; i < e.verbs.size(); ++i) {
        const Vec2 at = drop + Vec2(static_cast<double>(i) * TOKEN_SPACING.x, TOKEN_SPACING.y);
        tokens.push_back(Token{e.verbs[i], at, next_token_serial_++});
    }
    e.verbs.clear();
    emit(EventKind::break_, drop);
}

void World::fail(std::string_view reason, std::string_view source) {
    failure_source = std::string(source);
    state = PlayState::dead;
    death_reason = std::string(reason);
    emit(EventKind::dead, center(player));
}

}  // namespace yw
