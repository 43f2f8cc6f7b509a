#pragma once
// The press animation every button in the game gets: it sinks a little when pressed and springs
// back with a small overshoot when released. The button keeps its pivot at its centre so that it
// shrinks in place.

#include "ui/control.h"
#include "ui/tween.h"

namespace yw::ui {

class BaseButton;

class PressEffect {
public:
    static constexpr double DOWN_SCALE = 0.94;
    static constexpr double DOWN_TIME = 0.07;
    static constexpr double UP_TIME = 0.16;

    explicit PressEffect(BaseButton& button) : button_(button) {}

    // Remembers the button's scale as the resting one; done once, on the button's first frame
    // in the tree or its first press, whichever comes first.
    void attach();
    bool attached() const { return attached_; }
    double base_scale() const { return base_scale_; }
    bool at_rest() const;

    void button_down();
    void button_up();
    // Back to the resting scale at once (hidden, shown, disabled mid-press, focus lost).
    void reset();
    void size_changed();

    void set_enabled(bool on);
    bool enabled() const { return enabled_; }

private:
    void recentre();
    void animate(double target, double duration, Ease e);

    BaseButton& button_;
    bool attached_ = false;
    bool enabled_ = true;
    double base_scale_ = 1.0;
    TweenHandle running_;
};

}  // namespace yw::ui
