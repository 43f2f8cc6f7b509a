/*
 * Does the work all backends share and leaves the device to virtual hooks. Window and joystick
 * events pass through push_raw_event into a queue that poll_event drains. Drawing is recorded on
 * the canvas after begin_frame and reaches the device in present, while stats_ gathers counts from
 * off-screen and window rendering until present moves them to last_stats_. Textures, off-screen
 * canvases and screen copies are held by unique_ptr and not removed, so the raw pointers handed
 * out stay valid for the platform's lifetime.
 */
#include "platform/platform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace yw {

Platform::Platform(const PlatformOptions& options, std::unique_ptr<FontSystem> fonts)
    : tracked_window_size_(options.window_size),
      fonts_(std::move(fonts)),
      resource_root_(options.resource_root.empty() ? find_resource_root() : options.resource_root) {
    // Uses the size from the options because window_size() is pure virtual and the derived part
    // does not exist yet. The canvas refers to *fonts_, so fonts_ must stay declared before
    // canvas_.
    canvas_ = std::make_unique<Canvas>(*fonts_, canvas_size_for(options.window_size),
                                       canvas_scale_for(options.window_size));
    input_.set_phone_preview(options.mobile_preview);
    safe_insets_ = options.safe_insets;
}

std::optional<Rect> Platform::display_safe_area() const {
    if (!safe_insets_) return std::nullopt;
    const Vec2 w = window_size();
    const SafeInsets& i = *safe_insets_;
    // A 1280 × 800 window with insets of 40 left, 40 right and 20 at the bottom gives {40, 0,
    // 1200, 780}.
    return Rect{i.left, i.top, w.x - i.left - i.right, w.y - i.top - i.bottom};
}

void Platform::set_safe_insets(std::optional<SafeInsets> insets) {
    safe_insets_ = insets;
    InputEvent e;
    e.type = InputType::SafeAreaChanged;
    push_raw_event(e);
}

Platform::~Platform() = default;

void Platform::push_raw_event(const InputEvent& raw) {
    // Updated before translate(), so a Resized event and those after it are converted with the new
    // size.
    if (raw.type == InputType::Resized) tracked_window_size_ = raw.size;
    if (raw.type == InputType::FocusLost) focused_ = false;
    if (raw.type == InputType::FocusGained) focused_ = true;
    input_.translate(raw, tracked_window_size_, pending_);
}

void Platform::poll_gamepads() {
    // Cleared first because the default read_joysticks leaves the list as it finds it.
    joysticks_.clear();
    read_joysticks(joysticks_);
    pad_events_.clear();
    gamepads_.update(joysticks_, focused_, pad_events_);
    for (const InputEvent& e : pad_events_) push_raw_event(e);
}

bool Platform::poll_event(InputEvent& out) {
    // Refills only when the queue is used up. If a refill brings three events, the next calls hand
    // them out and the one after that refills again; false means a refill brought nothing, and
    // `out` is then untouched.
    if (pending_next_ >= pending_.size()) {
        pending_.clear();
        pending_next_ = 0;
        pump_events();
        poll_gamepads();
    }
    if (pending_next_ >= pending_.size()) return false;
    out = pending_[pending_next_++];
    return true;
}

void Platform::begin_frame() {
    prepare_frame();
    Vec2 size = canvas_size();
    double scale = canvas_scale();
    if (canvas_->size() != size || canvas_->scale() != scale) canvas_->resize(size, scale);
    canvas_->clear();
    for (const auto& copy : copies_) fit_screen_copy(*copy, window_size());
}

void Platform::present() {
    render(*canvas_, nullptr, clear_color_);
    // Added to what render_offscreen counted since the last present: 6 off-screen calls and 10
    // here are reported as 16. Screen copies are counted from the window's canvas only.
    stats_.draw_calls += canvas_->draw_calls();
    stats_.vertices += canvas_->vertex_count();
    for (const auto& [layer, list] : canvas_->layers()) {
        for (const DrawCommand& cmd : list) stats_.screen_copies += cmd.copy != nullptr ? 1 : 0;
    }
    display();
    ++frame_number_;
    last_stats_ = stats_;
    stats_ = {};
}

const Texture* Platform::load_texture(const std::filesystem::path& path, TextureResidence residence,
                                      Vec2 nominal_size) {
    // Normalised so that "assets/./a.png" and "assets/a.png" share one entry; texture() must build
    // its key the same way.
    std::filesystem::path key = path.lexically_normal();
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
    std::filesystem::path file = key.is_relative() ? resource_root_ / key : key;
    // A missing picture is remembered as missing, so drawing it every frame stays cheap.
    auto [it, inserted] = textures_.emplace(key, make_texture(file, residence, nominal_size));
    return it->second.get();
}

const Texture* Platform::create_texture(int width, int height, std::span<const std::uint8_t> rgba,
                                        std::string name) {
    if (width <= 0 || height <= 0) return nullptr;
    if (rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) return nullptr;
    std::unique_ptr<Texture> t = make_texture(width, height, rgba, std::move(name));
    if (!t) return nullptr;
    generated_.push_back(std::move(t));
    return generated_.back().get();
}

const Texture* Platform::texture(const std::filesystem::path& path) const {
    auto it = textures_.find(path.lexically_normal());
    return it == textures_.end() ? nullptr : it->second.get();
}

OffscreenCanvas* Platform::create_offscreen(Vec2 canvas_size, double scale) {
    if (scale <= 0.0) scale = canvas_scale();
    offscreens_.push_back(make_offscreen(canvas_size, scale));
    return offscreens_.back().get();
}

