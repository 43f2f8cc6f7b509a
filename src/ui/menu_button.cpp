/*
 * A button that opens a list of choices and takes the chosen index back. MenuButton::pressed()
 * adds a PopupList to the interface root, gives it the items and a callback, and opens it below
 * the button. The list turns pointer and key events into a highlighted row, and choose() closes it
 * before reporting the index. The callback updates the button through select(), then runs
 * on_item_selected. set_items() must come before open(), which relies on the height it sets.
 */
#include "ui/menu_button.h"

#include <algorithm>

#include "ui/text.h"
#include "ui/theme.h"
#include "ui/ui_root.h"

namespace yw::ui {

PopupList::PopupList(std::string name) : Control(std::move(name)) {
    set_focus_mode(FocusMode::All);
    set_cursor(Cursor::PointingHand);
}

void PopupList::set_items(std::vector<MenuItem> items) {
    items_ = std::move(items);
    highlighted_ = -1;
    // Three plain rows and one separator give 16 + 3 * 38 + 12 = 142.
    double h = 2 * PADDING;
    for (size_t i = 0; i < items_.size(); ++i) h += row_height(static_cast<int>(i));
    set_size({size().x, h});
}

double PopupList::row_height(int i) const { return items_[i].separator ? SEPARATOR_HEIGHT : ROW_HEIGHT; }

double PopupList::row_top(int i) const {
    double y = PADDING;
    for (int k = 0; k < i; ++k) y += row_height(k);
    return y;
}

int PopupList::item_at(Vec2 p) const {
    if (p.x < 0 || p.x >= size().x) return -1;
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        const double t = row_top(i);
        // The lower edge belongs to the next row, so a point on a boundary matches one row.
        // Disabled rows are still returned; choose() turns them down.
        if (p.y >= t && p.y < t + row_height(i)) return items_[i].separator ? -1 : i;
    }
    return -1;
}

void PopupList::open(Vec2 global, double min_width) {
    UiRoot* r = ui_root();
    const int fs = get_font_size("font_size");
    double w = min_width;
    // The extra 44 units are the 20 left of the text, where draw() starts it, and 24 to its right:
    // text 100 wide asks for 144.
    for (const MenuItem& it : items_)
        w = std::max(w, measure_text(*this, it.text, text_style(fs, WHITE)).size.x + 2 * PADDING + 28);
    set_size({w, size().y});
    if (r) {
        Vec2 p = global;
        const Vec2 canvas = r->canvas_size();
        // Keeps a margin of 4: on a canvas 1280 wide, a list 200 wide asked for at x = 1150 moves
        // to 1076. A list too big for the canvas is pinned at 4, so its top-left stays visible.
        if (p.x + w > canvas.x - 4) p.x = std::max(4.0, canvas.x - 4 - w);
        if (p.y + size().y > canvas.y - 4) p.y = std::max(4.0, canvas.y - 4 - size().y);
        set_position(parent() ? parent()->from_global(p) : p);
        r->push_modal(*this, true, [this] { close(); });
    }
    show();
    grab_focus();
}

void PopupList::close() {
    // close() can be reached from the modal callback, a key, a choice or the button, so a list
    // already queued for deletion must not run on_closed again.
    if (is_queued_for_deletion()) return;
    if (UiRoot* r = ui_root()) r->pop_modal(*this);
    queue_free();
    if (on_closed) on_closed();
}

void PopupList::choose(int i) {
    if (i < 0 || i >= static_cast<int>(items_.size()) || items_[i].disabled || items_[i].separator) return;
    // The callback is copied first, since close() queues this list for deletion and runs
    // on_closed, which may change the members. Closing before the call lets the handler open
    // something else without this list still being modal.
    auto cb = on_selected;
    close();
    if (cb) cb(i);
}

void PopupList::move_highlight(int dir) {
    const int n = static_cast<int>(items_.size());
    for (int k = 1; k <= n; ++k) {
        // With no highlight, Down starts from -1 and reaches row 0, while Up starts from 0 and
        // wraps to the last row. Adding n * 4 keeps the sum positive for %: with n = 4, Down from
        // row 3 gives (3 + 1 + 16) % 4 = 0. An empty list never enters the loop, and if no row can
        // be chosen the highlight stays put.
        const int i = ((highlighted_ < 0 ? (dir > 0 ? -1 : 0) : highlighted_) + dir * k + n * 4) % n;
        if (!items_[i].disabled && !items_[i].separator) {
            highlighted_ = i;
            return;
        }
    }
}

