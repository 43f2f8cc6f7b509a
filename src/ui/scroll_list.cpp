/*
 * Stacks the visible children of an inner control and scrolls by moving that control up inside a
 * clipped rectangle. layout() places the rows and measures their total height, from which
 * max_scroll() follows. Wheel, bar, page keys and focus changes all end in set_scroll(), which
 * keeps the position in range and moves the content.
 */
#include "ui/scroll_list.h"

#include <algorithm>

#include "ui/pointer_press.h"
#include "ui/theme.h"
#include "ui/ui_root.h"

namespace yw::ui {

ScrollList::ScrollList(std::string name) : Control(std::move(name)) {
    set_clip_children(true);
    content_ = &add<Control>("Content");
    content_->set_mouse_filter(MouseFilter::Pass);
}

double ScrollList::max_scroll() const {
    return std::max(0.0, content_height_ - size().y);
}

void ScrollList::set_scroll(double y) {
    scroll_ = std::clamp(y, 0.0, max_scroll());
    content_->set_position({0, -scroll_});
}

void ScrollList::layout() {
    const double sep = get_constant("separation", 8.0);
    // Room is kept for the bar and the padding on both sides: a list 300 wide with the default
    // padding gives rows of 270.
    const double w = size().x - BAR_WIDTH - 2 * padding_;
    double y = padding_;
    for (Control* c : content_->children()) {
        if (!c->visible()) continue;
        c->set_position({padding_, y});
        c->set_size({w, c->size().y});
        y += c->size().y + sep;
    }
    // Takes off the gap added after the last row, then adds the bottom padding.
    content_height_ = y - sep + padding_;
    content_->set_size({size().x, std::max(size().y, content_height_)});
    // Clamps again, because the content may have shrunk or the list grown since the position was
    // set.
    set_scroll(scroll_);
}

void ScrollList::process(double) {
    // A row reached with the arrows or the d-pad scrolls into view.
    const UiRoot* root = ui_root();
    const Control* focus = root ? root->focus_owner() : nullptr;
    // Acts only when the focus changes; otherwise the wheel could never move a focused row out of
    // view.
    if (focus && focus != followed_ && content_->is_ancestor_of(*focus)) ensure_visible(*focus);
    followed_ = focus;
}

void ScrollList::ensure_visible(const Control& c) {
    // Measured in the content's own coordinates, which do not change with scrolling, and through
    // global ones so that nested descendants work too.
    const Vec2 top = content_->from_global(c.to_global({0, 0}));
    const Vec2 bottom = content_->from_global(c.to_global({0, c.size().y}));
    // With a view 200 high at scroll 0 and padding 10, a row from 300 to 340 gives 340 + 10 - 200
    // = 150.
    if (top.y - padding_ < scroll_) set_scroll(top.y - padding_);
    else if (bottom.y + padding_ > scroll_ + size().y) set_scroll(bottom.y + padding_ - size().y);
}

Rect ScrollList::bar_rect() const { return {size().x - BAR_WIDTH - 4, 6, BAR_WIDTH, size().y - 12}; }

Rect ScrollList::grabber_rect() const {
    return ScrollBar::grabber(bar_rect(), size().y, content_height_, scroll_, max_scroll());
}

bool ScrollList::gui_input(const InputEvent& e) {
    if (e.type == InputType::MouseWheel) {
        const double before = scroll_;
        set_scroll(scroll_ - e.wheel * WHEEL_STEP);
        // A list that can scroll takes the wheel even at its ends; one whose content fits lets it
        // go on unless the position changed.
        return scroll_ != before || max_scroll() > 0;
    }
    const bool press = is_left_press(e);
    // The bar can be pressed from 4 to the left of its drawn edge, as it is only 10 wide.
    if (press && max_scroll() > 0 && e.position.x >= bar_rect().x - 4) {
        set_scroll(bar_.press(bar_rect(), grabber_rect(), e.position.y, scroll_, max_scroll()));
        return true;
    }
    if ((e.type == InputType::MouseMoved || e.type == InputType::TouchMoved) && bar_.dragging) {
        set_scroll(bar_.drag(bar_rect(), grabber_rect(), e.position.y, max_scroll()));
        return true;
    }
    // release() ends the drag as a side effect, so it is asked last, for release events only. With
    // no drag running the event is not taken.
    if ((e.type == InputType::MouseButtonReleased || e.type == InputType::TouchUp) && bar_.release()) return true;
    if (e.type == InputType::KeyPressed && (e.key == Key::PageDown || e.key == Key::PageUp)) {
        // A page is 85% of the view, so some rows stay visible for orientation: 340 for a height
        // of 400.
        set_scroll(scroll_ + (e.key == Key::PageDown ? 1 : -1) * size().y * 0.85);
        return true;
    }
    return false;
}

void ScrollList::draw(Canvas& canvas) {
    if (auto p = get_style("panel")) p->draw(canvas, {{0, 0}, size()}, draw_modulate());
}

void ScrollList::draw_over(Canvas& canvas) {
    if (max_scroll() <= 0) return;
    const Color mod = draw_modulate();
    const Rect bar = bar_rect();
    if (auto s = get_style("scroll")) s->draw(canvas, bar, mod);
    else canvas.draw_box(bar, rounded_box(tint(Color::from_hex("ead9ad")), TRANSPARENT, 0, BAR_WIDTH / 2));
    auto g = (bar_.dragging || is_hovered()) ? get_style("grabber_highlight") : get_style("grabber");
    if (g) g->draw(canvas, grabber_rect(), mod);
    else canvas.draw_box(grabber_rect(), rounded_box(tint(Color::from_hex("fffdf3")), tint(Color::from_hex("8c968b")), 1.5, BAR_WIDTH / 2));
}

}  // namespace yw::ui
