#pragma once
// Immediate-mode drawing in canvas pixels. A canvas records what is drawn into ordered layers;
// the backend renders the layers in ascending order when the frame is presented (or when an
// off-screen canvas is rendered). Within a layer, draws keep their order, and consecutive draws
// that share texture, material, blend mode and clip become one batch: one draw call.
//
// Drawing happens in canvas pixels under the transform stack; the canvas maps them to the
// target's real pixels with one uniform scale, and text is rasterised at the real size, so a
// big window gets sharp text and lines rather than a stretched picture.

#include <cstddef>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "core/geometry.h"
#include "platform/color.h"
#include "platform/draw_list.h"
#include "platform/material.h"
#include "platform/text_layout.h"
#include "platform/transform.h"

namespace yw {

class FontSystem;
class Texture;
class ScreenCopy;

// Layer numbers: stage layers −16 … 8 (the world pass is 0, under the camera transform),
// interface 20, leaf curtain 30, replay film 90.
inline constexpr int LAYER_MIN = -16;
inline constexpr int LAYER_WORLD = 0;
inline constexpr int LAYER_UI = 20;
inline constexpr int LAYER_CURTAIN = 30;
inline constexpr int LAYER_FILM = 90;
inline constexpr int LAYER_MAX = 90;

// One vertex of a mesh or polygon, in canvas pixels (before the transform). `uv` is in texture
// pixels.
struct MeshVertex {
    Vec2 pos;
    Color color = WHITE;
    Vec2 uv;
};

// A filled rounded rectangle with an optional border and a soft drop shadow.
struct BoxStyle {
    Color fill = WHITE;
    Color border = TRANSPARENT;
    double border_width = 0.0;   // drawn inside the rectangle
    double corner_radius = 0.0;  // clamped to half the shorter side
    Color shadow = TRANSPARENT;
    double shadow_size = 0.0;    // how far the shadow fades out beyond the box
    Vec2 shadow_offset;
};

class Canvas {
public:
    // `scale`: real pixels per canvas pixel on the target; `size`: the canvas in canvas pixels.
    Canvas(FontSystem& fonts, Vec2 size, double scale);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Vec2 size() const { return size_; }
    double scale() const { return scale_; }
    // Real pixels of the target (size × scale, rounded).
    Vec2 target_size() const;
    FontSystem& fonts() { return fonts_; }

    // --- frame ---------------------------------------------------------------------------
    // Forgets everything recorded, resets layer, transform, material, blend and clip.
    void clear();
    // Changes size and scale (a resized window); takes effect for what is drawn after it.
    void resize(Vec2 size, double scale);

    // --- state ---------------------------------------------------------------------------
    // Draws go to this layer until it is changed; the default is 0. Clamped to −16 … 90.
    void set_layer(int layer);
    int layer() const { return layer_; }

    // The transform stack: push multiplies onto the current transform (applied first).
    void push_transform(const Transform& t);
    void pop_transform();
    // Replaces the current transform (the top of the stack) outright.
    void set_transform(const Transform& t);
    const Transform& transform() const { return transforms_.back(); }

    // The material (shader) of the draws that follow; null for plain drawing.
    void set_material(MaterialPtr material) { material_ = std::move(material); }
    const MaterialPtr& material() const { return material_; }
    void set_blend(BlendMode blend) { blend_ = blend; }
    BlendMode blend() const { return blend_; }

    // Clips the draws that follow to a rectangle in canvas pixels under the current transform
    // (its axis-aligned bounds on the target). Clips nest by intersection; pop restores.
    void push_clip(const Rect& rect);
    void pop_clip();

    // --- pictures --------------------------------------------------------------------------
    // The whole texture at its own size with its top-left corner at `pos`.
    void draw_texture(const Texture* texture, Vec2 pos, Color tint = WHITE);
    // The whole texture stretched over `dest`.
    void draw_texture_rect(const Texture* texture, const Rect& dest, Color tint = WHITE);
    // The region `src` (texture pixels) of the texture stretched over `dest`.
    void draw_texture_region(const Texture* texture, const Rect& dest, const Rect& src,
                             Color tint = WHITE);

    // --- shapes ----------------------------------------------------------------------------
    // A simple polygon (convex or not, either winding), filled; with a texture, `uvs` (texture
    // pixels) give each point's coordinate. `colors` holds one colour per point, or one for all,
    // or none (white).
    void draw_polygon(std::span<const Vec2> points, std::span<const Color> colors,
                      std::span<const Vec2> uvs = {}, const Texture* texture = nullptr);
    void draw_colored_polygon(std::span<const Vec2> points, Color color);
    // A triangle list (three vertices per triangle), or an indexed mesh.
    void draw_triangles(std::span<const MeshVertex> vertices, const Texture* texture = nullptr);
    void draw_mesh(std::span<const MeshVertex> vertices, std::span<const int> indices,
                   const Texture* texture = nullptr);