bool PopupList::gui_input(const InputEvent& e) {
    switch (e.type) {
        case InputType::MouseMoved:
        case InputType::TouchMoved: highlighted_ = item_at(e.position); return true;
        case InputType::MouseButtonPressed:
        case InputType::TouchDown: highlighted_ = item_at(e.position); return true;
        // The choice is made on release, so the pointer can slide to another row first. Releasing
        // on a separator or outside gives -1, which choose() ignores.
        case InputType::MouseButtonReleased:
        case InputType::TouchUp: choose(item_at(e.position)); return true;
        case InputType::KeyPressed:
            if (e.key == Key::Down) move_highlight(1);
            else if (e.key == Key::Up) move_highlight(-1);
            else if (e.key == Key::Enter || e.key == Key::Space) choose(highlighted_);
            else if (e.key == Key::Escape) close();
            return true;
        default: return false;
    }
}

void PopupList::draw(Canvas& canvas) {
    const Color mod = draw_modulate();
    if (auto p = get_style("panel")) p->draw(canvas, {{0, 0}, size()}, mod);
    const int fs = get_font_size("font_size");
    const auto hover = get_style("hover");
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        const MenuItem& it = items_[i];
        const double t = row_top(i);
        if (it.separator) {
            canvas.draw_rect({PADDING + 6, t + SEPARATOR_HEIGHT / 2 - 0.5, size().x - 2 * PADDING - 12, 1},
                             tint(Color::from_hex("d8cba5")));
            continue;
        }
        const Rect row{PADDING / 2, t, size().x - PADDING, ROW_HEIGHT};
        // The pointer can highlight a disabled row, so that case is ruled out again before the
        // hover look is used.
        const bool hi = i == highlighted_ && !it.disabled;
        if (hi && hover) hover->draw(canvas, row, mod);
        Color c = get_color(hi ? "font_hover_color" : "font_color", Color::from_hex("183047"));
        if (it.disabled) c = get_color("font_disabled_color", Color::from_hex("7d807a"));
        const TextLayout l = measure_text(*this, it.text, text_style(fs, c));
        canvas.draw_text({PADDING + 12, t + (ROW_HEIGHT - l.size.y) / 2 + 1}, it.text, text_style(fs, tint(c)));
    }
}

// ---------------------------------------------------------------------------------------------

MenuButton::MenuButton(std::string text, std::string name) : Button(std::move(text), std::move(name)) {}

void MenuButton::select(int index) {
    // -1 is allowed and clears the selection, but the button keeps its last text.
    if (index < -1 || index >= static_cast<int>(items_.size())) return;
    selected_ = index;
    if (show_selected_ && index >= 0) set_text(items_[index].text);
}

void MenuButton::pressed() {
    UiRoot* r = ui_root();
    if (!r || items_.empty()) return;
    if (popup_) {
        popup_->close();
        return;
    }
    PopupList& p = r->root().add<PopupList>(name() + "Popup");
    p.set_items(items_);
    MenuButton* self = this;
    // The list belongs to the interface root and may outlive the button, so the callback checks
    // this token before it touches self.
    auto life = life_token();
    p.on_selected = [self, life](int i) {
        if (life.expired()) return;
        self->select(i);
        if (self->on_item_selected) self->on_item_selected(i);
    };
    const Rect g = global_rect();
    p.open({g.x, g.bottom() + 4}, g.w);
    popup_ = &p;
}

void MenuButton::draw(Canvas& canvas) {
    Button::draw(canvas);
    // A chevron on the right says "this opens a list".
    const double cx = size().x - 20.0, cy = size().y / 2.0;
    const Vec2 pts[3] = {{cx - 6, cy - 3}, {cx, cy + 3}, {cx + 6, cy - 3}};
    canvas.draw_polyline(pts, tint(state_text_color()), 2.2);
}

}  // namespace yw::ui
