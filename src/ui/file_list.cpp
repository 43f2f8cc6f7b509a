/*
 * Shows a folder listing as scrolling rows and turns pointer, wheel and key input into a selection
 * and callbacks. set_listing replaces the entries and resets selection and scroll; afterwards
 * clicks, arrow keys and letter jumps go through select, which clamps the row, scrolls it into
 * view and calls on_selected. Row geometry comes from rows_rect and ROW_HEIGHT, which hit testing,
 * scrolling and drawing share, so a change to one must hold for the others. Double clicks are
 * timed with clock_, which advances only while process runs.
 */
#include "ui/file_list.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/utf8.h"
#include "ui/pointer_press.h"
#include "ui/text.h"
#include "ui/theme.h"

namespace yw::ui {

namespace {

// The night palette, used when the theme says nothing.
const Color INK = Color::from_hex("183047");
const Color MUTED_TEXT = Color::from_hex("5f6b70");

// Steps are of 1024, so 1023 gives "1023 B" and 1536 gives "1.5 KB". MB is the largest unit: 3 GiB
// reads "3072.0 MB".
std::string size_text(std::uintmax_t bytes) {
    char buf[32];
    if (bytes < 1024) std::snprintf(buf, sizeof buf, "%ju B", bytes);
    else if (bytes < 1024 * 1024) std::snprintf(buf, sizeof buf, "%.1f KB", bytes / 1024.0);
    else std::snprintf(buf, sizeof buf, "%.1f MB", bytes / (1024.0 * 1024.0));
    return buf;
}

// Local time, to the minute. An empty result makes draw_row leave out the date and its separator.
std::string time_text(std::time_t t) {
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return "";
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &tm);
    return buf;
}

// Folds ASCII capitals only; other characters must match exactly in jump_to_letter.
char32_t fold(char32_t c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

void draw_folder_icon(Canvas& c, Vec2 o, Color tint) {
    // A rounded folder with a tab, in butter with an ink edge.
    BoxStyle back = rounded_box(Color::from_hex("d9a66b") * tint, Color::from_hex("5e3b22") * tint, 1.4, 3);
    c.draw_box({o.x, o.y + 2, 10, 6}, back);
    c.draw_box({o.x, o.y + 4, 22, 15}, back);
    c.draw_box({o.x + 1.5, o.y + 7.5, 19, 11},
               rounded_box(Color::from_hex("ffe49a") * tint, Color::from_hex("8a5a34") * tint, 1.2, 2.5));
}

void draw_file_icon(Canvas& c, Vec2 o, Color tint) {
    // A sheet with a folded corner and a little leaf: a level layout.
    const Vec2 page[5] = {o + Vec2{1, 0}, o + Vec2{13, 0}, o + Vec2{19, 6}, o + Vec2{19, 22}, o + Vec2{1, 22}};
    c.draw_colored_polygon(page, Color::from_hex("fffdf3") * tint);
    c.draw_polyline(page, Color::from_hex("243849") * tint, 1.3, true);
    c.draw_line(o + Vec2{13, 0}, o + Vec2{13, 6}, Color::from_hex("243849") * tint, 1.1);
    c.draw_line(o + Vec2{13, 6}, o + Vec2{19, 6}, Color::from_hex("243849") * tint, 1.1);
    const Vec2 leaf[4] = {o + Vec2{5, 17}, o + Vec2{9, 11}, o + Vec2{15, 10}, o + Vec2{11, 16}};
    c.draw_colored_polygon(leaf, Color::from_hex("4f7a4a") * tint);
}

}  // namespace

FileList::FileList(std::string name) : Control(std::move(name)) {
    set_focus_mode(FocusMode::All);
    set_clip_children(true);
}

// Does not call on_selected. Clearing last_click_row_ keeps a click in the old folder from pairing
// with one on the same row number in the new one.
void FileList::set_listing(FolderListing listing) {
    listing_ = std::move(listing);
    selected_ = -1;
    last_click_row_ = -1;
    scroll_ = 0.0;
}

// The pointer refers into listing_.entries, so it must not be kept across set_listing.
const FolderEntry* FileList::selected_entry() const {
    return selected_ >= 0 && selected_ < count() ? &listing_.entries[selected_] : nullptr;
}

// on_selected runs on each call, even if the row is unchanged or is −1. An empty list is handled
// apart because its upper bound, count() - 1, would be −1 and gives no row to select.
void FileList::select(int row) {
    if (count() == 0) row = -1;
    else row = std::clamp(row, -1, count() - 1);
    selected_ = row;
    if (row >= 0) ensure_visible(row);
    if (on_selected) on_selected(row);
}

bool FileList::select_name(std::string_view name) {
    for (int i = 0; i < count(); ++i) {
        if (listing_.entries[i].name == name) {
            select(i);
            return true;
        }
    }
    return false;
}

// Leaves room for the scroll bar even when none is drawn. At a width of 400 the rows span x 6 to
// 380 and the bar starts at 384.
Rect FileList::rows_rect() const {
    return {PADDING, PADDING, size().x - 2 * PADDING - BAR_WIDTH - 4, size().y - 2 * PADDING};
}

int FileList::visible_rows() const { return std::max(1, static_cast<int>(rows_rect().h / ROW_HEIGHT)); }

// Twenty rows in a height of 300 give 720 - 300 = 420; rows that fit give 0, which also hides the
// bar.
double FileList::max_scroll() const { return std::max(0.0, count() * ROW_HEIGHT - rows_rect().h); }

void FileList::set_scroll(double y) { scroll_ = std::clamp(y, 0.0, max_scroll()); }

// Scrolls no further than needed. With a height of 300 and scroll 0, row 9 ends at 360, so scroll
// becomes 60 and the row sits flush with the bottom.
void FileList::ensure_visible(int row) {
    const double top = row * ROW_HEIGHT;
    const double h = rows_rect().h;
    if (top < scroll_) set_scroll(top);
    else if (top + ROW_HEIGHT > scroll_ + h) set_scroll(top + ROW_HEIGHT - h);
}

// Takes scroll into account: at y 50 with scroll 60, (50 - 6 + 60) / 36 floors to row 2. The space
// below the last row gives −1.
int FileList::row_at(Vec2 p) const {
    const Rect r = rows_rect();
    if (p.x < r.x || p.x >= r.right() || p.y < r.y || p.y >= r.bottom()) return -1;
    const int row = static_cast<int>(std::floor((p.y - r.y + scroll_) / ROW_HEIGHT));
    return row < count() ? row : -1;
}

Rect FileList::bar_rect() const { return {size().x - BAR_WIDTH - 6, PADDING + 2, BAR_WIDTH, size().y - 2 * PADDING - 4}; }

Rect FileList::grabber_rect() const {
    return ScrollBar::grabber(bar_rect(), rows_rect().h, count() * ROW_HEIGHT, scroll_, max_scroll());
}

// Starts after the selection and wraps round, ending on the selected row itself. With row 3 of 5
// selected the order is 4, 0, 1, 2, 3, so repeating a letter cycles through its matches; with no
// selection it starts at 0.
bool FileList::jump_to_letter(char32_t c) {
    if (count() == 0) return false;
    const char32_t want = fold(c);
    for (int k = 1; k <= count(); ++k) {
        const int i = (std::max(selected_, -1) + k) % count();
        const std::u32string name = utf8_decode(listing_.entries[i].name);
        if (!name.empty() && fold(name.front()) == want) {
            select(i);
            return true;
        }
    }
    return false;
}

bool FileList::gui_input(const InputEvent& e) {
    if (e.type == InputType::MouseWheel) {
        set_scroll(scroll_ - e.wheel * WHEEL_ROWS * ROW_HEIGHT);
        return true;
    }
    if (is_left_press(e)) {
        // The bar is tested before the rows. Its zone starts 4 units left of the bar, exactly
        // where rows_rect ends, so no gap lies between them.
        if (max_scroll() > 0 && e.position.x >= bar_rect().x - 4) {
            set_scroll(bar_.press(bar_rect(), grabber_rect(), e.position.y, scroll_, max_scroll()));
            return true;
        }
        const int row = row_at(e.position);
        // Worked out before select runs, because an on_selected handler may load a new listing and
        // reset last_click_row_.
        const bool second = row >= 0 && row == last_click_row_ && clock_ - last_click_ < DOUBLE_CLICK;
        // A click on the row already selected is not announced again; a click on empty space
        // clears the selection.
        if (row != selected_ || row < 0) select(row);
        if (second) {
            last_click_row_ = -1;  // a third click starts a new pair
            // Called after the click state is cleared, and nothing is written afterwards, so a
            // handler that calls set_listing keeps its reset.
            if (on_activated) on_activated(row);
        } else {
            last_click_row_ = row;
            last_click_ = clock_;
        }
        return true;
    }
    if ((e.type == InputType::MouseMoved || e.type == InputType::TouchMoved) && bar_.dragging) {
        set_scroll(bar_.drag(bar_rect(), grabber_rect(), e.position.y, max_scroll()));
        return true;
    }
    if (e.type == InputType::MouseButtonReleased || e.type == InputType::TouchUp) {
        // release() stands first so that it runs for every release; behind the button test it
        // could be skipped and the drag would go on.
        return bar_.release() || e.button == MouseButton::Left;
    }
    if (e.type == InputType::TextEntered) {
        // Space and control characters are refused here; Enter and Backspace are handled as key
        // presses below.
        if (e.ctrl || e.alt || e.text <= U' ') return false;
        jump_to_letter(e.text);
        return true;
    }
    if (e.type != InputType::KeyPressed) return false;
    // One row less than a full page, so a row of the old view stays in sight: 8 visible rows move
    // by 7.
    const int page = std::max(1, visible_rows() - 1);
    switch (e.key) {
        case Key::Up: select(selected_ < 0 ? count() - 1 : std::max(0, selected_ - 1)); return true;
        case Key::Down: select(selected_ < 0 ? 0 : selected_ + 1); return true;
        // The floor of 0 matters because select takes −1 as "none": from row 3 a page of 7 would
        // give −4 and clear the selection. Moves past the end need no such guard, since select
        // clamps them.
        case Key::PageUp: select(std::max(0, selected_ - page)); return true;
        case Key::PageDown: select(selected_ < 0 ? page : selected_ + page); return true;
        case Key::Home: select(0); return true;
        case Key::End: select(count() - 1); return true;
        case Key::Enter:
            if (selected_ >= 0 && on_activated) on_activated(selected_);
            return true;
        case Key::Backspace:
            if (on_parent) on_parent();
            return true;
        default: return false;
    }
}

void FileList::draw_row(Canvas& canvas, int row, const Rect& r) {
    const FolderEntry& e = listing_.entries[row];
    const Color mod = draw_modulate();
    if (row == selected_) {
        if (auto s = get_style("selected")) s->draw(canvas, r, mod);
        else canvas.draw_box(r, rounded_box(tint(Color::from_hex("ffe49a")), tint(Color::from_hex("8c7136")), 1.5, 10));
        if (has_focus())
            canvas.draw_box({r.x + 1, r.y + 1, r.w - 2, r.h - 2},
                            rounded_box(TRANSPARENT, tint(Color::from_hex("284f62")), 1.0, 9));
    } else if (row % 2 == 1) {
        // Striping follows the row number, not the screen position, so stripes move with their
        // rows while scrolling.
        canvas.draw_box(r, rounded_box(tint(Color(1, 1, 1, 0.35)), TRANSPARENT, 0, 8));
    }
    const Vec2 icon{r.x + 12, r.y + (r.h - 22) / 2};
    if (e.folder) draw_folder_icon(canvas, icon, mod);
    else draw_file_icon(canvas, icon, mod);

    const Color text = tint(get_color("font_color", INK));
    const Color muted = tint(get_color("font_muted_color", MUTED_TEXT));
    const TextStyle name_style = text_style(18, text);
    // Measured from a fixed sample rather than the name, so all names sit at the same height
    // whatever their letters.
    const double line_h = measure_text(*this, "Ag", name_style).size.y;
    double name_right = r.right() - 12;
    if (!e.folder) {
        std::string info;
        if (e.modified) info = time_text(*e.modified);
        if (e.size) info += (info.empty() ? "" : "    ") + size_text(*e.size);
        if (!info.empty()) {
            const TextStyle st = text_style(15, muted);
            const TextLayout l = measure_text(*this, info, st);
            const double x = r.right() - 14 - l.size.x;
            canvas.draw_text({x, r.y + (r.h - l.size.y) / 2}, info, st);
            // The name is cut 16 units before the size and date, which are right-aligned and so
            // vary in where they start.
            name_right = x - 16;
        }
    }
    const double nx = r.x + 46;
    // In a narrow list the info may reach past the name's start; the floor of 0 keeps the clip
    // width from going negative.
    canvas.push_clip({nx, r.y, std::max(0.0, name_right - nx), r.h});
    canvas.draw_text({nx, r.y + (r.h - line_h) / 2}, e.name, name_style);
    canvas.pop_clip();
}

void FileList::draw(Canvas& canvas) {
    const Rect box{{0, 0}, size()};
    const Color mod = draw_modulate();
    if (auto s = get_style("panel")) s->draw(canvas, box, mod);
    else canvas.draw_box(box, rounded_box(tint(Color::from_hex("f2edda")), tint(Color::from_hex("d8d6bd")), 1.0, 14));

    const Rect rr = rows_rect();
    if (count() == 0) {
        // A failed read also has no entries, so the error must be preferred or the folder would
        // look merely empty.
        const std::string msg = !listing_.error.empty() ? listing_.error : "这个文件夹里没有子文件夹或关卡布局。";
        const TextStyle st = text_style(18, tint(get_color("font_muted_color", MUTED_TEXT)), TextAlign::Center, rr.w - 40);
        const TextLayout l = measure_text(*this, msg, st);
        canvas.draw_text({rr.x + 20, rr.y + std::max(24.0, (rr.h - l.size.y) / 2 - 20)}, msg, st);
        return;
    }
    canvas.push_clip(rr);
    // Limits the work to rows in view: scroll 50 with a height of 300 draws rows 1 to 9, and the
    // clip trims the partly visible ones.
    const int first = std::max(0, static_cast<int>(scroll_ / ROW_HEIGHT));
    const int last = std::min(count() - 1, static_cast<int>((scroll_ + rr.h) / ROW_HEIGHT));
    for (int i = first; i <= last; ++i)
        draw_row(canvas, i, {rr.x, rr.y + i * ROW_HEIGHT - scroll_, rr.w, ROW_HEIGHT - 2});
    canvas.pop_clip();

    if (max_scroll() > 0) {
        canvas.draw_box(bar_rect(), rounded_box(tint(Color::from_hex("e6dcbc")), TRANSPARENT, 0, BAR_WIDTH / 2));
        canvas.draw_box(grabber_rect(), rounded_box(tint(Color::from_hex(bar_.dragging ? "ffe49a" : "fffdf3")),
                                                    tint(Color::from_hex("8c968b")), 1.5, BAR_WIDTH / 2));
    }
}

}  // namespace yw::ui
