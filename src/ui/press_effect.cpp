/*
 * Scales a button down while it is pressed and back on release, around its centre. The resting
 * scale is captured once by attach(), and every later target is worked out from it, so repeated
 * presses cannot drift. At most one tween is held at a time.
 */
#include "ui/press_effect.h"

#include <cmath>

#include "ui/button.h"
#include "ui/ui_root.h"

namespace yw::ui {

void PressEffect::attach() {
    if (attached_) return;
    attached_ = true;
    base_scale_ = button_.scale().x;
    recentre();
}

bool PressEffect::at_rest() const {
    return !(running_ && running_->running()) && std::abs(button_.scale().x - base_scale_) < 1e-9;
}

void PressEffect::recentre() {
    // Moving the pivot of a scaled control moves its picture; shift the position by the same
    // amount so nothing jumps.
    const Vec2 centre = button_.size() * 0.5;
    const Vec2 old = button_.pivot();
    // Keeps the resting picture in place. At scale 0.5, a 100 × 40 button whose pivot moves from
    // (0, 0) to (50, 20) shifts by (-25, -10); at scale 1 the shift is zero.
    button_.set_position(button_.position() + (old - centre) * (1.0 - base_scale_));
    button_.set_pivot(centre);
}

void PressEffect::animate(double target, double duration, Ease e) {
    attach();
    // The old tween must stop first, or two would write the scale at once.
    if (running_) running_->kill();
    running_.reset();
    recentre();
    UiRoot* root = button_.ui_root();
    // Outside a tree there is no root to run a tween, so the target is taken at once.
    if (!root) {
        button_.set_scale({target, target});
        return;
    }
    BaseButton* b = &button_;
    running_ = root->create_tween();
    running_->bind(button_).value_from([b] { return b->scale().x; },
                                       [b](double s) { b->set_scale({s, s}); }, target, duration, e);
}

void PressEffect::button_down() {
    if (!enabled_ || button_.disabled()) return;
    animate(base_scale_ * DOWN_SCALE, DOWN_TIME, Ease::QuadOut);
}

void PressEffect::button_up() {
    // Unlike button_down(), this does not ask whether the button is disabled, so one disabled
    // while held can still spring back.
    if (!enabled_) return;
    animate(base_scale_, UP_TIME, Ease::BackOut);
}

void PressEffect::reset() {
    if (running_) running_->kill();
    running_.reset();
    if (attached_) button_.set_scale({base_scale_, base_scale_});
}

void PressEffect::size_changed() {
    if (attached_) recentre();
}

void PressEffect::set_enabled(bool on) {
    if (!on) reset();
    enabled_ = on;
}

}  // namespace yw::ui
