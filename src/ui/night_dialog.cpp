/*
 * Builds the shared parts of a dialog on a given control: a veil, cards, the frog picture and the
 * fade-in. The builders add a child to the control and return a reference for the caller to
 * adjust. reveal() walks the children present at the time of the call, so it belongs after they
 * have been added. The veil is told apart by its name "DialogShade", which must stay the same in
 * CanvasShade and reveal().
 */
#include "ui/night_dialog.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "ui/night_skin.h"
#include "ui/ui_root.h"

namespace yw::ui::night {

std::shared_ptr<FlatStyleBox> card_style(bool inset) {
    // skin() hands out a cached object shared with other users, so the changes below go to a copy.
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

namespace {

// The veil covers the canvas in the coordinates of its parent (which sits at the design
// frame's offset), measured again at every layout pass so a resized window stays covered.
class CanvasShade final : public ColorRect {
public:
    CanvasShade() : ColorRect(Color(0.015, 0.035, 0.055, 0.64), "DialogShade") {}
    void layout() override { fit(); }
    void fit() {
        Control* p = parent();
        if (!p) return;
        // Both canvas corners are converted into the parent's coordinates. With the parent at
        // (100, 50), unscaled, on a 1280 × 800 canvas, they become (-100, -50) and (1180, 750),
        // and the size is again 1280 × 800.
        const Vec2 origin = p->from_global({0, 0});
        const UiRoot* r = ui_root();
        const Vec2 far = p->from_global(r ? r->canvas_size() : Vec2{1280, 800});
        set_rect({origin, far - origin});
    }
};

}  // namespace

ColorRect& shade(Control& ui) {
    CanvasShade& c = ui.add<CanvasShade>();
    // Fitted at once, so the veil has its full size before the first layout pass.
    c.fit();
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
        // Without an interface root there is no tween to bring the alpha back, so the child is
        // made opaque at once. Either way a child ends at alpha 1, whatever it had before.
        if (!root) {
            c->set_modulate(c->modulate().with_alpha(1.0));
            continue;
        }
        // The setter holds a bare pointer to the child, hence the bind to that same child.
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

// One scale for both axes keeps the proportions, and the rest is split as a margin: a 1100 × 470
// rect gives s = 1 and a left offset of 275.
void draw_frog_fallback(Canvas& canvas, const Rect& r, Color tint) {
    // The front-facing frog in the picture's own 550 × 470 box, scaled into r.
    const double s = std::min(r.w / 550.0, r.h / 470.0);
    const Vec2 o{r.x + (r.w - 550 * s) / 2, r.y + (r.h - 470 * s) / 2};
    auto P = [&](double x, double y) { return Vec2{o.x + x * s, o.y + y * s}; };
    const Color ink = rgb(0x183047) * tint, body = rgb(0x6fbf5a) * tint, shadeC = rgb(0x3f8a44) * tint;
    const Color belly = rgb(0xf2e6b0) * tint, cheek = rgb(0xe99a8a, 0.85) * tint, white = rgb(0xfff8e3) * tint;
    auto blob = [&](Vec2 c, double rx, double ry, Color fill, double outline) {
        auto pts = ellipse(P(c.x, c.y), rx * s, ry * s);
        // The outline is a larger ink ellipse under the fill, so later blobs cover the outlines
        // they overlap. The order of the calls below is therefore part of the picture.
        if (outline > 0) canvas.draw_colored_polygon(ellipse(P(c.x, c.y), rx * s + outline * s, ry * s + outline * s), ink);
        canvas.draw_colored_polygon(pts, fill);
    };
    // The ground shadow takes just the alpha of the tint, so it fades with the frog but is not
    // recoloured.
    canvas.draw_colored_polygon(ellipse(P(275, 440), 210 * s, 22 * s), Color(0.02, 0.06, 0.08, 0.25 * tint.a));
    blob({150, 395}, 70, 42, body, 5);  // feet
    blob({400, 395}, 70, 42, body, 5);
    blob({275, 300}, 200, 140, body, 6);  // body
    blob({275, 330}, 120, 90, belly, 0);
    blob({180, 150}, 74, 72, body, 6);  // eye bumps
    blob({370, 150}, 74, 72, body, 6);
    // This patch spans y 175 to 255 and hides the ink between bumps and body. It must come before
    // the eye whites, which reach down to y = 200 and would lose their lower edge.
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

}  // namespace yw::ui::night
