#pragma once
// The one door between the game and the machine: a window with its canvas, input, a clock,
// pictures and shaders, sound, the captured picture and the exit code. Two implementations:
// the SFML window (sfml_platform.h) and the null platform (null_platform.h) for tests and for
// machines without a display; the game cannot tell them apart except that nothing is seen or
// heard with the second.
//
// A frame: poll_event() until it returns false, update the game, begin_frame(), draw on
// canvas(), present(). Captures read the picture that the last present() showed.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.h"
#include "platform/audio_device.h"
#include "platform/canvas.h"
#include "platform/canvas_math.h"
#include "platform/color.h"
#include "platform/font_system.h"
#include "platform/gamepad.h"
#include "platform/input_event.h"
#include "platform/input_tracker.h"
#include "platform/render_targets.h"
#include "platform/texture.h"

namespace yw {

struct PlatformOptions {
    Vec2 window_size{1280.0, 800.0};
    std::string title = "萤苇";
    // The phone preview on a desktop: the mouse acts as fingers and Escape as the back gesture
    // (InputTracker::set_phone_preview).
    bool mobile_preview = false;
    // A pretended notch, so a phone's safe area can be tried on a desktop.
    std::optional<SafeInsets> safe_insets;
    bool vsync = true;
    // False: the silent device even when a sound card is there (automated runs need no sound).
    bool audio = true;
    // Where assets/ and shaders/ are; empty: found next to the executable (resource_root()).
    std::filesystem::path resource_root;
    // The null platform only: no display font even when one is installed (fixed metrics).
    bool without_font = false;
    // Seconds a picture loaded on demand stays on the device without being drawn.
    double picture_idle_release = 30.0;
};

// A captured window picture, top row first, four bytes (RGBA) per pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // Transparent black outside the picture.
    Color pixel(int x, int y) const;
};

// A part of a picture to pack into an atlas: `source` in the picture's texture pixels.
struct AtlasPiece {
    const Texture* picture = nullptr;
    Rect source;
};

// Pictures packed side by side into one texture, so that drawing any of them with the same
// material is one batch. `placed[i]` is where piece i sits, in the atlas's texture pixels (at
// the size its file stores it; empty for a piece without a picture).
struct Atlas {
    const Texture* texture = nullptr;
    std::vector<Rect> placed;
};

struct FrameStats {
    int draw_calls = 0;       // device draw calls of the last presented frame, off-screen included
    std::size_t vertices = 0; // vertices sent with them
    int screen_copies = 0;
};

class Platform {
public:
    virtual ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // False for the null platform.
    virtual bool has_window() const = 0;

    // --- window and canvas ------------------------------------------------------------------
    // The window's drawable area in real pixels.
    virtual Vec2 window_size() const = 0;
    // The canvas after "expand" scaling, and the real pixels per canvas pixel.
    Vec2 canvas_size() const { return canvas_size_for(window_size()); }
    double canvas_scale() const { return canvas_scale_for(window_size()); }
    // (canvas − design) / 2: where the 1280 × 800 design frame sits in the canvas.
    Vec2 ui_center_offset(bool centred = true) const { return yw::ui_center_offset(canvas_size(), centred); }

    // The part of the window no notch or rounded corner covers, in real window pixels, as the
    // display reports it; nothing when it reports none (a desktop). It follows the window's
    // size. The game maps it into the canvas itself.
    std::optional<Rect> display_safe_area() const;
    // Pretends the display has a notch (or none): a SafeAreaChanged event is queued.
    void set_safe_insets(std::optional<SafeInsets> insets);
    // Full screen on the desktop's display, or back to a window of the size it had before;
    // the game is told through a Resized event. Nothing happens on the null platform.
    virtual void set_fullscreen(bool /*on*/) {}
    virtual bool fullscreen() const { return false; }

    // --- events -------------------------------------------------------------------------------
    // The next waiting event, positions in canvas pixels; false when none is left this frame.
    bool poll_event(InputEvent& out);
    // Held keys and buttons, the pointer, and the touch/mouse emulation switches.
    InputTracker& input() { return input_; }
    const InputTracker& input() const { return input_; }
    // The pads, read after the window's own events each time the queue runs dry.
    const Gamepads& gamepads() const { return gamepads_; }

