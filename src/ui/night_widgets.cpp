#include "ui/night_widgets.h"

#include <cmath>
#include <numbers>
#include <vector>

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
    for (const Swap& s : SWAPS)
        if (s.from.to_bytes() == bytes) return s.to.with_alpha(given.a);
    // The verb colours (CORAL is the bite colour) take their night form from the verb table.
    for (const VerbLook& look : VERB_LOOKS)
        if (rgb(look.colour).to_bytes() == bytes) return rgb(look.night_colour, given.a);
    return given;
}

std::string strip_key_hints(std::string text) {
    for (const char* hint : {" F2", " F5", " Esc", " R", " H"}) {
        const std::string h = hint;
        std::string out;
        size_t at = 0;
        for (size_t p; (p = text.find(h, at)) != std::string::npos; at = p + h.size())
            out.append(text, at, p - at);
        out.append(text, at, std::string::npos);
        text = std::move(out);
    }
    return text;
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
        b->set_min_size({std::max(100.0, b->min_size().x), std::max(42.0, b->min_size().y)});
    }
    if (Button* cancel = d.find_as<Button>("Cancel")) cancel->set_text("取消");
}

// ---------------------------------------------------------------------------------------------

std::shared_ptr<FlatStyleBox> card_style(bool inset) {
    auto s = skin("panel")->copy();
    if (inset) {
        s->bg_color = rgb(0xf2edda);
        s->corner_radius = 22.0;
        s->border_width = 1.0;
        s->border_color = rgb(0xd8d6bd);
        s->shadow_size = 0.0;
    } else {
        s->bg_color = rgb(0xfff8e3);
        s->corner_radius = 32.0;
        s->border_width = 2.0;
        s->border_color = rgb(0xc6bf98);
        s->shadow_color = Color(0.015, 0.04, 0.055, 0.32);
        s->shadow_size = 22.0;
        s->shadow_offset = {0, 10};
    }
    return s;
}

Panel& card(Control& ui, const Rect& r, std::string name, bool inset) {
    Panel& p = ui.add<Panel>(std::move(name));
    p.set_rect(r);
    p.set_mouse_filter(MouseFilter::Ignore);
    p.set_style(card_style(inset));
    return p;
}

ColorRect& shade(Control& ui) {
    ColorRect& c = ui.add<ColorRect>(Color(0.015, 0.035, 0.055, 0.64), "DialogShade");
    // The canvas, in the coordinates of `ui` (which sits at the design frame's offset).
    const Vec2 origin = ui.from_global({0, 0});
    const UiRoot* r = ui.ui_root();
    const Vec2 far = ui.from_global(r ? r->canvas_size() : Vec2{1280, 800});
    c.set_rect({origin, far - origin});
    return c;
}

Picture& frog(Control& ui, const Rect& r) {
    Picture& p = ui.add<Picture>(FROG_FRONT_PATH, FROG_FRONT_REGION, "DialogFrog");
    p.set_rect(r);
    p.set_fit(FitMode::Keep);
    p.set_mouse_filter(MouseFilter::Ignore);
    p.fallback = draw_frog_fallback;
    return p;
}

void reveal(Control& ui) {
    UiRoot* root = ui.ui_root();
    for (Control* c : ui.children()) {
        if (c->name() == "DialogShade") continue;
        c->set_modulate(c->modulate().with_alpha(0.0));
        if (!root) {
            c->set_modulate(c->modulate().with_alpha(1.0));
            continue;
        }
        root->create_tween()->bind(*c).value(
            [c](double a) { c->set_modulate(c->modulate().with_alpha(a)); }, 0.0, 1.0, REVEAL_TIME);
    }
}

namespace {
std::vector<Vec2> ellipse(Vec2 c, double rx, double ry, int n = 48) {
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        pts.push_back({c.x + std::cos(a) * rx, c.y + std::sin(a) * ry});
    }
    return pts;
}
}  // namespace

void draw_frog_fallback(Canvas& canvas, const Rect& r, Color tint) {
    // The front-facing frog in the picture's own 550 × 470 box, scaled into r.
    const double s = std::min(r.w / 550.0, r.h / 470.0);
    const Vec2 o{r.x + (r.w - 550 * s) / 2, r.y + (r.h - 470 * s) / 2};
    auto P = [&](double x, double y) { return Vec2{o.x + x * s, o.y + y * s}; };
    const Color ink = rgb(0x183047) * tint, body = rgb(0x6fbf5a) * tint, shadeC = rgb(0x3f8a44) * tint;
    const Color belly = rgb(0xf2e6b0) * tint, cheek = rgb(0xe99a8a, 0.85) * tint, white = rgb(0xfff8e3) * tint;
    auto blob = [&](Vec2 c, double rx, double ry, Color fill, double outline) {
        auto pts = ellipse(P(c.x, c.y), rx * s, ry * s);
        if (outline > 0) canvas.draw_colored_polygon(ellipse(P(c.x, c.y), rx * s + outline * s, ry * s + outline * s), ink);
        canvas.draw_colored_polygon(pts, fill);
    };
    canvas.draw_colored_polygon(ellipse(P(275, 440), 210 * s, 22 * s), Color(0.02, 0.06, 0.08, 0.25 * tint.a));
    blob({150, 395}, 70, 42, body, 5);  // feet
    blob({400, 395}, 70, 42, body, 5);
    blob({275, 300}, 200, 140, body, 6);  // body
    blob({275, 330}, 120, 90, belly, 0);
    blob({180, 150}, 74, 72, body, 6);  // eye bumps
    blob({370, 150}, 74, 72, body, 6);
    canvas.draw_colored_polygon(ellipse(P(275, 215), 150 * s, 40 * s), body);  // join the bumps
    blob({180, 148}, 50, 52, white, 3);
    blob({370, 148}, 50, 52, white, 3);
    blob({188, 156}, 28, 32, ink, 0);
    blob({362, 156}, 28, 32, ink, 0);
    blob({198, 142}, 9, 9, white, 0);
    blob({372, 142}, 9, 9, white, 0);
    blob({150, 262}, 30, 18, cheek, 0);
    blob({400, 262}, 30, 18, cheek, 0);
    canvas.draw_arc(P(275, 228), 46 * s, 0.25 * std::numbers::pi, 0.75 * std::numbers::pi, ink, 6 * s);
    canvas.draw_arc(P(275, 300), 185 * s, 0.15 * std::numbers::pi, 0.85 * std::numbers::pi, shadeC, 5 * s);
}

// ---------------------------------------------------------------------------------------------

std::shared_ptr<NinePatchStyleBox> clay_style(const Texture* texture, const Rect& region, Color tint) {
    auto s = std::make_shared<NinePatchStyleBox>();
    s->texture = texture;
    s->region = region;
    s->source = Margins{48, 40, 48, 40};
    s->dest = Margins{14, 10, 14, 10};
    s->tint = tint;
    // Without the picture a plain cream box keeps the panel readable.
    s->fallback = skin("panel", tint);
    return s;
}

}  // namespace yw::ui::night
