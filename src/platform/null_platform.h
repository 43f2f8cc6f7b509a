#pragma once
// The platform without a window or sound. The game is built on it exactly as on the real one;
// tests push input events, step frames with a chosen frame time and read what was drawn (the
// canvas's recorded layers and draw calls). Text is laid out with the real font's metrics when
// the font file is there, so labels wrap as they do on screen.

#include <memory>
#include <optional>

#include "platform/null_audio.h"
#include "platform/platform.h"

namespace yw {

class NullPlatform final : public Platform {
public:
    explicit NullPlatform(const PlatformOptions& options = {});
    ~NullPlatform() override;

    bool has_window() const override { return false; }
    Vec2 window_size() const override { return window_size_; }
    double now() const override { return clock_; }
    std::string check_shader(std::string_view name) override;
    AudioDevice& audio() override { return audio_; }
    NullAudio& null_audio() { return audio_; }
    // There is no picture to save: always refused.
    std::string capture_png(const std::filesystem::path& path) override;
    Picture capture_picture() override { return {}; }

    // --- test controls ------------------------------------------------------------------------
    // Queues an event as the window would send it (positions in window pixels).
    void push_window_event(const InputEvent& raw) { push_raw_event(raw); }
    // Queues an event given in canvas pixels (converted at the current window size).
    void push_canvas_event(InputEvent e);
    // Resizes the pretend window; a Resized event is queued.
    void set_window_size(Vec2 size);
    // A pretend joystick at number `index`, read at the next poll as a window would read it;
    // `connected` false unplugs it.
    void set_joystick(int index, const JoystickState& state);
    // Moves the clock on (the game's frame loop reads now()).
    void advance_clock(double seconds) { clock_ += seconds; }
    // Every present() also moves the clock on by this much (1/60 s unless changed; 0 leaves
    // the clock to advance_clock alone).
    void set_frame_time(double seconds) { frame_time_ = seconds; }
    // How many frames were presented.
    int frames_presented() const { return frames_; }
    // The layers of the last presented frame (the canvas itself is cleared by begin_frame).
    const std::map<int, std::vector<DrawCommand>>& last_frame() const { return last_frame_; }

protected:
    std::unique_ptr<Texture> make_texture(const std::filesystem::path& file, TextureResidence residence,
                                          Vec2 nominal_size) override;
    std::unique_ptr<Texture> make_texture(int width, int height, std::span<const std::uint8_t> rgba,
                                          std::string name) override;
    std::unique_ptr<OffscreenCanvas> make_offscreen(Vec2 canvas_size, double scale) override;
    void resize_offscreen_device(OffscreenCanvas& target, Vec2 canvas_size, double scale) override;
    std::unique_ptr<ScreenCopy> make_screen_copy() override;
    std::unique_ptr<Texture> make_atlas(std::span<const AtlasPiece> pieces, std::span<const Rect> placed, Vec2 size,
                                        TextureResidence residence, std::string name) override;
    void fit_screen_copy(ScreenCopy& copy, Vec2 window_size) override;
    void pump_events() override {}
    void read_joysticks(std::vector<JoystickState>& out) override { out = joysticks_; }
    void render(const Canvas& canvas, OffscreenCanvas* target, Color clear) override;
    void display() override {
        ++frames_;
        clock_ += frame_time_;
    }

private:
    Vec2 window_size_;
    double clock_ = 0.0;
    double frame_time_ = 1.0 / 60.0;
    int frames_ = 0;
    NullAudio audio_;
    std::map<int, std::vector<DrawCommand>> last_frame_;
    std::vector<JoystickState> joysticks_;
};

}  // namespace yw
