/*
 * Makes the box styles of the interface and hands them out in three ways: drawn directly by
 * panel(), set on one button by apply_button(), or gathered by type name in make_theme(). All of
 * them go through skin(), which looks in a cache and calls make_skin() on a miss; make_skin()
 * takes its colours from row_for(). The focus ring is separate, a single object shared by buttons,
 * fields and sliders. Since styles are shared, a change to one would show wherever it is used.
 */
#include "ui/night_skin.h"

#include <map>
#include <tuple>

#include "ui/button.h"

namespace yw::ui::night {

namespace {

// border_color counts only when border is true; make_skin() skips it otherwise.
struct SkinRow {
    Color background;
    bool border;
    Color border_color;
};

// "panel" needs its own row because the fallback has the same cream fill but adds a border. A
// mistyped key therefore gives a bordered cream box, not an error.
SkinRow row_for(std::string_view key) {
    if (key == "primary") return {BUTTER, true, rgb(0x8c7136)};
    if (key == "pressed") return {rgb(0xead9ad), true, rgb(0x8c7136)};
    if (key == "disabled") return {rgb(0xeee9dd), true, rgb(0xaaa99c)};
    if (key == "button") return {rgb(0xfffdf3), true, rgb(0x8c968b)};
    if (key == "panel") return {CREAM, false, TRANSPARENT};
    return {CREAM, true, rgb(0x8c968b)};
}

std::shared_ptr<FlatStyleBox> make_skin(std::string_view key, Color tint, bool compact) {
    const SkinRow row = row_for(key);
    auto s = std::make_shared<FlatStyleBox>();
    // The tint is multiplied into fill and border here, once, which is why it has to be part of
    // the cache key.
    s->bg_color = row.background * tint;
    if (row.border) {
        s->border_width = 2.0;
        s->border_color = row.border_color * tint;
    }
    // compact has no effect on this key: radius and margins stay at the panel's values.
    if (key == "panel") {
        // Panels are never compact.
        s->corner_radius = 18.0;
        s->content_margin = Margins::hv(26.0, 24.0);
    } else {
        s->corner_radius = compact ? 10.0 : 24.0;
        s->content_margin = compact ? Margins::hv(12.0, 5.0) : Margins::hv(20.0, 9.0);
    }
    return s;
}

}  // namespace

std::shared_ptr<const FlatStyleBox> skin(std::string_view key, Color tint, bool compact) {
    using Key = std::tuple<std::string, double, double, double, double, bool>;
    // Entries are never dropped and tint channels are compared exactly, so a tint that changes
    // from frame to frame would add a new style each time. Use a few fixed tints.
    static std::map<Key, std::shared_ptr<const FlatStyleBox>> cache;
    // compact is part of the key for panels too, so skin("panel") and skin("panel", WHITE, true)
    // are two objects that look the same.
    const Key k{std::string(key), tint.r, tint.g, tint.b, tint.a, compact};
    auto it = cache.find(k);
    if (it != cache.end()) return it->second;
    auto s = make_skin(key, tint, compact);
    cache.emplace(k, s);
    return s;
}

void panel(Canvas& canvas, const Rect& at, std::string_view key, Color tint) {
    skin(key, tint)->draw(canvas, at);
}

std::shared_ptr<const FlatStyleBox> focus_style() {
    // Made on the first call and kept, so repeated calls return the same ring.
    static const std::shared_ptr<const FlatStyleBox> ring = [] {
        auto s = std::make_shared<FlatStyleBox>();
        // The mint glow of the target outline between two ink lines: it must read over the
        // night pond and on the cream cards alike, for players who find their way by the keys
        // or the pad.
        s->draw_center = false;
        // The middle stays empty, so the ring can lie over a button's own box without hiding it.
        s->bg_color = TRANSPARENT;
        s->border_width = 3.0;
        s->border_color = rgb(0xbcf3ca);
        s->edge_color = rgb(0x172d40).with_alpha(0.9);
        s->edge_width = 1.5;
        s->corner_radius = 7.0;
        return s;
    }();
    return ring;
}

// primary changes just the normal box and the normal text colour; the other states look the same
// for both kinds. These are overrides on the one button, and text is 20 or 18 in size where the
// theme's default is 18.
void apply_button(Button& b, bool primary, bool compact) {
    b.set_flat(false);
    b.add_font_size_override("font_size", compact ? 18 : 20);
    // Only the height is replaced. A compact button with a minimum width of 120 ends up with {120,
    // 40}.
    b.set_min_size({b.min_size().x, compact ? 40.0 : 44.0});
    b.add_style_override("normal", skin(primary ? "primary" : "button", WHITE, compact));
    // Plain buttons also turn butter yellow under the pointer. The tint lifts the fill a little
    // above a primary button's resting one: its blue channel goes from 0.604 to about 0.640.
    b.add_style_override("hover", skin("primary", Color(1.08, 1.08, 1.06), compact));
    b.add_style_override("pressed", skin("pressed", WHITE, compact));
    b.add_style_override("disabled", skin("disabled", WHITE, compact));
    b.add_style_override("focus", focus_style());
    b.add_color_override("font_color", primary ? MINT : TEXT);
    b.add_color_override("font_hover_color", TEXT);
    b.add_color_override("font_pressed_color", GOLD);
    b.add_color_override("font_hover_pressed_color", GOLD);
    b.add_color_override("font_disabled_color", DISABLED_TEXT);
    b.add_color_override("font_focus_color", MINT);
    b.add_color_override("font_shadow_color", TRANSPARENT);
}

std::shared_ptr<const Theme> make_theme(const std::string& font) {
    static std::shared_ptr<const Theme> made;
    // Every later call leaves here, so a new font or a changed colour has no effect once the theme
    // exists.
    if (made) return made;
    auto t = std::make_shared<Theme>();
    t->default_font = font;
    t->default_font_size = 18;
    const Color white = WHITE;

    // These types share one set of compact boxes. Their hover box is the untinted primary one,
    // unlike the brightened box that apply_button() sets.
    for (const char* type : {"Button", "CheckButton", "MenuButton", "OptionButton", "CheckBox"}) {
        t->set_style(type, "normal", skin("button", white, true));
        t->set_style(type, "hover", skin("primary", white, true));
        t->set_style(type, "hover_pressed", skin("primary", white, true));
        t->set_style(type, "pressed", skin("pressed", white, true));
        t->set_style(type, "disabled", skin("disabled", white, true));
        t->set_style(type, "focus", focus_style());
        for (const char* c : {"font_color", "font_hover_color", "font_pressed_color",
                              "font_hover_pressed_color", "font_focus_color"})
            t->set_color(type, c, TEXT);
        t->set_color(type, "font_disabled_color", DISABLED_TEXT);
        for (const char* c : {"icon_normal_color", "icon_hover_color", "icon_pressed_color",
                              "icon_focus_color"})
            t->set_color(type, c, TEXT);
        t->set_color(type, "icon_disabled_color", MUTED);
    }
    for (const char* type : {"TextField", "TextArea"}) {
        // A single-line field gets the tan bordered box with compact margins. A text area gets the
        // borderless cream one, which keeps its wide 26 and 24 margins although compact is passed.
        const char* box = std::string_view(type) == "TextField" ? "pressed" : "panel";
        t->set_style(type, "normal", skin(box, white, true));
        // The same box as "normal", and the text colour below matches too, so a read-only field
        // looks like an editable one.
        t->set_style(type, "read_only", skin(box, white, true));
        t->set_style(type, "focus", focus_style());
        t->set_color(type, "font_color", TEXT);
        t->set_color(type, "font_uneditable_color", TEXT);
        t->set_color(type, "font_selected_color", TEXT);
        t->set_color(type, "caret_color", MINT);
        t->set_color(type, "selection_color", SELECTION);
        t->set_color(type, "font_placeholder_color", MUTED);
    }
    // The same colour as the fallback in Label::color(), so labels look alike with or without this
    // entry.
    t->set_color("Label", "font_color", TEXT);
    t->set_color("TooltipLabel", "font_color", TEXT);
    for (const char* type : {"Panel", "PanelContainer", "Dialog", "PopupList", "PopupPanel", "TooltipPanel"})
        t->set_style(type, "panel", skin("panel"));
    // Adds to the "panel" box set in the loop above; PopupList::draw() asks for both by these
    // names.
    t->set_style("PopupList", "hover", skin("primary", white, true));
    t->set_color("PopupList", "font_color", TEXT);
    t->set_color("PopupList", "font_hover_color", MINT);
    t->set_color("PopupList", "font_disabled_color", DISABLED_TEXT);
    for (const char* type : {"ScrollList", "ItemList", "Tree"}) {
        t->set_style(type, "panel", skin("panel"));
        t->set_style(type, "selected", skin("primary", white, true));
        t->set_style(type, "selected_focus", skin("primary", white, true));
        t->set_color(type, "font_color", TEXT);
        t->set_color(type, "font_selected_color", MINT);
    }
    t->set_color("Dialog", "title_color", TEXT);
    t->set_style("Slider", "slider", skin("pressed", white, true));
    t->set_style("Slider", "grabber_area", skin("primary", white, true));
    // Brighter than the normal grabber area: the blue channel of the fill rises from 0.604 to
    // about 0.664.
    t->set_style("Slider", "grabber_area_highlight", skin("primary", Color(1.2, 1.2, 1.1), true));
    t->set_style("Slider", "focus", focus_style());
    // The scroll bar's parts come on top of the list styles set for "ScrollList" in the loop
    // above.
    t->set_style("ScrollList", "scroll", skin("pressed", white, true));
    t->set_style("ScrollList", "grabber", skin("button", white, true));
    t->set_style("ScrollList", "grabber_highlight", skin("primary", white, true));
    t->set_color("NumberField", "icon_color", TEXT);
    // Stored last, so the early return at the top can never hand out a half-filled theme.
    made = t;
    return made;
}

}  // namespace yw::ui::night