    // --- frame --------------------------------------------------------------------------------
    // Starts a frame: clears the canvas (resized to the window when the window changed).
    void begin_frame();
    Canvas& canvas() { return *canvas_; }
    // The colour the window is cleared to before the layers are drawn.
    void set_clear_color(Color color) { clear_color_ = color; }
    Color clear_color() const { return clear_color_; }
    // Renders the canvas's layers to the window and shows them.
    void present();
    const FrameStats& last_frame_stats() const { return last_stats_; }
    // How many frames were presented: the number of the frame being prepared, which input,
    // update and drawing of one frame share.
    std::uint64_t frame_number() const { return frame_number_; }
    // Waits until the device has finished every drawing sent so far (benchmarks time whole
    // frames with it; the game never needs it). Nothing on the null platform.
    virtual void finish() {}

    // Seconds since the platform was created: real time on a window, stepped time on the null
    // platform.
    virtual double now() const = 0;

    // --- pictures, shaders, off-screen drawing ------------------------------------------------
    // A picture from the resources ("assets/ui/title.png"); null when the file is missing or
    // not a picture. Relative paths are under the resource root. The texture is there (with its
    // size) at once; its pixels are decoded in the background or when it is first drawn, as
    // `residence` says (the first call for a path decides). `nominal_size`: the size its regions
    // are measured in, when the file may be stored at another size (texture pixels are then
    // those of the nominal size); empty: the file's own size.
    const Texture* load_texture(const std::filesystem::path& path,
                                TextureResidence residence = TextureResidence::OnDemand,
                                Vec2 nominal_size = {});
    // A picture made from pixels (RGBA, top row first, width × height × 4 bytes), owned by the
    // platform; null when the size is not positive or the bytes are too few.
    const Texture* create_texture(int width, int height, std::span<const std::uint8_t> rgba,
                                  std::string name = "generated");
    // A texture already loaded, or null.
    const Texture* texture(const std::filesystem::path& path) const;
    // The pixels of a picture file (relative paths under the resource root), decoded on the CPU
    // for the few places that ask what a picture covers; empty when it is missing or no picture.
    // The same on every backend; nothing is kept.
    Picture read_picture(const std::filesystem::path& path) const;
    // Packs parts of pictures from files into one new texture, decoded from those files (the
    // pictures themselves are not decoded for it) as `residence` says. Each piece keeps a
    // border of its own edge pixels, so sampling at its edge never reads a neighbour.
    Atlas create_atlas(std::span<const AtlasPiece> pieces, TextureResidence residence = TextureResidence::Kept,
                       std::string name = "atlas");

    // "" when the shader "name" (shaders/<name>.frag, optional .vert) compiles, else why not.
    // The null platform only checks that the file is there.
    virtual std::string check_shader(std::string_view name) = 0;

    // `canvas_size` in canvas pixels, `scale` real pixels per canvas pixel (the window's scale
    // when 0). Owned by the platform.
    OffscreenCanvas* create_offscreen(Vec2 canvas_size, double scale = 0.0);
    void resize_offscreen(OffscreenCanvas* target, Vec2 canvas_size, double scale = 0.0);
    // Like resize_offscreen, for a canvas whose size changes from frame to frame: the device
    // texture is kept while it is large enough (and grown with room to spare when not), so no
    // new one is made each time. The picture then fills the top-left corner of its device
    // texture: drawn as a texture it is still its size(), but a shader that samples it at
    // gl_FragCoord or steps between texels must use device_size().
    void fit_offscreen(OffscreenCanvas* target, Vec2 canvas_size, double scale = 0.0);
    // Draws what its canvas recorded onto its texture now, then clears the canvas.
    void render_offscreen(OffscreenCanvas* target);
    // Decodes and uploads now every picture `canvas` has recorded (rendering does it anyway);
    // afterwards their opaque() is known.
    virtual void prepare_pictures(const Canvas& /*canvas*/) {}
    // Bytes the device holds for pictures from files and atlases (0 on the null platform).
    virtual std::size_t picture_bytes() const { return 0; }
    ScreenCopy* create_screen_copy();

    FontSystem& fonts() { return *fonts_; }
    const std::filesystem::path& resource_root() const { return resource_root_; }

    // --- sound --------------------------------------------------------------------------------
    virtual AudioDevice& audio() = 0;

