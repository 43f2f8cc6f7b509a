/*
 * Builds the buttons and labels of the night interface and brings system dialogs and panels into
 * the same look. A builder adds its widget under ctx.ui, which must be set, and returns a
 * reference for further set-up. clear_ui() empties such a parent, so those references must not be
 * kept past it. On the way in, label colours go through night_text_color(), and button texts lose
 * their key hints on phones.
 */
#include "ui/night_widgets.h"

#include "ui/ui_root.h"

namespace yw::ui::night {

Color night_text_color(Color given) {
    struct Swap {
        Color from, to;
    };
    static const Swap SWAPS[] = {
        {INK, rgb(0x183047)},
        {FADED, rgb(0x5f6b70)},
        {TEAL, rgb(0x28605e)},
    };
    // Compared as the bytes they are drawn with, so "30452f" parsed at run time matches too.
    const auto bytes = given.to_bytes();
    // The given alpha is carried over to the night colour. This table is searched before the verb
    // table, so it wins if a colour stands in both.
    for (const Swap& s : SWAPS)
        if (s.from.to_bytes() == bytes) return s.to.with_alpha(given.a);
    // The verb colours (CORAL is the bite colour) take their night form from the verb table.
    for (const VerbLook& look : VERB_LOOKS)
        if (rgb(look.colour).to_bytes() == bytes) return rgb(look.night_colour, given.a);
    return given;
}

std::string replace_key_hints(std::string text,
                              const std::function<std::string(std::string_view)>& name) {
    // One pass, so a key written in place of one suffix is never read as another.
    static constexpr std::string_view HINTS[] = {"F2", "F5", "Esc", "R", "H"};
    std::string out;
    for (size_t at = 0; at < text.size();) {
        bool replaced = false;
        for (std::string_view hint : HINTS) {
            // A hint counts only after a space, so a text that is just "F2" stays as it is. at + 1
            // may equal text.size(); compare() accepts that as an empty rest, which matches no
            // hint.
            if (text[at] != ' ' || text.compare(at + 1, hint.size(), hint) != 0) continue;
            const std::string shown = name(hint);
            // The space goes with the hint, so it is written back only when there is something to
            // show: if `name` gives "Y" for "F2", "返回编辑 F2" becomes "返回编辑 Y".
            if (!shown.empty()) out.append(" ").append(shown);
            at += hint.size() + 1;
            replaced = true;
            break;
        }
        // Copying byte by byte keeps Chinese text whole, since no byte of a multi-byte UTF-8
        // character equals a space.
        if (!replaced) out.push_back(text[at++]);
    }
    return out;
}

std::string strip_key_hints(std::string text) {
    return replace_key_hints(std::move(text), [](std::string_view) { return std::string(); });
}

Button& button(const BuildContext& ctx, std::string text, const Rect& r, std::function<void()> action,
               bool primary, bool small) {
    if (ctx.mobile) text = strip_key_hints(std::move(text));
    Button& b = ctx.ui->add<Button>(std::move(text));
    b.set_rect(r);
    b.set_cursor(Cursor::PointingHand);
    b.on_pressed = std::move(action);
    if (!ctx.keyboard_focus) b.set_focus_mode(FocusMode::None);
    apply_button(b, primary, small);
    b.set_size(r.size());  // the minimum height may have grown it
    return b;
}

Label& text_label(const BuildContext& ctx, std::string text, const Rect& r, int size, Color color,
                  bool /*strong*/) {
    Label& l = ctx.ui->add<Label>(std::move(text));
    l.set_rect(r);
    l.set_font_size(std::max(size, LABEL_MIN_SIZE));
    l.set_color(night_text_color(color));
    l.set_autowrap(true);
    l.set_mouse_filter(MouseFilter::Ignore);
    return l;
}

void clear_ui(Control& ui, Vec2 offset) {
    ui.clear_children();
    ui.set_position(offset);
}

void apply_ui_theme(Dialog& d) {
    d.set_theme(make_theme());
    d.set_min_button_size({100, 42});
    d.style_button = [](Button& b, bool primary) { apply_button(b, primary, false); };
    for (size_t i = 0; i < d.buttons().size(); ++i) {
        Button* b = d.buttons()[i];
        apply_button(*b, b == d.default_button(), false);
        // Set after the styling, which may bring a minimum of its own; the larger value wins on
        // each axis, so a minimum of 140 × 30 becomes 140 × 42.
        b->set_min_size({std::max(100.0, b->min_size().x), std::max(42.0, b->min_size().y)});
    }
    if (Button* cancel = d.find_as<Button>("Cancel")) cancel->set_text("取消");
}

// ---------------------------------------------------------------------------------------------

// ---------------------------------------------------------------------------------------------

std::shared_ptr<NinePatchStyleBox> clay_style(const Texture* texture, const Rect& region, Color tint) {
    auto s = std::make_shared<NinePatchStyleBox>();
    s->texture = texture;
    s->region = region;
    // Source margins are cut from the picture and dest margins are what they are drawn as: a 200 ×
    // 160 region leaves a 104 × 80 middle to stretch.
    s->source = Margins{48, 40, 48, 40};
    s->dest = Margins{14, 10, 14, 10};
    s->tint = tint;
    // Without the picture a plain cream box keeps the panel readable.
    s->fallback = skin("panel", tint);
    return s;
}

}  // namespace yw::ui::night
