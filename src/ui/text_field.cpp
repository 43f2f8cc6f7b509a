/*
 * Runs a one-line text editor and a numeric entry built around it. TextField turns pointer and key
 * events into calls on its model; an edit that changes the text goes through changed(), which
 * restarts the caret blink, scrolls and runs the callback. Drawing and hit-testing both use
 * caret_x, so clicks match what is shown. NumberField owns its value: typed text waits in the
 * child field until commit() parses it, and set_value() writes the accepted number back as text.
 */
#include "ui/text_field.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/utf8.h"
#include "ui/pointer_press.h"
#include "ui/text.h"
#include "ui/theme.h"

namespace yw::ui {

namespace {
// There is no system clipboard on the platform; copy and paste work inside the game.
std::string& clipboard() {
    // One string shared by all text fields, so text copied in one can be pasted in another.
    static std::string text;
    return text;
}
constexpr double DOUBLE_CLICK = 0.4;
}  // namespace

TextField::TextField(std::string text, std::string name) : Control(std::move(name)) {
    set_focus_mode(FocusMode::All);
    set_cursor(Cursor::IBeam);
    model_.set_text(text);
    model_.end();
}

// Does not go through changed(), so setting the text from code does not run on_text_changed.
void TextField::set_text(std::string_view t) {
    model_.set_text(t);
    model_.end();
    scroll_ = 0.0;
}

int TextField::font_size() const { return get_font_size("font_size"); }

Rect TextField::content_rect() const {
    const Rect box{{0, 0}, size()};
    auto s = get_style("normal");
    Rect r = s ? s->content_rect(box) : Rect{box.x + 10, box.y + 6, box.w - 20, box.h - 12};
    return r;
}

// Measures the whole text before index, in the same size as draw() uses, so the result is the
// width up to that gap.
double TextField::caret_x(size_t index) const {
    const std::string before = utf8_encode(std::u32string_view(model_.chars()).substr(0, index));
    return measure_text(*this, before, text_style(font_size(), WHITE)).size.x;
}

// Converts to text space, then tries every gap, including the one after the last character. With
// the content at x 10 and a scroll of 30, a local x of 50 becomes 70. On a tie the left gap wins.
// Each gap measures its own prefix, so the cost grows quickly with long text.
size_t TextField::index_at(double local_x) const {
    const double x = local_x - content_rect().x + scroll_;
    const size_t n = model_.chars().size();
    size_t best = 0;
    double best_d = 1e18;
    for (size_t i = 0; i <= n; ++i) {
        const double d = std::abs(caret_x(i) - x);
        if (d < best_d) {
            best_d = d;
            best = i;
        }
    }
    return best;
}

void TextField::changed() {
    blink_ = 0.0;
    keep_caret_visible();
    if (on_text_changed) on_text_changed(model_.text());
}

// Scrolls just enough to show the caret. With a content width of 102, w is 100, and a caret at 130
// moves the scroll from 0 to 30. The 2 held back leave room for the caret's own width.
void TextField::keep_caret_visible() {
    const double w = std::max(1.0, content_rect().w - 2.0);
    const double cx = caret_x(model_.caret());
    if (cx - scroll_ > w) scroll_ = cx - w;
    if (cx - scroll_ < 0.0) scroll_ = cx;
    const double total = caret_x(model_.chars().size());
    // After deletions this pulls the text back right, so no gap stays at its end; text narrower
    // than w gets scroll 0.
    scroll_ = std::clamp(scroll_, 0.0, std::max(0.0, total - w));
}

bool TextField::gui_input(const InputEvent& e) {
    const bool press = is_left_press(e);
    if (press) {
        const size_t at = index_at(e.position.x);
        // Both times come from clock_, which process() advances. last_click_ starts at -10, so a
        // first click at time 0 is not taken for a double click.
        if (clock_ - last_click_ < DOUBLE_CLICK) {
            model_.select_word_at(at);
        } else {
            model_.move_to(at, e.shift);
            // Set only for a single click, so moving the pointer after a double click leaves the
            // selected word alone.
            selecting_ = true;
        }
        last_click_ = clock_;
        blink_ = 0.0;
        return true;
    }
    if ((e.type == InputType::MouseMoved || e.type == InputType::TouchMoved) && selecting_) {
        model_.move_to(index_at(e.position.x), true);
        keep_caret_visible();
        return true;
    }
    if (e.type == InputType::MouseButtonReleased || e.type == InputType::TouchUp) {
        // Claims the release only when it ends a drag that began in this field.
        const bool was = selecting_;
        selecting_ = false;
        return was;
    }
    if (!has_focus()) return false;
    if (e.type == InputType::TextEntered) {
        // Consumed without effect: Ctrl shortcuts are handled as key presses below, and a
        // read-only field takes no text.
        if (!editable_ || e.ctrl || e.alt) return true;
        std::string s;
        utf8_append(s, e.text);
        if (model_.insert(s)) changed();
        return true;
    }
    // While focused, key releases are claimed too, except that of Escape; other event types pass
    // on.
    if (e.type != InputType::KeyPressed) return e.type == InputType::KeyReleased && e.key != Key::Escape;
    blink_ = 0.0;
    switch (e.key) {
        case Key::Left: model_.move_left(e.shift, e.ctrl); keep_caret_visible(); return true;
        case Key::Right: model_.move_right(e.shift, e.ctrl); keep_caret_visible(); return true;
        case Key::Home: model_.home(e.shift); keep_caret_visible(); return true;
        case Key::End: model_.end(e.shift); keep_caret_visible(); return true;
        case Key::Backspace:
            if (editable_ && model_.backspace(e.ctrl)) changed();
            return true;
        case Key::Delete:
            if (editable_ && model_.delete_forward(e.ctrl)) changed();
            return true;
        case Key::Enter:
            if (on_submitted) on_submitted(model_.text());
            return true;
        case Key::A:
            if (e.ctrl) model_.select_all();
            return true;
        case Key::C:
            if (e.ctrl && model_.has_selection()) clipboard() = model_.selected_text();
            return true;
        case Key::X:
            if (e.ctrl && model_.has_selection()) {
                clipboard() = model_.selected_text();
                // Inserting an empty string deletes the selection. In a read-only field the cut
                // only copies.
                if (editable_ && model_.insert("")) changed();
            }
            return true;
        case Key::V:
            if (e.ctrl && editable_ && model_.insert(clipboard())) changed();
            return true;
        // Reported as unhandled; NumberField uses Up and Down to step its value.
        case Key::Escape:
        case Key::Tab:
        case Key::Up:
        case Key::Down:
        case Key::PageUp:
        case Key::PageDown: return false;
        default:
            // Printable keys arrive as text; keep their presses from the game's shortcuts.
            return !e.ctrl && !e.alt && !(e.key >= Key::F1 && e.key <= Key::F12);
    }
}

void TextField::process(double dt) {
    clock_ += dt;
    blink_ += dt;
}

void TextField::focus_entered() { blink_ = 0.0; }

void TextField::focus_exited() {
    selecting_ = false;
    // Moving to the current caret without selecting drops the selection.
    model_.move_to(model_.caret());
    if (on_focus_exited) on_focus_exited();
}

void TextField::draw(Canvas& canvas) {
    const Rect box{{0, 0}, size()};
    const Color mod = draw_modulate();
    auto style = get_style(editable_ ? "normal" : "read_only");
    if (!style) style = get_style("normal");
    if (style) style->draw(canvas, box, mod);
    else canvas.draw_box(box, rounded_box(tint(Color::from_hex("ead9ad")), tint(Color::from_hex("8c7136")), 2, 10));

    const Rect c = content_rect();
    const int fs = font_size();
    const TextStyle st = text_style(fs, WHITE);
    // Measured from fixed letters so the line height, and with it the vertical position, is the
    // same for empty text.
    const double line_h = measure_text(*this, "Ag", st).size.y;
    const double ty = c.y + (c.h - line_h) / 2.0;
    // Reaches 1 left of and 2 right of the content so the caret is not cut at either end.
    canvas.push_clip({c.x - 1, box.y, c.w + 3, box.h});
    if (model_.chars().empty() && !placeholder_.empty()) {
        canvas.draw_text({c.x, ty}, placeholder_,
                         text_style(fs, tint(get_color("font_placeholder_color", Color::from_hex("8c968b")))));
    }
    // Painted before the text so the glyphs stay on top.
    if (model_.has_selection() && has_focus()) {
        const double a = caret_x(model_.selection_begin()) - scroll_;
        const double b = caret_x(model_.selection_end()) - scroll_;
        canvas.draw_rect({c.x + a, ty, b - a, line_h},
                         tint(get_color("selection_color", Color::from_hex("e4cf92"))));
    }
    canvas.draw_text({c.x - scroll_, ty}, model_.text(),
                     text_style(fs, tint(get_color("font_color", Color::from_hex("183047")))));
    // A 1.1 second cycle: shown for the first 0.65, hidden for 0.45. Setting blink_ to 0 therefore
    // shows the caret at once.
    if (has_focus() && editable_ && std::fmod(blink_, 1.1) < 0.65) {
        const double x = c.x + caret_x(model_.caret()) - scroll_;
        canvas.draw_rect({std::round(x), ty + 1, 2, line_h - 2},
                         tint(get_color("caret_color", Color::from_hex("284f62"))));
    }
    canvas.pop_clip();
    if (has_focus())
        if (auto f = get_style("focus")) f->draw(canvas, box, mod);
}

// ---------------------------------------------------------------------------------------------

NumberField::NumberField(std::string name) : Control(std::move(name)) {
    // Has to exist before set_value(), which writes through field_.
    field_ = &add<TextField>("", "Field");
    field_->set_mouse_filter(MouseFilter::Stop);
    field_->on_submitted = [this](const std::string&) { commit(); };
    field_->on_focus_exited = [this] { commit(); };
    set_mouse_filter(MouseFilter::Stop);
    set_value(0.0, false);
    field_->set_text(format(value_));
}

// Whole values print without decimals, others with up to three: 2.5 becomes "2.500", then "2.5". A
// small negative such as -0.0001 is trimmed to "-0" and shown as "0".
std::string NumberField::format(double v) const {
    char buf[64];
    if (range_.rounded || std::abs(v - std::round(v)) < 1e-9) {
        std::snprintf(buf, sizeof buf, "%.0f", v);
    } else {
        std::snprintf(buf, sizeof buf, "%.3f", v);
        std::string s = buf;
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s == "-0" ? "0" : s;
    }
    std::string s = buf;
    return s == "-0" ? "0" : s;
}

void NumberField::set_value(double v, bool notify) {
    v = range_.clean(v);
    const bool change = v != value_;
    value_ = v;
    // Rewritten even when the value is unchanged, so typed text that cleans to the old value is
    // replaced by its proper form.
    field_->set_text(format(value_));
    if (change && notify && on_value_changed) on_value_changed(value_);
}

void NumberField::set_range(double mn, double mx) {
    range_.set(mn, mx);
    // Fits the current value to the new range without running on_value_changed.
    set_value(value_, false);
}

void NumberField::commit() {
    // Accept full-width digits, signs and spaces, which a Chinese keyboard may give.
    std::string t;
    for (char32_t c : utf8_decode(field_->text())) {
        if (c >= U'０' && c <= U'９') c = U'0' + (c - U'０');
        else if (c == U'－' || c == U'−') c = U'-';
        else if (c == U'＋') c = U'+';
        else if (c == U'．') c = U'.';
        else if (c == U'　') c = U' ';
        utf8_append(t, c);
    }
    const auto first = t.find_first_not_of(' ');
    const auto last = t.find_last_not_of(' ');
    if (first == std::string::npos) {
        field_->set_text(format(value_));
        return;
    }
    t = t.substr(first, last - first + 1);
    double v = 0.0;
    const char* b = t.data();
    // from_chars accepts a minus sign but no leading plus, so the plus is stepped over.
    if (!t.empty() && t[0] == '+') ++b;
    auto [end, ec] = std::from_chars(b, t.data() + t.size(), v);
    // The whole text must be a number, so "12px" is refused. from_chars also reads "inf" and
    // "nan", which the finite test keeps out.
    if (ec != std::errc{} || end != t.data() + t.size() || !std::isfinite(v)) {
        field_->set_text(format(value_));  // unreadable: the old value stays
        return;
    }
    set_value(v);
}

bool NumberField::gui_input(const InputEvent& e) {
    const double arrows_x = size().x - ARROWS_WIDTH;
    const bool press = is_left_press(e);
    if (press && e.position.x >= arrows_x) {
        // value_ is read only after this, so a commit run by the loss of focus counts in the step.
        field_->release_focus();
        // The sign serves both as the direction of the step and as the mark of the held arrow in
        // draw().
        arrow_down_ = e.position.y < size().y / 2.0 ? 1 : -1;
        set_value(value_ + arrow_down_ * range_.step);
        return true;
    }
    if (e.type == InputType::MouseButtonReleased || e.type == InputType::TouchUp) {
        arrow_down_ = 0;
        return true;
    }
    if (e.type == InputType::MouseWheel) {
        // Takes typed text first: with 5 stored, "8" typed and a step of 1, one notch up gives 9.
        // Both the commit and the step may run on_value_changed.
        commit();
        set_value(value_ + e.wheel * range_.step);
        return true;
    }
    if (e.type == InputType::KeyPressed && (e.key == Key::Up || e.key == Key::Down)) {
        commit();
        set_value(value_ + (e.key == Key::Up ? range_.step : -range_.step));
        return true;
    }
    return false;
}

void NumberField::layout() {
    // The field and its arrows share one box; the field itself draws no box of its own.
    auto box = field_->get_style("normal");
    // Done once. After the override, get_style("normal") returns the bare style, and taking that
    // as box_style_ would lose the visible box.
    if (box && !field_style_) {
        box_style_ = box;
        auto bare = std::make_shared<EmptyStyleBox>();
        // Keeps the margins so the text sits where the original style would put it.
        bare->content_margin = box->content_margin;
        field_style_ = bare;
        field_->add_style_override("normal", field_style_);
        field_->add_style_override("read_only", field_style_);
    }
    field_->set_rect({0, 0, size().x - ARROWS_WIDTH, size().y});
}

void NumberField::draw(Canvas& canvas) {
    const Rect box{{0, 0}, size()};
    if (box_style_) box_style_->draw(canvas, box, draw_modulate());
    else canvas.draw_box(box, rounded_box(tint(Color::from_hex("ead9ad")), tint(Color::from_hex("8c7136")), 2, 10));
    const double x = size().x - ARROWS_WIDTH;
    const Color ic = tint(get_color("icon_color", Color::from_hex("183047")));
    canvas.draw_rect({x, 7, 1.5, size().y - 14}, ic.with_alpha(ic.a * 0.35));
    const double cx = x + ARROWS_WIDTH / 2.0 - 1.0;
    const double h = size().y;
    // Each triangle has its base near the middle and its tip 6 away: at height 40 the upper one
    // runs from 16.8 to 10.8, the lower from 23.2 to 29.2.
    const Vec2 up[3] = {{cx - 5, h * 0.42}, {cx + 5, h * 0.42}, {cx, h * 0.42 - 6}};
    const Vec2 dn[3] = {{cx - 5, h * 0.58}, {cx + 5, h * 0.58}, {cx, h * 0.58 + 6}};
    const Color held = tint(Color::from_hex("735a22"));
    canvas.draw_colored_polygon(up, arrow_down_ == 1 ? held : ic);
    canvas.draw_colored_polygon(dn, arrow_down_ == -1 ? held : ic);
}

}  // namespace yw::ui
