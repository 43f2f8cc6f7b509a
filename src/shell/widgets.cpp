#include "shell/widgets.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/canvas.h"
#include "platform/color.h"
#include "ui/theme.h"
#include "ui/tween.h"
#include "ui/widgets.h"

namespace yw {

std::string night_text_colour(std::string_view hex) {
    struct Pair {
        std::string_view from, to;
    };
    static constexpr Pair table[] = {
        {"30452f", "183047"}, {"69745b", "5f6b70"}, {"526f3c", "28605e"},
        {"397bbd", "275f8a"}, {"b28220", "806018"}, {"c44747", "a44343"},
    };
    for (const Pair& p : table) {
        if (p.from == hex) return std::string(p.to);
    }
    return std::string(hex);
}

namespace {

std::shared_ptr<ui::FlatStyleBox> box(std::string_view bg, std::string_view border, double radius,
                                      double border_width = 2.0) {
    auto s = std::make_shared<ui::FlatStyleBox>();
    s->bg_color = Color::from_hex(bg);
    s->border_color = Color::from_hex(border);
    s->border_width = border_width;
    s->corner_radius = radius;
    return s;
}

class Moon : public ui::Control {
public:
    Moon(int rating, bool on_dark) : Control("DifficultyMoon"), rating_(rating), on_dark_(on_dark) {
        set_mouse_filter(ui::MouseFilter::Ignore);
    }
    void draw(Canvas& canvas) override {
        const Vec2 c = size() * 0.5;
        const double r = 0.37 * std::min(size().x, size().y);
        const Color outline = tint(Color::from_hex("243849"));
        const Color fill = tint(Color::from_hex(rating_ >= 5 ? "ee8374" : "ffe9ac"));
        constexpr double pi = std::numbers::pi;
        if (rating_ <= 2) {
            std::vector<Vec2> pts;
            for (int i = 0; i <= 40; ++i) {
                const double a = -pi / 2 - pi * i / 40.0;
                pts.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
            }
            for (int i = 1; i <= 39; ++i) {
                const double t = pi * i / 40.0;
                pts.push_back(c + Vec2{-0.25 * std::sin(t), std::cos(t)} * r);
            }
            canvas.draw_colored_polygon(pts, fill);
            pts.push_back(pts.front());
            canvas.draw_polyline(pts, outline, 2.0);
        } else {
            canvas.draw_circle(c, r + 2.0, outline);
            canvas.draw_circle(c, r, fill);
            const Color spot = tint(Color::from_hex(rating_ >= 5 ? "c95f5e" : "e6ca88"));
            canvas.draw_circle(c + Vec2{-0.32, -0.22} * r, 0.19 * r, spot);
            canvas.draw_circle(c + Vec2{0.3, 0.34} * r, 0.12 * r, spot);
        }
        (void)on_dark_;
    }

private:
    int rating_;
    bool on_dark_;
};

}  // namespace

void style_button(ui::Button& button, bool primary, bool small) {
    const double radius = small ? 10.0 : 24.0;
    button.add_style_override("normal", primary ? box("ffe49a", "8c7136", radius)
                                                : box("fffdf3", "8c968b", radius));
    auto hover = box("ffe49a", "8c7136", radius);
    hover->bg_color = hover->bg_color * Color(1.08, 1.08, 1.06);
    button.add_style_override("hover", hover);
    button.add_style_override("pressed", box("ead9ad", "8c7136", radius));
    button.add_style_override("disabled", box("eee9dd", "aaa99c", radius));
    button.add_color_override("font_color", Color::from_hex(primary ? "284f62" : "183047"));
    button.add_color_override("font_hover_color", Color::from_hex("183047"));
    button.add_color_override("font_pressed_color", Color::from_hex("735a22"));
    button.add_color_override("font_disabled_color", Color::from_hex("7d807a"));
    button.add_font_size_override("font_size", small ? 18 : 20);
    button.set_min_size({0.0, small ? 40.0 : 44.0});
}

ui::Control& add_dialog_card(ui::Control& parent, const Rect& rect, std::string name, bool inset) {
    auto& p = parent.add<ui::Panel>(std::move(name));
    p.set_rect(rect);
    p.set_mouse_filter(ui::MouseFilter::Ignore);
    auto style = inset ? box("f2edda", "d8d6bd", 22, 1) : box("fff8e3", "c6bf98", 32, 2);
    if (!inset) {
        style->shadow_color = Color(0.015, 0.04, 0.055, 0.32);
        style->shadow_size = 22;
        style->shadow_offset = {0, 10};
    }
    p.set_style(style);
    return p;
}

ui::Control& add_dialog_frog(ui::Control& parent, const Rect& rect) {
    auto& pic = parent.add<ui::Picture>("assets/ui/level_map/frog_front_v3.png",
                                        Rect{350, 440, 550, 470}, "DialogFrog");
    pic.set_rect(rect);
    pic.set_fit(ui::FitMode::Keep);
    pic.set_mouse_filter(ui::MouseFilter::Ignore);
    return pic;
}

ui::Control& add_pause_panel(ui::Control& parent, const Rect& rect) {
    auto& p = parent.add<ui::Panel>("PausePanel");
    p.set_rect(rect);
    p.set_mouse_filter(ui::MouseFilter::Ignore);
    auto style = box("fff8df", "a6ac93", 30, 3);
    style->shadow_color = Color(0.01, 0.025, 0.04, 0.35);
    style->shadow_size = 18;
    style->shadow_offset = {0, 8};
    p.set_style(style);
    return p;
}

ui::Button& add_hud_icon_button(ui::Control& parent, std::string_view symbol) {
    auto& b = parent.add<ui::Button>("", "Hud_" + std::string(symbol));
    b.set_focus_mode(ui::FocusMode::None);
    b.set_cursor(ui::Cursor::PointingHand);
    const std::string sym(symbol);
    b.icon_draw = [sym](Canvas& canvas, const Rect& r, Color) {
        canvas.draw_circle(r.center(), std::min(r.w, r.h) * 0.5, Color::from_hex("fff5d9"));
        const double k = std::min(r.w, r.h) / 48.0;
        const Vec2 o = r.center() - Vec2{24, 24} * k;
        const Color ink = Color::from_hex("172d40");
        auto at = [&](double x, double y) { return o + Vec2{x, y} * k; };
        if (sym == "pause") {
            canvas.draw_line(at(18, 13), at(18, 35), ink, 4 * k);
            canvas.draw_line(at(30, 13), at(30, 35), ink, 4 * k);
        } else if (sym == "restart") {
            canvas.draw_arc(at(24, 25), 11 * k, -0.68 * std::numbers::pi, 0.95 * std::numbers::pi, ink,
                            3 * k);
            const Vec2 pts[] = {at(18, 9), at(18, 17), at(10, 17)};
            canvas.draw_polyline(pts, ink, 3 * k);
        } else {
            const Vec2 bulb[] = {at(20, 31), at(20, 28), at(16, 24), at(15, 20), at(17, 15), at(21, 12),
                                 at(27, 12), at(31, 15), at(33, 20), at(32, 24), at(28, 28), at(28, 31)};
            canvas.draw_polyline(bulb, ink, 2.6 * k);
            canvas.draw_line(at(20, 34), at(28, 34), ink, 2.6 * k);
            canvas.draw_line(at(22, 38), at(26, 38), ink, 2.6 * k);
        }
    };
    auto empty = std::make_shared<ui::EmptyStyleBox>();
    for (const char* state : {"normal", "hover", "pressed", "disabled", "focus"}) {
        b.add_style_override(state, empty);
    }
    return b;
}

ui::Control& add_difficulty_moon(ui::Control& parent, int rating, bool on_dark) {
    return parent.add<Moon>(rating, on_dark);
}

void reveal_dialog(ui::Control& parent, ui::UiRoot& root, bool skip_shade) {
    for (ui::Control* child : parent.children()) {
        if (skip_shade && child->name() == "DialogShade") continue;
        Color m = child->modulate();
        m.a = 0.0;
        child->set_modulate(m);
        ui::Ref<ui::Control> ref(child);
        root.create_tween()
            ->value([ref](double a) {
                if (ui::Control* c = ref.get()) {
                    Color mod = c->modulate();
                    mod.a = a;
                    c->set_modulate(mod);
                }
            }, 0.0, 1.0, 0.18)
            .bind(*child);
    }
}

}  // namespace yw
