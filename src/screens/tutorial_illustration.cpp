#include "screens/tutorial_illustration.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "platform/render_targets.h"
#include "screens/tutorial_diagram_kit.h"

namespace yw::screens {

namespace {

// The lesson stage the card lies on: painting the picture over it keeps the card's soft edge
// from darkening against a transparent picture.
const Color STAGE_COLOUR = Color::from_hex("f2edda");

}  // namespace

TutorialIllustration::TutorialIllustration(Platform& platform, present::NightArt& art,
                                           OffscreenCanvas*& stage, lessons::LessonMode mode)
    : Control(NAME), platform_(platform), art_(art), stage_(stage), mode_(mode) {
    set_mouse_filter(ui::MouseFilter::Ignore);
}

void TutorialIllustration::set_time(double seconds, bool running) {
    time_ = seconds;
    running_ = running;
}

Rect TutorialIllustration::card_rect() const {
    const Vec2 box = size();
    const double s = std::min(box.x / diagram::CARD.x, box.y / diagram::CARD.y);
    const Vec2 drawn = diagram::CARD * s;
    return {(box - drawn) / 2.0, drawn};
}

void TutorialIllustration::process(double dt) {
    if (running_) time_ = std::fmod(time_ + dt, diagram::LOOP_SECONDS);
    paint();
}

void TutorialIllustration::paint() {
    const Rect card = card_rect();
    if (card.w <= 0.0 || card.h <= 0.0) return;
    // As many real pixels per card unit as the card gets on screen, so it stays sharp.
    const double scale = platform_.canvas_scale() * global_scale() * card.w / diagram::CARD.x;
    if (!stage_) {
        stage_ = platform_.create_offscreen(diagram::CARD, scale);
    } else if (std::abs(stage_->canvas().scale() - scale) > 1e-6) {
        platform_.resize_offscreen(stage_, diagram::CARD, scale);
    }
    if (!stage_) return;
    stage_->set_clear_color(STAGE_COLOUR);
    Canvas& c = stage_->canvas();
    c.clear();
    draw_diagram(c, art_, poses_, mode_, time_);
    platform_.render_offscreen(stage_);
    painted_ = true;
}

void TutorialIllustration::draw(Canvas& canvas) {
    // A page built this frame has not been through process() yet, and the shared picture may
    // still hold the page before.
    if (!painted_) paint();
    if (!stage_) return;
    canvas.draw_texture_rect(stage_, card_rect(), tint(WHITE));
}

}  // namespace yw::screens
