/*
 * Runs the curtain as a small state machine and works out its drawing from one number, the
 * coverage. begin stores the action, and repeated calls to advance take the phases from closing
 * through covered, holding and opening back to idle, running the action once while the coverage is
 * 1. leaves and backing_alpha derive positions and opacity from the coverage, and draw puts them
 * on the canvas without changing any state.
 */
#include "shell/leaf_curtain.h"

#include <algorithm>
#include <cmath>

namespace yw {

namespace {

// Eases in and out with no speed at either end: 0.25 gives about 0.16, 0.5 gives 0.5. The clamp
// lets backing_alpha pass values below 0.
double smooth(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

constexpr double LEAF_ROTATION[4] = {0.15, -0.55, 1.15, 2.45};
constexpr double LEAF_BRIGHTNESS[4] = {0.93, 0.86, 1.0, 0.91};
constexpr Vec2 LEAF_REST[4] = {{0.1, 0.08}, {0.9, 0.09}, {0.07, 0.91}, {0.91, 0.94}};

}  // namespace

bool LeafCurtain::begin(std::function<void()> action) {
    if (active_ || !action) return false;
    action_ = std::move(action);
    active_ = true;
    phase_ = CurtainPhase::closing;
    elapsed_ = 0.0;
    coverage_ = 0.0;
    return true;
}

// Drops a waiting action without running it. The focus flag is left as it is, since it follows the
// window and not the curtain's run.
void LeafCurtain::cancel() {
    action_ = nullptr;
    active_ = false;
    committing_ = false;
    phase_ = CurtainPhase::idle;
    elapsed_ = 0.0;
    coverage_ = 0.0;
}

void LeafCurtain::advance(double delta) {
    // Without focus the curtain stands still and goes on from the same point later.
    if (!active_ || !focused_) return;
    elapsed_ += std::max(0.0, delta);
    switch (phase_) {
        case CurtainPhase::closing:
            coverage_ = smooth(std::min(1.0, elapsed_ / CLOSE_TIME));
            if (elapsed_ >= CLOSE_TIME) {
                coverage_ = 1.0;
                phase_ = CurtainPhase::covered;
                // Time left over is dropped at each change of phase, and one call makes at most
                // one change, so a long frame can't skip the covered phase.
                elapsed_ = 0.0;
            }
            break;
        // Reached one call after the coverage became 1, which lets the caller draw a fully covered
        // frame before the action's work.
        case CurtainPhase::covered: {
            phase_ = CurtainPhase::holding;
            elapsed_ = 0.0;
            // Taken before it runs: the action may start another screen change.
            std::function<void()> action = std::move(action_);
            action_ = nullptr;
            committing_ = true;
            // The curtain is still active here, so begin is refused inside the action unless it
            // calls cancel first.
            if (action) action();
            committing_ = false;
            break;
        }
        case CurtainPhase::holding:
            if (elapsed_ >= HOLD_TIME) {
                phase_ = CurtainPhase::opening;
                elapsed_ = 0.0;
            }
            break;
        case CurtainPhase::opening:
            coverage_ = 1.0 - smooth(std::min(1.0, elapsed_ / OPEN_TIME));
            if (elapsed_ >= OPEN_TIME) cancel();
            break;
        case CurtainPhase::idle:
            break;
    }
}

// At coverage 0.9 this is smooth(0.5), so 0.5.
double LeafCurtain::backing_alpha() const { return smooth((coverage_ - 0.8) / 0.2); }

std::array<LeafPlacement, 4> LeafCurtain::leaves(Vec2 canvas) const {
    std::array<LeafPlacement, 4> out;
    // The longer side sets the leaf size: a canvas of 1280 by 800 gives 1766.4.
    const double span = 1.38 * std::max(canvas.x, canvas.y);
    for (int i = 0; i < 4; ++i) {
        const Vec2 corner{static_cast<double>(i % 2), static_cast<double>(i / 2)};
        // 2 * corner - 1 is -1 or 1 and points away from the canvas. With 0.55 of the side, an
        // unturned leaf, reaching 0.5 from its centre, starts just outside its corner.
        const Vec2 outside{corner.x * canvas.x + (2.0 * corner.x - 1.0) * span * 0.55,
                           corner.y * canvas.y + (2.0 * corner.y - 1.0) * span * 0.55};
        const Vec2 rest{LEAF_REST[i].x * canvas.x, LEAF_REST[i].y * canvas.y};
        out[static_cast<std::size_t>(i)] = {outside + (rest - outside) * coverage_, span,
                                            LEAF_ROTATION[i], LEAF_BRIGHTNESS[i]};
    }
    return out;
}

}  // namespace yw

#include "platform/canvas.h"
#include "platform/texture.h"

namespace yw {

void LeafCurtain::draw(Canvas& canvas, Vec2 canvas_size, const Texture* leaf) const {
    if (!active_) return;
    const double backing = backing_alpha();
    if (backing > 0.0) {
        canvas.draw_rect({0.0, 0.0, canvas_size.x, canvas_size.y},
                         Color::from_hex("092936").with_alpha(backing));
    }
    // Without the picture the backing alone hides the change, as it is opaque at full coverage.
    if (!leaf) return;
    for (const LeafPlacement& p : leaves(canvas_size)) {
        const Transform t = Transform::translation(p.center) * Transform::rotation(p.rotation);
        const TransformScope scope(canvas, t);
        // Centred on the origin, so that the leaf turns about its own middle.
        canvas.draw_texture_rect(leaf, {-p.span / 2.0, -p.span / 2.0, p.span, p.span},
                                 Color(p.brightness, p.brightness, p.brightness, 1.0));
    }
}

}  // namespace yw
