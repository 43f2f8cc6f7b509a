/*
 * Runs timed chains of value changes and callbacks. The builder calls all end in add(), which
 * either opens a new group or joins the last one; advance() then plays the groups in order,
 * passing leftover time along and stopping early when the tween is killed or a bound control goes
 * away. TweenRunner holds the live tweens, advances each once per update and drops those that have
 * ended. Callbacks may append tracks, create tweens or kill them, and much of the care in
 * advance() and update() is for that.
 */
#include "ui/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/control.h"

namespace yw::ui {

namespace {
constexpr double BACK_C1 = 1.70158;
constexpr double BACK_C2 = BACK_C1 * 1.525;
// One more than BACK_C1, so that BackIn reaches BACK_C3 - BACK_C1 = 1 at t = 1.
constexpr double BACK_C3 = BACK_C1 + 1.0;
}  // namespace

double ease(Ease e, double t) {
    // Exact ends: a tween must land on its target, whatever rounding the curve has.
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::QuadIn: return t * t;
        case Ease::QuadOut: return 1.0 - (1.0 - t) * (1.0 - t);
        case Ease::QuadInOut:
            return t < 0.5 ? 2.0 * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 2) / 2.0;
        case Ease::CubicIn: return t * t * t;
        case Ease::CubicOut: return 1.0 - std::pow(1.0 - t, 3);
        case Ease::CubicInOut:
            return t < 0.5 ? 4.0 * t * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 3) / 2.0;
        case Ease::SineInOut: return t >= 1.0 ? 1.0 : -(std::cos(std::numbers::pi * t) - 1.0) / 2.0;
        case Ease::BackIn: return BACK_C3 * t * t * t - BACK_C1 * t * t;
        case Ease::BackOut: {
            const double u = t - 1.0;
            // u runs from -1 to 0. At t = 0.5, u = -0.5 and the result is 1 - 0.338 + 0.425 =
            // 1.088, already past the target before it settles back to 1.
            return 1.0 + BACK_C3 * u * u * u + BACK_C1 * u * u;
        }
        case Ease::BackInOut: {
            if (t < 0.5) {
                const double u = 2.0 * t;
                return u * u * ((BACK_C2 + 1.0) * u - BACK_C2) / 2.0;
            }
            const double u = 2.0 * t - 2.0;
            return (u * u * ((BACK_C2 + 1.0) * u + BACK_C2) + 2.0) / 2.0;
        }
    }
    return t;
}

double Tween::Group::length() const {
    double len = 0.0;
    for (const Track& t : tracks) len = std::max(len, t.duration);
    return len;
}

Tween& Tween::parallel() {
    join_next_ = true;
    return *this;
}

Tween& Tween::set_parallel(bool on) {
    all_parallel_ = on;
    return *this;
}

Tween& Tween::add(Track t) {
    t.duration = std::max(0.0, t.duration);
    // Once current_ has moved past the last group, a joined track would sit in a group that
    // advance() no longer visits, so a new group is opened instead.
    const bool join = (join_next_ || all_parallel_) && !groups_.empty() && current_ < groups_.size();
    join_next_ = false;
    if (join) {
        groups_.back().tracks.push_back(std::move(t));
    } else {
        groups_.push_back(Group{{std::move(t)}});
    }
    return *this;
}

Tween& Tween::track(std::function<void(double)> apply, double duration, Ease e) {
    Track t;
    t.apply = std::move(apply);
    t.duration = duration;
    t.ease = e;
    return add(std::move(t));
}

Tween& Tween::value(std::function<void(double)> set, double from, double to, double duration,
                    Ease e) {
    return track([set = std::move(set), from, to](double p) { set(lerp(from, to, p)); }, duration,
                 e);
}

Tween& Tween::value(std::function<void(Vec2)> set, Vec2 from, Vec2 to, double duration, Ease e) {
    return track([set = std::move(set), from, to](double p) { set(lerp(from, to, p)); }, duration,
                 e);
}

