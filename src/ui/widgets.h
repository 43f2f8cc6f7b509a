#pragma once
// The plain widgets: a styled panel, a colour rectangle and a picture.

#include <functional>
#include <memory>
#include <string>

#include "ui/control.h"
#include "ui/theme.h"

namespace yw::ui {

// A box drawn with a style: its own (set_style) or the theme's "panel" of type "Panel".
class Panel : public Control {
public:
    explicit Panel(std::string name = "");
    void set_style(std::shared_ptr<const StyleBox> s) { add_style_override("panel", std::move(s)); }
    std::shared_ptr<const StyleBox> style() const { return get_style("panel"); }
    std::string_view theme_type() const override { return "Panel"; }
    void draw(Canvas& canvas) override;
};

class ColorRect : public Control {
public:
    explicit ColorRect(Color color = WHITE, std::string name = "");
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    void draw(Canvas& canvas) override;

private:
    Color color_;
};

enum class FitMode {
    Keep,     // the whole picture, aspect kept, centred (bars left empty)
    Cover,    // fills the rectangle, aspect kept, the overflow cut off (centred)
    Stretch,  // fills the rectangle, aspect lost
};

struct Fitted {
    Rect dest;  // where it is drawn
    Rect src;   // which part of the region is drawn
};
// Where a `region` of a picture lands in `box` for a fit mode.
Fitted fit_picture(const Rect& region, const Rect& box, FitMode mode);

// A texture region shown with its aspect handled by the fit mode. The texture is looked up by
// asset path through the interface root; while it is missing, `fallback` paints instead.
class Picture : public Control {
public:
    explicit Picture(std::string texture = "", Rect region = {}, std::string name = "");
    void set_texture(std::string path, Rect region = {});
    const std::string& texture_path() const { return texture_; }
    // An empty region means the whole texture.
    void set_region(Rect r) { region_ = r; }
    Rect region() const { return region_; }
    void set_fit(FitMode m) { fit_ = m; }
    FitMode fit() const { return fit_; }
    void set_color(Color c) { color_ = c; }
    // Painted in the fitted rectangle when the texture is missing.
    std::function<void(Canvas&, const Rect&, Color)> fallback;
    // The region's size as the fitting sees it (the region, else the texture, else the box).
    Vec2 source_size() const;
    Fitted fitted() const;
    void draw(Canvas& canvas) override;

private:
    std::string texture_;
    Rect region_;
    FitMode fit_ = FitMode::Keep;
    Color color_ = WHITE;
};

}  // namespace yw::ui
