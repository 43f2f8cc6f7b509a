/*
 * Builds a card over a shade and runs it as a modal through the UiRoot. The constructor makes the
 * fixed parts and leaves the dialog hidden; buttons are added after that, and popup() lays
 * everything out, goes modal and fades in. Escape and the cancel button go through cancel(), which
 * runs on_canceled after close() has run on_closed. The open_ flag guards close(), so closing a
 * dialog that is not open does nothing.
 */
#include "ui/dialog.h"

#include <algorithm>

#include "ui/text.h"
#include "ui/ui_root.h"

namespace yw::ui {

Dialog::Dialog(std::string title, std::string text, std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::Stop);
    card_ = &add<Panel>("Card");
    card_->set_mouse_filter(MouseFilter::Stop);
    title_ = &card_->add<Label>(std::move(title), "Title");
    title_->set_align(TextAlign::Center);
    title_->set_autowrap(true);
    text_ = &card_->add<Label>(std::move(text), "Text");
    text_->set_align(TextAlign::Center);
    text_->set_autowrap(true);
    body_ = &card_->add<Control>("Body");
    body_->set_mouse_filter(MouseFilter::Pass);
    hide();
}

void Dialog::set_min_button_size(Vec2 s) {
    min_button_ = s;
    for (Button* b : buttons_) b->set_min_size(s);
}

Button& Dialog::add_button(std::string text, std::function<void()> action, bool primary, bool closes) {
    Button& b = card_->add<Button>(std::move(text), "Button" + std::to_string(buttons_.size()));
    b.set_min_size(min_button_);
    Dialog* self = this;
    // The action may free this dialog, so a life token is taken beforehand and checked before self
    // is touched again.
    b.on_pressed = [self, action = std::move(action), closes] {
        auto life = self->life_token();
        if (action) action();
        if (closes && !life.expired()) self->close();
    };
    buttons_.push_back(&b);
    // Runs parallel to buttons_, index for index, which default_button() relies on.
    primary_.push_back(primary);
    if (style_button) style_button(b, primary);
    return b;
}

Button& Dialog::add_cancel_button(std::string text) {
    Button& b = add_button(std::move(text), {}, false, false);
    b.set_name("Cancel");
    // Replaces the handler add_button() installed, so a press also reaches on_canceled.
    b.on_pressed = [this] { cancel(); };
    cancel_ = &b;
    return b;
}

Button* Dialog::default_button() const {
    if (default_) return default_;
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (primary_[i]) return buttons_[i];
    return buttons_.empty() ? nullptr : buttons_.front();
}

void Dialog::popup() {
    open_ = true;
    show();
    layout();
    UiRoot* r = ui_root();
    if (!r) return;
    r->push_modal(*this, false);
    // Focus moves only after push_modal(); a caller wanting it elsewhere must grab it after
    // popup() returns.
    if (Button* d = default_button()) d->grab_focus();
    set_modulate(WHITE.with_alpha(0.0));
    r->create_tween()->bind(*this).value([this](double a) { set_modulate(WHITE.with_alpha(a)); }, 0.0,
                                         1.0, FADE_TIME, Ease::QuadOut);
}

void Dialog::close() {
    if (!open_) return;
    // Cleared before any callback runs, so a close() made from on_closed returns at once.
    open_ = false;
    if (UiRoot* r = ui_root()) r->pop_modal(*this);
    // Copied so that the callback can reassign on_closed without destroying the function being
    // run.
    auto cb = on_closed;
    if (keep_) hide();
    else queue_free();
    if (cb) cb();
}

void Dialog::cancel() {
    auto cb = on_canceled;
    close();
    if (cb) cb();
}

bool Dialog::gui_input(const InputEvent& e) {
    if (e.type != InputType::KeyPressed) return e.is_pointer() || e.type == InputType::KeyReleased;
    if (e.key == Key::Escape) {
        cancel();
        return true;
    }
    if (e.key == Key::Enter) {
        // With the default button disabled or absent, Enter is still taken but presses nothing.
        if (Button* d = default_button(); d && !d->disabled()) d->press();
        return true;
    }
    return false;
}

void Dialog::layout() {
    // Cover the whole canvas, wherever the parent sits.
    if (Control* p = parent()) {
        set_position(p->from_global({0, 0}));
        if (const UiRoot* r = ui_root()) {
            // Both canvas corners are mapped into the parent's coordinates. With an unscaled
            // parent at (100, 50) and a 1280x720 canvas, the position is (-100, -50), far is
            // (1180, 670) and the size is 1280x720.
            const Vec2 far = p->from_global(r->canvas_size());
            set_size(far - position());
        }
    }
    const double w = card_size_.x;
    const double inner = w - 2 * PADDING;
    title_->set_font_size(get_font_size("title_font_size", 26));
    title_->add_color_override("font_color", get_color("title_color", Color::from_hex("183047")));
    text_->set_font_size(get_font_size("font_size", 19));
    double y = PADDING;
    auto place_label = [&](Label& l) {
        if (l.text().empty()) {
            l.hide();
            return;
        }
        l.show();
        // The width has to be set before measuring, because the wrapped height depends on it.
        l.set_rect({PADDING, y, inner, 0});
        const double h = l.text_layout().size.y;
        l.set_size({inner, h});
        y += h + 14;
    };
    place_label(*title_);
    place_label(*text_);
    if (body_->size().y > 0) {
        body_->set_rect({PADDING, y + 4, inner, body_->size().y});
        y += body_->size().y + 22;
    } else {
        y += 6;
    }
    // Buttons: a centred row.
    double total = 0.0;
    std::vector<double> widths;
    for (Button* b : buttons_) {
        const double tw = measure_text(*b, b->text(), text_style(b->get_font_size("font_size"), WHITE)).size.x;
        // Text 80 wide gives a button of 128, text 30 wide gives the minimum of 100. In a 520 card
        // those two and the gap total 244, so the row starts at 138.
        widths.push_back(std::max(min_button_.x, tw + 48));
        total += widths.back();
    }
    const double gap = 16.0;
    if (!buttons_.empty()) total += gap * (buttons_.size() - 1);
    double x = (w - total) / 2.0;
    const double bh = std::max(BUTTON_HEIGHT, min_button_.y);
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->set_rect({x, y, widths[i], bh});
        x += widths[i] + gap;
    }
    if (!buttons_.empty()) y += bh;
    y += PADDING - 4;
    // An automatic height ends 26 below the buttons, the same margin the fixed-height branch
    // leaves.
    const double h = card_size_.y > 0 ? card_size_.y : y;
    if (card_size_.y > 0 && !buttons_.empty()) {
        // A fixed card keeps its buttons at the bottom.
        for (Button* b : buttons_) b->set_position({b->position().x, h - PADDING + 4 - bh});
    }
    card_->set_rect({(size().x - w) / 2.0, (size().y - h) / 2.0, w, h});
}

void Dialog::draw(Canvas& canvas) {
    canvas.draw_rect({{0, 0}, size()}, tint(get_color("shade_color", Color(0.015, 0.035, 0.055, 0.64))));
}

}  // namespace yw::ui
