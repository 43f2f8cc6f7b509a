#pragma once
// Box styles and themes. A theme is a table of (widget type, key) → style / colour / font size /
// constant; controls read it through Control::get_* so that a per-control override, a theme set
// on an ancestor and the root's theme stack in that order.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "ui/platform_types.h"

namespace yw::ui {

struct Margins {
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    static Margins all(double m) { return {m, m, m, m}; }
    static Margins hv(double h, double v) { return {h, v, h, v}; }
};

// A plain rounded box for widgets' own parts (knobs, tracks) outside the theme.
inline BoxStyle rounded_box(Color fill, Color border = TRANSPARENT, double border_width = 0.0,
                            double radius = 0.0) {
    BoxStyle b;
    b.fill = fill;
    b.border = border;
    b.border_width = border_width;
    b.corner_radius = radius;
    return b;
}

class StyleBox {
public:
    virtual ~StyleBox() = default;
    virtual void draw(Canvas& canvas, const Rect& r, Color tint = {1, 1, 1, 1}) const = 0;
    virtual std::shared_ptr<StyleBox> clone() const = 0;

    Margins content_margin;
    Rect content_rect(const Rect& r) const {
        return {r.x + content_margin.left, r.y + content_margin.top,
                r.w - content_margin.left - content_margin.right,
                r.h - content_margin.top - content_margin.bottom};
    }
    Vec2 minimum_size() const {
        return {content_margin.left + content_margin.right, content_margin.top + content_margin.bottom};
    }
};

// Draws nothing; keeps its margins.
class EmptyStyleBox : public StyleBox {
public:
    void draw(Canvas&, const Rect&, Color) const override {}
    std::shared_ptr<StyleBox> clone() const override { return std::make_shared<EmptyStyleBox>(*this); }
};

// A filled rounded rectangle with an optional border and a soft drop shadow.
class FlatStyleBox : public StyleBox {
public:
    void draw(Canvas& canvas, const Rect& r, Color tint = {1, 1, 1, 1}) const override;
    std::shared_ptr<StyleBox> clone() const override { return std::make_shared<FlatStyleBox>(*this); }
    std::shared_ptr<FlatStyleBox> copy() const { return std::make_shared<FlatStyleBox>(*this); }

    Color bg_color{0.6f, 0.6f, 0.6f, 1.0f};
    bool draw_center = true;
    double border_width = 0.0;  // one width for every side
    Color border_color{0.8f, 0.8f, 0.8f, 1.0f};
    double corner_radius = 0.0;
    double shadow_size = 0.0;
    Vec2 shadow_offset;
    Color shadow_color{0, 0, 0, 0.6f};
    // Grows (or shrinks) the drawn box beyond the rectangle it is given, per side.
    Margins expand;
    // A thin band of its own colour on both sides of the border (a ring that must read on
    // dark and light ground alike); none while transparent.
    Color edge_color{0, 0, 0, 0};
    double edge_width = 0.0;
};

// A texture region cut into nine cells: corners keep their shape, edges and centre stretch.
class NinePatchStyleBox : public StyleBox {
public:
    void draw(Canvas& canvas, const Rect& r, Color tint = {1, 1, 1, 1}) const override;
    std::shared_ptr<StyleBox> clone() const override {
        return std::make_shared<NinePatchStyleBox>(*this);
    }

    // Looked up by whoever makes the style (styles have no way to find textures); null
    // draws the fallback.
    const Texture* texture = nullptr;
    Rect region;          // in the texture's pixels
    Margins source;       // where the region is cut
    Margins dest;         // the corner sizes drawn; each at most a third of the rectangle
    Color tint{1, 1, 1, 1};
    // Drawn when the texture is not there (headless runs, a missing asset).
    std::shared_ptr<const StyleBox> fallback;
};

class Theme {
public:
    using StylePtr = std::shared_ptr<const StyleBox>;

    void set_style(const std::string& type, const std::string& key, StylePtr s);
    void set_color(const std::string& type, const std::string& key, Color c);
    void set_font_size(const std::string& type, const std::string& key, int size);
    void set_constant(const std::string& type, const std::string& key, double v);

    // Null / false when the theme has no such entry.
    StylePtr style(const std::string& type, const std::string& key) const;
    bool color(const std::string& type, const std::string& key, Color& out) const;
    bool font_size(const std::string& type, const std::string& key, int& out) const;
    bool constant(const std::string& type, const std::string& key, double& out) const;

    std::string default_font;  // asset path of the face ("" = the platform's default)
    int default_font_size = 18;

private:
    using Key = std::pair<std::string, std::string>;
    std::map<Key, StylePtr> styles_;
    std::map<Key, Color> colors_;
    std::map<Key, int> font_sizes_;
    std::map<Key, double> constants_;
};

}  // namespace yw::ui