void Platform::resize_offscreen(OffscreenCanvas* target, Vec2 canvas_size, double scale) {
    if (!target) return;
    if (scale <= 0.0) scale = canvas_scale();
    resize_offscreen_device(*target, canvas_size, scale);
}

void Platform::fit_offscreen(OffscreenCanvas* target, Vec2 canvas_size, double scale) {
    if (!target) return;
    if (scale <= 0.0) scale = canvas_scale();
    fit_offscreen_device(*target, canvas_size, scale);
}

void Platform::render_offscreen(OffscreenCanvas* target) {
    if (!target) return;
    render(target->canvas(), target, target->clear_color());
    // Counted before the clear below, which drops the recorded commands.
    stats_.draw_calls += target->canvas().draw_calls();
    stats_.vertices += target->canvas().vertex_count();
    target->canvas().clear();
}

Atlas Platform::create_atlas(std::span<const AtlasPiece> pieces, TextureResidence residence, std::string name) {
    // Shelves of pieces, tallest first, in rows up to WIDTH pixels wide.
    constexpr double WIDTH = 2048.0, PAD = 2.0;
    // The same pieces asked for again (two screens drawing the same creatures) share one atlas.
    std::string key = name;
    // Each piece adds its picture id and source rectangle to the key, as in "atlas|7:0,0,64,32",
    // so order matters too.
    for (const AtlasPiece& p : pieces) {
        char part[96];
        std::snprintf(part, sizeof part, "|%d:%g,%g,%g,%g", p.picture ? p.picture->id() : 0, p.source.x, p.source.y,
                      p.source.w, p.source.h);
        key += part;
    }
    if (auto it = atlases_.find(key); it != atlases_.end()) return it->second;
    Atlas out;
    out.placed.assign(pieces.size(), Rect{});
    std::vector<std::size_t> order;
    std::vector<Vec2> sizes(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Texture* t = pieces[i].picture;
        // Skipped pieces keep their empty rectangle, so placed[i] still matches pieces[i].
        if (!t || t->kind() != TextureKind::Picture || pieces[i].source.empty()) continue;
        // Converts from nominal to stored pixels: in a picture stored at half size, a source 101
        // wide needs 50.5, rounded up to 51.
        const Vec2 k{t->device_size().x / t->size().x, t->device_size().y / t->size().y};
        sizes[i] = {std::ceil(pieces[i].source.w * k.x), std::ceil(pieces[i].source.h * k.y)};
        order.push_back(i);
    }
    // Sorts indices, not pieces, and keeps equal heights in the order given, so the same input
    // gives the same layout.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sizes[a].y > sizes[b].y; });
    double x = 0.0, y = 0.0, shelf = 0.0, width = 0.0;
    for (std::size_t i : order) {
        const Vec2 need = sizes[i] + Vec2{2.0 * PAD, 2.0 * PAD};
        // The x > 0 test lets a piece wider than WIDTH have a shelf to itself without leaving an
        // empty one above. Pieces of 1000 × 100, 1000 × 100 and 1000 × 60 land at (2, 2), (1006,
        // 2) and (2, 106), in an atlas of 2008 × 168.
        if (x > 0.0 && x + need.x > WIDTH) {
            y += shelf;
            x = 0.0;
            shelf = 0.0;
        }
        out.placed[i] = {x + PAD, y + PAD, sizes[i].x, sizes[i].y};
        x += need.x;
        width = std::max(width, x);
        shelf = std::max(shelf, need.y);
    }
    if (order.empty()) return out;
    std::unique_ptr<Texture> t = make_atlas(pieces, out.placed, {width, y + shelf}, residence, std::move(name));
    // A failure is not stored in atlases_, so the next request tries again.
    if (!t) {
        out.placed.assign(pieces.size(), Rect{});
        return out;
    }
    generated_.push_back(std::move(t));
    out.texture = generated_.back().get();
    atlases_.emplace(std::move(key), out);
    return out;
}

ScreenCopy* Platform::create_screen_copy() {
    copies_.push_back(make_screen_copy());
    // begin_frame fits only the copies that exist by then, so one made during a frame is sized
    // here.
    fit_screen_copy(*copies_.back(), window_size());
    return copies_.back().get();
}

Color Picture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return TRANSPARENT;
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 × 10 + 3) × 4 = 92.
    std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[at] / 255.0, rgba[at + 1] / 255.0, rgba[at + 2] / 255.0, rgba[at + 3] / 255.0};
}

void Platform::request_exit(int code) {
    exit_requested_ = true;
    exit_code_ = code;
}

std::filesystem::path find_resource_root() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Falls back to the current directory when the link cannot be read. If neither candidate below
    // has one of the folders, this directory is still returned.
    std::filesystem::path dir = ec ? std::filesystem::current_path(ec) : exe.parent_path();
    for (const std::filesystem::path& candidate : {dir, dir.parent_path()}) {
        if (std::filesystem::is_directory(candidate / "assets", ec) ||
            std::filesystem::is_directory(candidate / "shaders", ec)) {
            return candidate;
        }
    }
    return dir;
}

std::filesystem::path display_font_file(const std::filesystem::path& resource_root) {
    std::error_code ec;
    std::filesystem::path bundled = resource_root / DISPLAY_FONT_PATH;
    if (std::filesystem::is_regular_file(bundled, ec)) return bundled;
    // Returned without checking that the file exists.
    return SYSTEM_DISPLAY_FONT;
}

}  // namespace yw