Tween& Tween::value_from(std::function<double()> get, std::function<void(double)> set, double to,
                         double duration, Ease e) {
    // start and apply are separate function objects, so the value captured when the track starts
    // lives in shared storage that both can reach.
    auto from = std::make_shared<double>(0.0);
    Track t;
    t.start = [from, get = std::move(get)] { *from = get(); };
    t.apply = [from, set = std::move(set), to](double p) { set(lerp(*from, to, p)); };
    t.duration = duration;
    t.ease = e;
    return add(std::move(t));
}

// A track with neither apply nor fire: it does nothing but count towards the length of its group.
Tween& Tween::delay(double seconds) {
    Track t;
    t.duration = seconds;
    return add(std::move(t));
}

Tween& Tween::call(std::function<void()> fn) {
    Track t;
    t.fire = std::move(fn);
    return add(std::move(t));
}

Tween& Tween::bind(const Control& c) {
    bound_.push_back({c.life_token(), &c});
    return *this;
}

bool Tween::bound_alive() const {
    // A control queued for freeing counts as gone: its tweens stop at once.
    for (const auto& [life, c] : bound_)
        if (life.expired() || c->is_dying()) return false;
    return true;
}

bool Tween::advance(double dt) {
    if (killed_ || finished_) return false;
    if (!bound_alive()) {
        killed_ = true;
        return false;
    }
    double carry = std::max(0.0, dt);
    // One call may pass through several groups. With groups of 0.2 and 0.3 seconds, advance(0.25)
    // ends the first and enters the second with 0.05 already elapsed.
    while (current_ < groups_.size()) {
        group_time_ += carry;
        const size_t g = current_;
        // Tracks are visited by index: a callback may append to this tween.
        for (size_t i = 0; i < groups_[g].tracks.size(); ++i) {
            Track& tr = groups_[g].tracks[i];
            if (tr.done) continue;
            if (!tr.started) {
                tr.started = true;
                if (tr.start) tr.start();
            }
            const bool ends = group_time_ >= tr.duration;
            if (ends) groups_[g].tracks[i].done = true;
            if (groups_[g].tracks[i].fire) {
                auto fn = groups_[g].tracks[i].fire;  // the callback may free what owns it
                fn();
            } else if (groups_[g].tracks[i].apply) {
                Track& t2 = groups_[g].tracks[i];
                // A zero duration goes straight to full progress, which also avoids dividing by
                // zero.
                const double p = t2.duration <= 0.0 ? 1.0 : std::min(1.0, group_time_ / t2.duration);
                t2.apply(ease(t2.ease, p));
            }
            // The callback just run may have killed this tween or freed a bound control, so both
            // are tested before another track runs.
            if (killed_) return false;
            if (!bound_alive()) {
                killed_ = true;
                return false;
            }
        }
        // Measured after the loop, because a callback may have joined a longer track to this
        // group.
        const double len = groups_[g].length();
        if (group_time_ < len) return true;
        carry = group_time_ - len;
        group_time_ = 0.0;
        ++current_;
    }
    finished_ = true;
    return false;
}

void Tween::finish() {
    // A tween can always finish in a bounded number of steps: each advance by the whole
    // remaining length completes at least one group.
    while (advance(1e9)) {
    }
}

TweenHandle TweenRunner::create() {
    auto t = std::make_shared<Tween>();
    tweens_.push_back(t);
    return t;
}

void TweenRunner::update(double dt) {
    // Tweens created during this update start with the next one; a tween's callback may
    // create others, so iterate a snapshot.
    std::vector<TweenHandle> now = tweens_;
    // The snapshot also shares ownership, so a callback that calls kill_all() empties the list
    // without destroying the tween being advanced.
    for (const TweenHandle& t : now) t->advance(dt);
    std::erase_if(tweens_, [](const TweenHandle& t) { return !t->running(); });
}

void TweenRunner::kill_all() {
    // Clearing the list alone would not stop tweens still held by other handles or by the snapshot
    // of an update() in progress.
    for (const TweenHandle& t : tweens_) t->kill();
    tweens_.clear();
}

}  // namespace yw::ui
