/*
 * Builds the skinned buttons and labels that screens put on one shared root, empties that root
 * between screens, and places its children to suit the canvas. After `clear` and the adding of
 * widgets, `layout` can be called freely: it compares a signature of the current state with the
 * last one and does the placing when they differ. Buttons whose text names a key are also
 * remembered with their source text, so a change of keys rewrites them in place.
 */
#include "shell/widgets.h"

#include <algorithm>

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/widgets.h"

namespace yw {

Widgets::Widgets(Game& game) : game_(game) { root_.attach(game.platform); }

void Widgets::clear() {
    // A computed signature has nine entries and cannot equal an empty one, so the next `layout`
    // places everything even if the new screen has as many children as the old.
    signature_.clear();
    root_.hold_confirm(0.0);
    // No finger may keep holding a widget that is about to go.
    game_.mobile->reset();
    ui::night::clear_ui(node(), game_.camera.ui_center_offset());
    root_.flush_frees();
}

KeyHints Widgets::hints() const { return {game_.controls, game_.is_mobile()}; }

ui::Button& Widgets::button(std::string_view text, const Rect& r, std::function<void()> action,
                            bool primary, bool small) {
    const Screen* screen = game_.active_screen();
    const ui::night::BuildContext ctx{&node(), game_.is_mobile(),
                                      !screen || screen->traits().buttons_take_focus};
    const std::string source(text);
    ui::Button& b = ui::night::button(ctx, hints().button_text(source), r, std::move(action), primary, small);
    if (KeyHints::names_a_key(source)) {
        // Entries whose button is gone are dropped before another is added, so the list does not
        // grow with each rebuilt screen.
        std::erase_if(hinted_, [](const Hinted& h) { return !h.button.get(); });
        hinted_.push_back({&b, source});
    }
    return b;
}

void Widgets::refresh_hints() {
    const int version = game_.controls.hints_version();
    if (version == hints_seen_) return;
    hints_seen_ = version;
    const KeyHints now = hints();
    for (const Hinted& h : hinted_)
        if (ui::Button* b = h.button.get()) b->set_text(now.button_text(h.text));
}

void Widgets::focus_on_open(ui::Control& primary) {
    // Long enough to outlast a jump press that was already on its way, short enough that a
    // player who waits for the card never notices it.
    constexpr double CONFIRM_HOLD = 0.3;
    primary.grab_focus();
    root_.set_default_focus(&primary);
    root_.hold_confirm(CONFIRM_HOLD);
}

ui::Label& Widgets::label(std::string_view text, const Rect& r, int size, Color colour,
                          bool strong) {
    const ui::night::BuildContext ctx{&node(), game_.is_mobile(), true};
    return ui::night::text_label(ctx, std::string(text), r, size, colour, strong);
}

void Widgets::layout() {
    // Runs before the signature test, because a change of keys must reach the buttons even when
    // nothing has moved.
    refresh_hints();
    const Camera& camera = game_.camera;
    const Vec2 c = camera.canvas_size();
    const Rect s = camera.safe_rect();
    root_.set_canvas_size(c);
    const std::vector<double> signature = {
        static_cast<double>(game_.screen()), c.x, c.y, s.x, s.y, s.w, s.h,
        static_cast<double>(reinterpret_cast<std::uintptr_t>(&node())),
        static_cast<double>(node().child_count())};
    if (signature == signature_) return;
    // Stored before the screen's own `layout` runs: if that adds or removes children, the next
    // call sees another count and places again.
    signature_ = signature;
    const Vec2 origin = camera.ui_center_offset();
    node().set_position(origin);
    game_.mobile->layout(game_);
    if (Screen* screen = game_.active_screen()) screen->layout(game_);
    for (ui::Control* child : node().children()) {
        if (place_hud_widget(*child, c, s, origin)) continue;
        if (auto* shade = dynamic_cast<ui::ColorRect*>(child);
            shade && shade->size().x >= DESIGN_FRAME.x && shade->size().y >= DESIGN_FRAME.y) {
            // A veil over the whole canvas keeps covering it.
            shade->set_position(-origin);
            shade->set_size(c);
        }
    }
}

}  // namespace yw
