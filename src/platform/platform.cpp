#include "platform/platform.h"

#include <system_error>

namespace yw {

Platform::Platform(const PlatformOptions& options, std::unique_ptr<FontSystem> fonts)
    : tracked_window_size_(options.window_size),
      fonts_(std::move(fonts)),
      resource_root_(options.resource_root.empty() ? find_resource_root() : options.resource_root) {
    canvas_ = std::make_unique<Canvas>(*fonts_, canvas_size_for(options.window_size),
                                       canvas_scale_for(options.window_size));
    input_.set_mouse_emulates_touch(options.mobile_preview);
}

Platform::~Platform() = default;

void Platform::push_raw_event(const InputEvent& raw) {
    if (raw.type == InputType::Resized) tracked_window_size_ = raw.size;
    if (raw.type == InputType::FocusLost) focused_ = false;
    if (raw.type == InputType::FocusGained) focused_ = true;
    input_.translate(raw, tracked_window_size_, pending_);
}

void Platform::poll_gamepads() {
    joysticks_.clear();
    read_joysticks(joysticks_);
    pad_events_.clear();
    gamepads_.update(joysticks_, focused_, pad_events_);
    for (const InputEvent& e : pad_events_) push_raw_event(e);
}

bool Platform::poll_event(InputEvent& out) {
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
    Vec2 size = canvas_size();
    double scale = canvas_scale();
    if (canvas_->size() != size || canvas_->scale() != scale) canvas_->resize(size, scale);
    canvas_->clear();
    for (const auto& copy : copies_) fit_screen_copy(*copy, window_size());
}

void Platform::present() {
    render(*canvas_, nullptr, clear_color_);
    stats_.draw_calls += canvas_->draw_calls();
    stats_.vertices += canvas_->vertex_count();
    for (const auto& [layer, list] : canvas_->layers()) {
        for (const DrawCommand& cmd : list) stats_.screen_copies += cmd.copy != nullptr ? 1 : 0;
    }
    display();
    last_stats_ = stats_;
    stats_ = {};
}

const Texture* Platform::load_texture(const std::filesystem::path& path) {
    std::filesystem::path key = path.lexically_normal();
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
    std::filesystem::path file = key.is_relative() ? resource_root_ / key : key;
    // A missing picture is remembered as missing, so drawing it every frame stays cheap.
    auto [it, inserted] = textures_.emplace(key, make_texture(file));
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

void Platform::render_offscreen(OffscreenCanvas* target) {
    if (!target) return;
    render(target->canvas(), target, target->clear_color());
    stats_.draw_calls += target->canvas().draw_calls();
    stats_.vertices += target->canvas().vertex_count();
    target->canvas().clear();
}

ScreenCopy* Platform::create_screen_copy() {
    copies_.push_back(make_screen_copy());
    fit_screen_copy(*copies_.back(), window_size());
    return copies_.back().get();
}

Color Picture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return TRANSPARENT;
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
    return SYSTEM_DISPLAY_FONT;
}

}  // namespace yw
