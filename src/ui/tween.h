#pragma once
// Small tweens for the interface: a tween is a chain of groups, each group a set of tracks that
// run side by side; the next group starts when the longest track of the current one ends. Time
// left over at the end of a group flows into the next one, so a chain lands on exactly the same
// values whatever the frame lengths were.
//
// A tween may be bound to controls: it dies, without running its remaining steps or callbacks,
// as soon as one of them is freed, so a lambda that captures a control never sees a dangling one.

#include <functional>
#include <memory>
#include <vector>

#include "core/geometry.h"

namespace yw::ui {

class Control;

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    SineInOut,
    BackIn,      // pulls back below 0 before going
    BackOut,     // overshoots past 1, then settles
    BackInOut,
};

// The eased progress for t in 0 … 1 (t is clamped). ease(e, 0) = 0 and ease(e, 1) = 1 exactly.
double ease(Ease e, double t);

// Exact at both ends (a plain a + (b - a) t may miss b by a rounding step).
inline double lerp(double a, double b, double t) { return (1.0 - t) * a + t * b; }
inline Vec2 lerp(Vec2 a, Vec2 b, double t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }

class Tween {
public:
    // Tracks are added to a new group by default; after parallel() the next one joins the
    // group of the previous track, and set_parallel(true) makes every following track join it.
    Tween& parallel();
    Tween& set_parallel(bool on);

    // The general track: `apply` receives the eased progress (0 … 1, beyond for back eases).
    // `from` values are captured when the track starts (see `value_from`), not when added.
    Tween& track(std::function<void(double)> apply, double duration, Ease e = Ease::Linear);
    // A number from `from` to `to`.
    Tween& value(std::function<void(double)> set, double from, double to, double duration,
                 Ease e = Ease::Linear);
    Tween& value(std::function<void(Vec2)> set, Vec2 from, Vec2 to, double duration,
                 Ease e = Ease::Linear);
    // A number from whatever `get` says when the track starts, to `to`.
    Tween& value_from(std::function<double()> get, std::function<void(double)> set, double to,
                      double duration, Ease e = Ease::Linear);
    Tween& delay(double seconds);
    Tween& call(std::function<void()> fn);

    // Binds the tween's life to a control (any number of them).
    Tween& bind(const Control& c);

    // Advances by dt; returns false once finished or killed. Finished tweens leave every
    // track at its end value and have run every callback.
    bool advance(double dt);
    void kill() { killed_ = true; }
    bool running() const { return !killed_ && !finished_; }
    // Runs to the end at once (values land on their targets, callbacks run).
    void finish();

private:
    struct Track {
        std::function<void()> start;  // may be empty
        std::function<void(double)> apply;
        std::function<void()> fire;  // callbacks: duration 0
        double duration = 0.0;
        Ease ease = Ease::Linear;
        bool started = false;
        bool done = false;
    };
    struct Group {
        std::vector<Track> tracks;
        double length() const;
    };

    Tween& add(Track t);
    bool bound_alive() const;
    // Runs group g from elapsed time a to b; returns true when the group is complete.
    bool run_group(Group& g, double t);

    std::vector<Group> groups_;
    std::vector<std::pair<std::weak_ptr<const void>, const Control*>> bound_;
    size_t current_ = 0;
    double group_time_ = 0.0;
    bool join_next_ = false;
    bool all_parallel_ = false;
    bool killed_ = false;
    bool finished_ = false;
};

using TweenHandle = std::shared_ptr<Tween>;

// The set of running tweens, owned by the interface root and driven by its update.
class TweenRunner {
public:
    TweenHandle create();
    void update(double dt);
    void kill_all();
    size_t running_count() const { return tweens_.size(); }

private:
    std::vector<TweenHandle> tweens_;
};

}  // namespace yw::ui
