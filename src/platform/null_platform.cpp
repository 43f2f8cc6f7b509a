/*
 * Fills in the backend hooks with objects that carry a size and a name but no pixels. The base
 * class calls the make functions, owns what they return and hands it back to the resize and fit
 * functions, which cast it to the concrete types defined here. Test input becomes raw events in
 * window pixels and goes through push_raw_event, so the base class translates and queues it.
 * Rendering to the window only copies the canvas's recorded layers into last_frame_.
 */
#include "platform/null_platform.h"

#include <SFML/Graphics/Image.hpp>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <system_error>

namespace yw {

namespace {

class NullTexture final : public Texture {
public:
    using Texture::Texture;
};

class NullOffscreen final : public OffscreenCanvas {
public:
    using OffscreenCanvas::OffscreenCanvas;
    void resize(Vec2 canvas_size, double scale) { resized(canvas_size, scale); }
};

class NullScreenCopy final : public ScreenCopy {
public:
    using ScreenCopy::ScreenCopy;
    void resize(Vec2 size) { set_size(size); }
};

// Stand-in glyphs: one page per pixel size and boxes of plausible size, so text makes the same
// batches (and draw calls) as on a window.
class NullGlyphs final : public GlyphSource {
public:
    Glyph glyph(char32_t code_point, unsigned pixel_size) override {
        // A page is made when its pixel size is first asked for and then kept, so the pointer in
        // g.page stays valid when other sizes are added.
        auto it = pages_.find(pixel_size);
        if (it == pages_.end()) {
            it = pages_.emplace(pixel_size, std::make_unique<NullTexture>(
                                                TextureKind::GlyphPage, Vec2{512.0, 512.0}, "glyphs"))
                     .first;
        }
        Glyph g;
        g.page = it->second.get();
        // Blank characters, the ideographic space 0x3000 among them, get a page but keep the
        // default bounds and uv.
        if (code_point == ' ' || code_point == '\t' || code_point == 0x3000 || code_point == '\n') return g;
        double px = pixel_size;
        // At 20 pixels this is a box 12 wide and 18 high with its top at -16, so it ends at 2.
        g.bounds = {0.0, -std::round(px * 0.8), std::round(px * 0.6), std::round(px * 0.9)};
        g.uv = {0.0, 0.0, g.bounds.w, g.bounds.h};
        return g;
    }

private:
    std::map<unsigned, std::unique_ptr<NullTexture>> pages_;
};

// Runs while the base class is being constructed, before resource_root() can be read, so it works
// out the root from the options itself.
std::unique_ptr<FontSystem> make_null_fonts(const PlatformOptions& options) {
    std::unique_ptr<TextMetrics> metrics;
    if (!options.without_font) {
        std::filesystem::path root = options.resource_root.empty() ? find_resource_root() : options.resource_root;
        metrics = load_font_metrics(display_font_file(root));
    }
    return std::make_unique<FontSystem>(std::move(metrics), std::make_unique<NullGlyphs>());
}

// A PNG's size from its header, so layouts that depend on picture sizes work without decoding.
}  // namespace

NullPlatform::NullPlatform(const PlatformOptions& options)
    : Platform(options, make_null_fonts(options)), window_size_(options.window_size) {}

NullPlatform::~NullPlatform() = default;

std::string NullPlatform::check_shader(std::string_view name) {
    std::error_code ec;
    std::filesystem::path file = resource_root() / "shaders" / (std::string(name) + ".frag");
    if (std::filesystem::is_regular_file(file, ec)) return "";
    return "missing shader " + file.string();
}

std::string NullPlatform::capture_png(const std::filesystem::path&) {
    return "there is no window to capture";
}

void NullPlatform::push_canvas_event(InputEvent e) {
    double s = canvas_scale();
    // At a scale of 2, canvas point (100, 50) becomes window point (200, 100); the other fields
    // pass unchanged.
    e.position = e.position * s;
    push_raw_event(e);
}

void NullPlatform::set_joystick(int index, const JoystickState& state) {
    if (index < 0) return;
    // Index 2 on an empty list makes three entries, of which 0 and 1 hold default states.
    if (joysticks_.size() <= static_cast<std::size_t>(index)) joysticks_.resize(static_cast<std::size_t>(index) + 1);
    joysticks_[static_cast<std::size_t>(index)] = state;
}

void NullPlatform::set_window_size(Vec2 size) {
    // The event carries this limited size too: (0, 600) is reported as (1, 600).
    window_size_ = {std::max(size.x, 1.0), std::max(size.y, 1.0)};
    InputEvent e;
    e.type = InputType::Resized;
    e.size = window_size_;
    push_raw_event(e);
}

std::unique_ptr<Texture> NullPlatform::make_texture(const std::filesystem::path& file, TextureResidence,
                                                   Vec2 nominal_size) {
    std::optional<Vec2> size = png_size(file);
    if (!size) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
        // Without a size from png_size the whole image is decoded, only to learn its dimensions.
        sf::Image image;
        if (!image.loadFromFile(file.string())) return nullptr;
        size = Vec2{static_cast<double>(image.getSize().x), static_cast<double>(image.getSize().y)};
    }
    // Applied last, so a file whose size cannot be found gives null even with a nominal size.
    if (nominal_size.x > 0.0 && nominal_size.y > 0.0) size = nominal_size;
    return std::make_unique<NullTexture>(TextureKind::Picture, *size, file.string());
}

std::unique_ptr<Texture> NullPlatform::make_texture(int width, int height, std::span<const std::uint8_t>,
                                                   std::string name) {
    return std::make_unique<NullTexture>(TextureKind::Picture,
                                         Vec2{static_cast<double>(width), static_cast<double>(height)},
                                         std::move(name));
}

std::unique_ptr<OffscreenCanvas> NullPlatform::make_offscreen(Vec2 canvas_size, double scale) {
    return std::make_unique<NullOffscreen>(fonts(), canvas_size, scale);
}

void NullPlatform::resize_offscreen_device(OffscreenCanvas& target, Vec2 canvas_size, double scale) {
    static_cast<NullOffscreen&>(target).resize(canvas_size, scale);
}

std::unique_ptr<Texture> NullPlatform::make_atlas(std::span<const AtlasPiece>, std::span<const Rect>, Vec2 size,
                                                 TextureResidence, std::string name) {
    return std::make_unique<NullTexture>(TextureKind::Picture, size, std::move(name));
}

std::unique_ptr<ScreenCopy> NullPlatform::make_screen_copy() {
    return std::make_unique<NullScreenCopy>(window_size_);
}

void NullPlatform::fit_screen_copy(ScreenCopy& copy, Vec2 window_size) {
    static_cast<NullScreenCopy&>(copy).resize(window_size);
}

void NullPlatform::render(const Canvas& canvas, OffscreenCanvas* target, Color) {
    // An off-screen target leaves last_frame_ alone; its draw calls still count, as the base class
    // reads them from the canvas.
    if (target == nullptr) last_frame_ = canvas.layers();
}

}  // namespace yw