    // Lines `width` canvas pixels wide; a width of 0 or less draws one real pixel.
    void draw_line(Vec2 from, Vec2 to, Color color, double width = 1.0);
    void draw_polyline(std::span<const Vec2> points, Color color, double width = 1.0,
                       bool closed = false);
    // Per-point colours (one per point).
    void draw_polyline_colors(std::span<const Vec2> points, std::span<const Color> colors,
                              double width = 1.0);
    // An arc from `start` to `end` radians (clockwise on screen for end > start), as a line.
    // `points` 0 chooses enough for a smooth curve at the current scale.
    void draw_arc(Vec2 center, double radius, double start, double end, Color color,
                  double width = 1.0, int points = 0);
    void draw_circle(Vec2 center, double radius, Color color);
    void draw_rect(const Rect& rect, Color color);
    // The outline lies inside the rectangle.
    void draw_rect_outline(const Rect& rect, Color color, double width = 1.0);
    void draw_box(const Rect& rect, const BoxStyle& style);

    // --- text ------------------------------------------------------------------------------
    // Lays out and draws text with the top-left corner of its block at `pos`; the layout is
    // returned (in canvas pixels) for callers that place things after it.
    TextLayout draw_text(Vec2 pos, std::string_view utf8, const TextStyle& style);
    // Draws a prepared layout in `color` (its own style's colour is not kept in the layout).
    void draw_text_layout(Vec2 pos, const TextLayout& layout, Color color);
    // The layout that draw_text would make here (at the current transform and scale).
    TextLayout layout_text(std::string_view utf8, const TextStyle& style) const;
    // Real pixels per canvas pixel at the current transform: the text raster scale.
    double raster_scale() const;

    // --- screen copies ---------------------------------------------------------------------
    // At this point in the layer order, copies what has been drawn on the target so far inside
    // `rect` (canvas pixels under the current transform) into `copy`, where a later shader can
    // sample it.
    void copy_screen(ScreenCopy* copy, const Rect& rect);

    // --- what the backend renders ----------------------------------------------------------
    const std::map<int, std::vector<DrawCommand>>& layers() const { return layers_; }
    // Device draw calls the recorded frame takes (one per batch).
    int draw_calls() const;
    std::size_t vertex_count() const;

    // Raw access for backends and custom geometry: appends triangles already in real pixels.
    void append_triangles(const Texture* texture, std::span<const DrawVertex> vertices);

private:
    DrawCommand& batch_for(const Texture* texture);
    DrawVertex vertex(Vec2 canvas_pos, Color color, Vec2 uv = {}) const;
    void add_triangle(DrawCommand& batch, Vec2 a, Vec2 b, Vec2 c, Color ca, Color cb, Color cc);
    void add_quad(const Texture* texture, const Vec2 corners[4], const Vec2 uvs[4],
                  const Color colors[4]);
    void stroke(std::span<const Vec2> points, std::span<const Color> colors, double width,
                bool closed);
    // One real pixel in canvas pixels at the current transform.
    double real_pixel() const;
    // A flat shape whose edge fades out over one real pixel (the antialiasing of flat shapes).
    void fill_feathered(std::span<const Vec2> outline, std::span<const Color> colors);
    // The ramp between two closed outlines: the colour at `inner`, nothing at `outer`.
    void fringe(DrawCommand& batch, std::span<const Vec2> inner, std::span<const Vec2> outer,
                std::span<const Color> colors);
    ClipRect current_clip() const { return clips_.empty() ? ClipRect{} : clips_.back(); }
    Transform device_transform() const { return device_; }
    void update_device() { device_ = Transform::scaling(scale_) * transforms_.back(); }

    FontSystem& fonts_;
    Vec2 size_;
    double scale_;
    int layer_ = LAYER_WORLD;
    std::vector<Transform> transforms_{Transform::identity()};
    Transform device_;  // canvas scale × the top of the stack: what every vertex goes through
    std::vector<ClipRect> clips_;
    MaterialPtr material_;
    BlendMode blend_ = BlendMode::Alpha;
    std::map<int, std::vector<DrawCommand>> layers_;
};

// Restores the transform when it goes out of scope.
class TransformScope {
public:
    TransformScope(Canvas& canvas, const Transform& t) : canvas_(canvas) { canvas_.push_transform(t); }
    ~TransformScope() { canvas_.pop_transform(); }
    TransformScope(const TransformScope&) = delete;
    TransformScope& operator=(const TransformScope&) = delete;

private:
    Canvas& canvas_;
};

// Draws on another layer (and optionally with another material and blend) for a scope.
class LayerScope {
public:
    LayerScope(Canvas& canvas, int layer)
        : canvas_(canvas), layer_(canvas.layer()), material_(canvas.material()), blend_(canvas.blend()) {
        canvas_.set_layer(layer);
    }
    ~LayerScope() {
        canvas_.set_layer(layer_);
        canvas_.set_material(material_);
        canvas_.set_blend(blend_);
    }
    LayerScope(const LayerScope&) = delete;
    LayerScope& operator=(const LayerScope&) = delete;

private:
    Canvas& canvas_;
    int layer_;
    MaterialPtr material_;
    BlendMode blend_;
};

}  // namespace yw