    // --- capture and exit ---------------------------------------------------------------------
    // Saves the picture of the last presented frame, window-sized, as PNG (whatever the file's
    // extension). Call it after present() and before the next begin_frame(), which forgets the
    // frame. "" on success, otherwise why not (nothing is written then; no folder is created).
    virtual std::string capture_png(const std::filesystem::path& path) = 0;
    // The same picture in memory; empty on the null platform.
    virtual Picture capture_picture() = 0;
    // Ends the run after the current frame with this process exit code.
    void request_exit(int code);
    bool exit_requested() const { return exit_requested_; }
    int exit_code() const { return exit_code_; }

protected:
    Platform(const PlatformOptions& options, std::unique_ptr<FontSystem> fonts);

    // Backends feed raw events (positions in window pixels) through here.
    void push_raw_event(const InputEvent& raw);

    // Backend hooks.
    virtual std::unique_ptr<Texture> make_texture(const std::filesystem::path& file, TextureResidence residence,
                                                  Vec2 nominal_size) = 0;
    // At the start of every frame, before the canvas is cleared.
    virtual void prepare_frame() {}
    virtual std::unique_ptr<Texture> make_texture(int width, int height, std::span<const std::uint8_t> rgba,
                                                  std::string name) = 0;
    virtual std::unique_ptr<OffscreenCanvas> make_offscreen(Vec2 canvas_size, double scale) = 0;
    virtual void resize_offscreen_device(OffscreenCanvas& target, Vec2 canvas_size, double scale) = 0;
    virtual void fit_offscreen_device(OffscreenCanvas& target, Vec2 canvas_size, double scale) {
        resize_offscreen_device(target, canvas_size, scale);
    }
    virtual std::unique_ptr<ScreenCopy> make_screen_copy() = 0;
    // An atlas of `size` device pixels holding `pieces[i]` at `placed[i]` (device pixels).
    virtual std::unique_ptr<Texture> make_atlas(std::span<const AtlasPiece> pieces, std::span<const Rect> placed,
                                                Vec2 size, TextureResidence residence, std::string name) = 0;
    // Makes a screen copy as large as the window, before a frame records uvs against its size.
    virtual void fit_screen_copy(ScreenCopy& copy, Vec2 window_size) = 0;
    // Reads the device's raw events into push_raw_event.
    virtual void pump_events() = 0;
    // The joysticks' states now, by joystick number (none on a machine without any).
    virtual void read_joysticks(std::vector<JoystickState>& /*out*/) {}
    // Renders `canvas` on the target (the window when `target` is null), cleared to `clear`.
    virtual void render(const Canvas& canvas, OffscreenCanvas* target, Color clear) = 0;
    virtual void display() = 0;

private:
    void poll_gamepads();

    InputTracker input_;
    Gamepads gamepads_;
    std::vector<JoystickState> joysticks_;
    std::vector<InputEvent> pad_events_;
    bool focused_ = true;
    std::vector<InputEvent> pending_;
    std::size_t pending_next_ = 0;
    Vec2 tracked_window_size_;
    std::unique_ptr<FontSystem> fonts_;
    std::unique_ptr<Canvas> canvas_;
    std::filesystem::path resource_root_;
    Color clear_color_{0.043, 0.114, 0.165, 1.0};
    FrameStats stats_;
    FrameStats last_stats_;
    std::map<std::filesystem::path, std::unique_ptr<Texture>> textures_;
    std::vector<std::unique_ptr<Texture>> generated_;
    std::vector<std::unique_ptr<OffscreenCanvas>> offscreens_;
    std::vector<std::unique_ptr<ScreenCopy>> copies_;
    std::map<std::string, Atlas> atlases_;
    bool exit_requested_ = false;
    int exit_code_ = 0;
    std::optional<SafeInsets> safe_insets_;
    std::uint64_t frame_number_ = 0;
};

// The folder holding assets/ and shaders/: the executable's own folder (found through
// /proc/self/exe), or its parent when only that has them (tests and benchmarks sit one level
// down in the build tree).
std::filesystem::path find_resource_root();

// The display font's file under a resource root, falling back to the system's copy.
std::filesystem::path display_font_file(const std::filesystem::path& resource_root);

// The SFML window when a display is available and `want_window`, else the null platform.
std::unique_ptr<Platform> open_platform(const PlatformOptions& options, bool want_window = true);

}  // namespace yw
