/*
 * Runs a game platform on SFML: one window, its input, pictures, shaders and off-screen targets. A
 * recorded canvas is replayed command by command in draw_canvas, on the window, an off-screen
 * texture or a capture picture alike, after the pictures it needs have been put on the device.
 * Input goes the other way, from SFML events through translate to push_raw_event. Shaders are
 * loaded on first use and kept by name, failures included. Opening comes first, since it checks
 * for a display, picks the resource root and builds the fonts before the window exists.
 */
#include "platform/sfml_platform.h"

// Has to stand before the GL headers: with it glext.h declares the extension functions themselves,
// among them glGetUniformLocationARB used by has_uniform. Defined after the include it would have
// no effect.
#define GL_GLEXT_PROTOTYPES 1
#include <SFML/Graphics.hpp>
#include <SFML/Window/Joystick.hpp>
#include <SFML/OpenGL.hpp>
#include <GL/glext.h>
#include <X11/Xlib.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>
#include <unordered_map>

#include "platform/null_audio.h"
#include "platform/sfml_pictures.h"
#include "platform/sfml_keys.h"

namespace yw {

namespace {

// sf::err() goes to stderr; while it is held, SFML's complaints are collected instead, so a
// refusal can be returned as text (and the automated run's output stays clean).
class ErrorCapture {
public:
    // Captures may nest, as when render_picture holds one while load_shader opens another. Each
    // puts back the buffer it found, which works because scopes end in reverse order.
    ErrorCapture() : old_(sf::err().rdbuf(buffer_.rdbuf())) {}
    ~ErrorCapture() { sf::err().rdbuf(old_); }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;
    std::string text() const {
        // Works on a copy, so the captured text can be read again. Trailing newlines and spaces
        // go, which lets a caller test empty() to see whether SFML said anything.
        std::string s = buffer_.str();
        while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
        return s;
    }

private:
    // Must stay declared before old_: the constructor takes the address of this stream's buffer
    // while initialising old_, and members are initialised in order of declaration.
    std::ostringstream buffer_;
    std::streambuf* old_;
};

// An off-screen canvas with an SFML render texture behind it. The texture may be larger than
// size() after fit(), so create_device reports the real device size to the base class separately.
class SfmlOffscreen final : public OffscreenCanvas {
public:
    SfmlOffscreen(FontSystem& fonts, Vec2 canvas_size, double scale) : OffscreenCanvas(fonts, canvas_size, scale) {
        create();
    }
    // Makes a texture of exactly the new size, even when the old one would do. fit() is the
    // cheaper way for a target whose size changes often.
    void resize(Vec2 canvas_size, double scale) {
        resized(canvas_size, scale);
        create();
    }
    // Keeps the device texture while it holds the new size; grows it in steps of 64 pixels
    // with a quarter to spare.
    void fit(Vec2 canvas_size, double scale) {
        // The base class takes the new size first, because the comparison below and the growth
        // both read size().
        resized(canvas_size, scale);
        const sf::Vector2u have = target_.getSize();
        if (have.x >= size().x && have.y >= size().y && have.x > 0) return;
        auto room = [](double need, unsigned had) {
            const double want = std::max<double>(need * 1.25, had);
            return static_cast<unsigned>(std::ceil(want / 64.0) * 64.0);
        };
        // With 1000 needed and 900 there, the width becomes 1250, rounded up to 1280. The old
        // extent is a lower bound, so growing one axis does not shrink the other. The old contents
        // are lost and the canvas has to be drawn again.
        create_device(room(size().x, have.x), room(size().y, have.y));
    }
    sf::RenderTexture& target() { return target_; }
    const sf::Texture& device() const { return target_.getTexture(); }

protected:
    void apply_settings() override {
        target_.setSmooth(smooth());
        target_.setRepeated(repeat());
    }

private:
    void create() { create_device(static_cast<unsigned>(size().x), static_cast<unsigned>(size().y)); }
    void create_device(unsigned w, unsigned h) {
        // Creating an SFML render texture switches smoothing off, so the settings are applied
        // again after each creation and not just when they change.
        target_.create(w, h);
        set_device_size({static_cast<double>(w), static_cast<double>(h)});
        apply_settings();
    }
    sf::RenderTexture target_;
};

class SfmlScreenCopy final : public ScreenCopy {
public:
    // The size is a placeholder until the first fit(), which makes the device texture.
    SfmlScreenCopy() : ScreenCopy({1.0, 1.0}) {}
    sf::Texture& device() { return texture_; }
    const sf::Texture& device() const { return texture_; }
    // Grows or shrinks to the target it copies from.
    void fit(Vec2 target_size) {
        // The handle is checked too: a first target of 1 by 1 equals the placeholder size, and
        // without the check its texture would not be created.
        if (target_size == size() && texture_.getNativeHandle() != 0) return;
        texture_.create(static_cast<unsigned>(target_size.x), static_cast<unsigned>(target_size.y));
        texture_.setSmooth(smooth());
        set_size(target_size);
    }

protected:
    void apply_settings() override { texture_.setSmooth(smooth()); }

private:
    sf::Texture texture_;
};

// Finds the SFML texture behind an engine texture. The kind decides the cast, so a texture's kind
// must match its class. Null comes back for a null texture and can come back for a picture that
// has no device texture; draw_canvas and prepare_material both test for it.
const sf::Texture* device_of(const Texture* t) {
    if (!t) return nullptr;
    switch (t->kind()) {
        case TextureKind::Picture:
        case TextureKind::GlyphPage: return static_cast<const SfmlTexture*>(t)->device();
        case TextureKind::RenderTarget: return &static_cast<const SfmlOffscreen*>(t)->device();
        case TextureKind::ScreenCopy: return &static_cast<const SfmlScreenCopy*>(t)->device();
    }
    return nullptr;
}

// Draws glyphs from one font file, with an atlas page for each pixel size asked for. The page
// objects borrow textures that belong to font_.
class SfmlGlyphs final : public GlyphSource {
public:
    explicit SfmlGlyphs(const std::filesystem::path& font_file) {
        ErrorCapture quiet;
        // A font that does not load is no error here: glyph() then returns empty glyphs, and
        // open_sfml_platform reads loaded() to go without metrics as well.
        loaded_ = font_.loadFromFile(font_file.string());
    }
    bool loaded() const { return loaded_; }

    Glyph glyph(char32_t code_point, unsigned pixel_size) override {
        Glyph out;
        if (!loaded_) return out;
        // Comes before the page is looked at, since asking for a new glyph rasterises it and may
        // enlarge the atlas. That is also why refresh_size runs on each call and not just when the
        // page is made.
        const sf::Glyph& g = font_.getGlyph(code_point, pixel_size, false);
        auto it = pages_.find(pixel_size);
        if (it == pages_.end()) {
            auto page = std::make_unique<SfmlTexture>(TextureKind::GlyphPage, "glyphs", nullptr,
                                                      &font_.getTexture(pixel_size));
            it = pages_.emplace(pixel_size, std::move(page)).first;
        }
        it->second->refresh_size();
        out.page = it->second.get();
        // A glyph without ink, such as a space, keeps its page but has empty bounds and uv, so
        // there is nothing to draw for it.
        if (g.bounds.width <= 0.0f || g.bounds.height <= 0.0f) return out;
        // The atlas leaves a pixel of room around each glyph; taking it in keeps the glyph's
        // antialiased edge whole.
        constexpr double PAD = 1.0;
        // Bounds and uv grow by the same pixel on each side, so the glyph keeps its scale. A glyph
        // 10 by 12 at left 1, top -12 becomes 12 by 14 at 0, -13.
        out.bounds = {g.bounds.left - PAD, g.bounds.top - PAD, g.bounds.width + 2 * PAD, g.bounds.height + 2 * PAD};
        out.uv = {g.textureRect.left - PAD, g.textureRect.top - PAD, g.textureRect.width + 2 * PAD,
                  g.textureRect.height + 2 * PAD};
        return out;
    }

private:
    // Declared before pages_, so the pages that point into its textures are destroyed first.
    sf::Font font_;
    bool loaded_ = false;
    std::map<unsigned, std::unique_ptr<SfmlTexture>> pages_;
};

sf::BlendMode blend_of(BlendMode mode) {
    switch (mode) {
        case BlendMode::Alpha: return sf::BlendAlpha;
        case BlendMode::Add: return sf::BlendAdd;
        case BlendMode::Multiply: return sf::BlendMultiply;
        case BlendMode::Replace: return sf::BlendNone;
        // The colours already carry their alpha, so the source counts in full. Half-transparent
        // white is stored as 0.5; over 0.2 it gives 0.5 + 0.2 * 0.5 = 0.6.
        case BlendMode::Premultiplied: return sf::BlendMode(sf::BlendMode::One, sf::BlendMode::OneMinusSrcAlpha);
        case BlendMode::Subtract:
            // Takes the source from what is there: 0.8 less 0.3 leaves 0.5, and a fixed-point
            // target stops at zero. The second half keeps the target's alpha as it was, or
            // subtracting would punch holes in an off-screen canvas.
            return sf::BlendMode(sf::BlendMode::One, sf::BlendMode::One, sf::BlendMode::ReverseSubtract,
                                 sf::BlendMode::Zero, sf::BlendMode::One, sf::BlendMode::Add);
    }
    return sf::BlendAlpha;
}

sf::Color color_of(Color c) {
    auto b = c.to_bytes();
    return {b[0], b[1], b[2], b[3]};
}

// Ties window, audio, pictures and shaders together. The casts from engine types to Sfml types in
// its methods rely on textures, off-screen canvases and screen copies having been made by this
// platform's own make_ methods.
class SfmlPlatform final : public Platform {
public:
    SfmlPlatform(const PlatformOptions& options, std::unique_ptr<FontSystem> fonts)
        : Platform(options, std::move(fonts)),
          audio_(options.audio ? open_audio_device() : std::make_unique<NullAudio>()),
          pictures_(options.picture_idle_release) {
        // Title and vsync are stored before open_window, which reads both, and again whenever
        // fullscreen changes. The explicit UTF-8 conversion matters: SFML would read a plain
        // std::string in the locale's encoding.
        title_ = sf::String::fromUtf8(options.title.begin(), options.title.end());
        vsync_ = options.vsync;
        open_window(sf::VideoMode(static_cast<unsigned>(options.window_size.x),
                                  static_cast<unsigned>(options.window_size.y)),
                    sf::Style::Default);
        shaders_available_ = sf::Shader::isAvailable();
    }

    void set_fullscreen(bool on) override {
        // Asking for the present state does nothing, so the window is not rebuilt and no resize is
        // reported.
        if (on == fullscreen_) return;
        if (on) {
            // Taken while the window is still the windowed one; after open_window the size would
            // be the desktop's and leaving fullscreen could not restore it.
            windowed_size_ = window_.getSize();
            open_window(sf::VideoMode::getDesktopMode(), sf::Style::Fullscreen);
        } else {
            open_window(sf::VideoMode(windowed_size_.x, windowed_size_.y), sf::Style::Default);
        }
        fullscreen_ = on;
        // The game lays itself out again as after any resize.
        InputEvent resized;
        resized.type = InputType::Resized;
        // Read from the new window rather than from the mode asked for, so the event carries the
        // size that drawing will use.
        sf::Vector2u s = window_.getSize();
        resized.size = {static_cast<double>(s.x), static_cast<double>(s.y)};
        push_raw_event(resized);
    }
    bool fullscreen() const override { return fullscreen_; }

    bool has_window() const override { return true; }
    Vec2 window_size() const override {
        sf::Vector2u s = window_.getSize();
        return {static_cast<double>(s.x), static_cast<double>(s.y)};
    }
    // Seconds since the platform was built, so 1,500,000 microseconds read as 1.5. The picture
    // loader is given times from this clock in both tidy and make_ready, and they have to stay
    // comparable.
    double now() const override { return clock_.getElapsedTime().asMicroseconds() / 1e6; }
    AudioDevice& audio() override { return *audio_; }

    void finish() override {
        // glFinish waits for the context that is current, and drawing off-screen may have left
        // another one active.
        window_.setActive(true);
        glFinish();
    }

    // Returns an empty string when the shader compiled, else the reason. It goes through the same
    // cache as drawing, so a check also loads the shader, and a repeated check gives the first
    // answer again.
    std::string check_shader(std::string_view name) override {
        std::string why;
        shader(std::string(name), &why);
        return why;
    }

    // The picture is drawn again off-screen from what the last frame recorded: the window's own
    // buffer is not reliably readable once it has been shown.
    std::optional<sf::Image> render_picture() {
        Vec2 size = window_size();
        sf::RenderTexture picture;
        ErrorCapture quiet;
        unsigned w = static_cast<unsigned>(size.x), h = static_cast<unsigned>(size.y);
        // Returns nothing when the texture cannot be made. SFML's own message is swallowed by the
        // capture, so the callers report the failure in their own way.
        if (!picture.create(w, h)) return std::nullopt;
        draw_canvas(picture, canvas(), clear_color());
        // Completes the texture before it is read, and tells SFML that its rows are stored
        // bottom-up, so that copyToImage returns the picture upright.
        picture.display();
        return picture.getTexture().copyToImage();
    }

    Picture capture_picture() override {
        std::optional<sf::Image> image = render_picture();
        Picture out;
        // A failed capture gives a default Picture without pixels.
        if (!image) return out;
        out.width = static_cast<int>(image->getSize().x);
        out.height = static_cast<int>(image->getSize().y);
        const sf::Uint8* px = image->getPixelsPtr();
        // Four bytes a pixel in RGBA order, so 1280 by 800 gives 4,096,000 bytes. The factors are
        // widened before multiplying, which keeps a large picture from overflowing int.
        out.rgba.assign(px, px + static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
        return out;
    }

    std::string capture_png(const std::filesystem::path& path) override {
        std::optional<sf::Image> picture = render_picture();
        if (!picture) return "could not draw the picture to capture";
        sf::Image& image = *picture;
        // SFML picks the format by extension, so the picture is written under a .png name next
        // to the destination and then renamed into place (which also never leaves half a file).
        std::filesystem::path temp = path;
        // Added to the whole name, so shot.png is first written as shot.png.capture-tmp.png.
        // Staying in the same directory keeps both names on one file system, where rename can
        // replace the file in one step.
        temp += ".capture-tmp.png";
        ErrorCapture errors;
        if (!image.saveToFile(temp.string())) {
            std::string why = errors.text();
            return why.empty() ? "could not write " + path.string() : why;
        }
        std::error_code ec;
        std::filesystem::rename(temp, path, ec);
        if (ec) {
            // The same ec is reused, since the message names just the path and the outcome of this
            // clean-up does not change it.
            std::filesystem::remove(temp, ec);
            return "could not write " + path.string();
        }
        return "";
    }

protected:
    std::unique_ptr<Texture> make_texture(const std::filesystem::path& file, TextureResidence residence,
                                          Vec2 nominal_size) override {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
        // For a PNG the size is enough for now: the texture is registered with the loader, and its
        // pixels are asked for by make_pictures_ready once a canvas uses it. The loader gets a
        // bare pointer; the caller owns the texture.
        if (std::optional<Vec2> size = png_size(file)) {
            auto out = std::make_unique<SfmlTexture>(file, *size, nominal_size, residence);
            pictures_.add(out.get());
            return out;
        }
        // Not a PNG: decoded here and now.
        sf::Image image;
        ErrorCapture quiet;
        if (!image.loadFromFile(file.string())) return nullptr;
        auto texture = std::make_unique<sf::Texture>();
        if (!texture->loadFromImage(image)) return nullptr;
        texture->setSmooth(true);
        auto out = std::make_unique<SfmlTexture>(TextureKind::Picture, file.string(), std::move(texture), nullptr);
        // The test for opaqueness needs the pixels in memory, which is why the file is decoded to
        // an image first and not loaded straight into the texture. This texture is not added to
        // pictures_.
        out->set_opaque(all_opaque(image));
        return out;
    }

    void prepare_frame() override { pictures_.tidy(now()); }
    void prepare_pictures(const Canvas& c) override { make_pictures_ready(c); }
    std::size_t picture_bytes() const override { return pictures_.bytes_on_device(); }

    std::unique_ptr<Texture> make_atlas(std::span<const AtlasPiece> pieces, std::span<const Rect> placed, Vec2 size,
                                        TextureResidence residence, std::string name) override {
        // Turns the placed pieces into a list of copies from picture files. placed runs parallel
        // to pieces and must be at least as long. A piece is left out when it has no picture, got
        // no place, or its picture has no file to decode from.
        std::vector<SfmlTexture::Piece> parts;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const auto* t = static_cast<const SfmlTexture*>(pieces[i].picture);
            if (!t || placed[i].empty() || t->file().empty()) continue;
            // Source regions are measured in the picture's nominal size, while the copy needs
            // stored pixels. With a scale of 0.5 a region at x 101 starts at 50.5, rounded to 51.
            // Width and height come from placed, which is in atlas pixels already.
            const Vec2 k = t->uv_scale();
            const Rect& s = pieces[i].source;
            SfmlTexture::Piece p;
            p.file = t->file();
            p.source = {static_cast<int>(std::lround(s.x * k.x)), static_cast<int>(std::lround(s.y * k.y)),
                        static_cast<int>(placed[i].w), static_cast<int>(placed[i].h)};
            p.at = {static_cast<unsigned>(placed[i].x), static_cast<unsigned>(placed[i].y)};
            parts.push_back(std::move(p));
        }
        // One decode per file.
        std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.file < b.file; });
        // Sorting has put pieces of one file next to each other, so they can share a decode; being
        // stable, it keeps their given order within the file.
        auto out = std::make_unique<SfmlTexture>(std::move(name), size, std::move(parts), residence);
        out->set_smooth(true);
        pictures_.add(out.get());
        return out;
    }

    std::unique_ptr<Texture> make_texture(int width, int height, std::span<const std::uint8_t> rgba,
                                          std::string name) override {
        auto texture = std::make_unique<sf::Texture>();
        if (!texture->create(static_cast<unsigned>(width), static_cast<unsigned>(height))) return nullptr;
        // Reads width * height * 4 bytes from the pointer without knowing the span's length, so
        // the caller must supply at least that many.
        texture->update(rgba.data());
        texture->setSmooth(true);
        auto out = std::make_unique<SfmlTexture>(TextureKind::Picture, std::move(name), std::move(texture), nullptr);
        bool opaque = true;
        // Looks at the alpha bytes alone, at 3, 7, 11 and so on, and stops at the first that is
        // not 255.
        for (std::size_t i = 3; i < rgba.size() && opaque; i += 4) opaque = rgba[i] == 255;
        out->set_opaque(opaque);
        return out;
    }

    std::unique_ptr<OffscreenCanvas> make_offscreen(Vec2 canvas_size, double scale) override {
        return std::make_unique<SfmlOffscreen>(fonts(), canvas_size, scale);
    }

    void resize_offscreen_device(OffscreenCanvas& target, Vec2 canvas_size, double scale) override {
        static_cast<SfmlOffscreen&>(target).resize(canvas_size, scale);
    }
    void fit_offscreen_device(OffscreenCanvas& target, Vec2 canvas_size, double scale) override {
        static_cast<SfmlOffscreen&>(target).fit(canvas_size, scale);
    }

    std::unique_ptr<ScreenCopy> make_screen_copy() override { return std::make_unique<SfmlScreenCopy>(); }
    void fit_screen_copy(ScreenCopy& copy, Vec2 size) override { static_cast<SfmlScreenCopy&>(copy).fit(size); }

    void pump_events() override {
        sf::Event e;
        while (window_.pollEvent(e)) translate(e);
    }

    // SFML refreshes the joysticks while the window's events are polled; their own events are
    // left out (translate ignores them) and their states read here instead, so a pad reads
    // the same on a window as in a test.
    void read_joysticks(std::vector<JoystickState>& out) override {
        // The index is SFML's joystick slot, so a pad keeps its place in the list when another one
        // is unplugged.
        out.resize(sf::Joystick::Count);
        for (unsigned i = 0; i < sf::Joystick::Count; ++i) {
            JoystickState& s = out[i];
            s.connected = sf::Joystick::isConnected(i);
            // For an empty slot just connected is written; the other fields keep what an earlier
            // call left there, so readers have to look at connected first.
            if (!s.connected) continue;
            const sf::Joystick::Identification id = sf::Joystick::getIdentification(i);
            s.name = id.name.toAnsiString();
            s.vendor = id.vendorId;
            s.product = id.productId;
            const unsigned buttons = std::min<unsigned>(sf::Joystick::getButtonCount(i), JoystickState::BUTTONS);
            // Runs over the whole array and not just the buttons this pad has, so presses left by
            // another pad in the same slot are cleared. The order of the test keeps SFML from
            // being asked about buttons past the pad's count.
            for (unsigned b = 0; b < JoystickState::BUTTONS; ++b) s.buttons[b] = b < buttons && sf::Joystick::isButtonPressed(i, b);
            for (int a = 0; a < JoystickState::AXES; ++a) {
                const auto axis = static_cast<sf::Joystick::Axis>(a);
                s.has_axis[static_cast<std::size_t>(a)] = sf::Joystick::hasAxis(i, axis);
                // SFML reports positions from -100 to 100, and they are passed on in that range.
                // An axis the pad lacks reads as 0, its centre.
                s.axes[static_cast<std::size_t>(a)] = s.has_axis[static_cast<std::size_t>(a)] ? sf::Joystick::getAxisPosition(i, axis) : 0.0;
            }
        }
    }

    // Draws the canvas on the given target, or on the window when it is null. The window is not
    // shown here; display() does that, so several renders can go before one swap.
    void render(const Canvas& c, OffscreenCanvas* target, Color clear) override {
        if (target) {
            sf::RenderTexture& rt = static_cast<SfmlOffscreen*>(target)->target();
            draw_canvas(rt, c, clear);
            // Finishes the texture, so a canvas drawn later can use this target as a picture.
            rt.display();
        } else {
            draw_canvas(window_, c, clear);
        }
    }

    void display() override { window_.display(); }

private:
    // Turns an SFML event into the engine's own and queues it. Returning early drops the event;
    // leaving the switch by break passes it on.
    void translate(const sf::Event& e) {
        InputEvent out;
        switch (e.type) {
            case sf::Event::Closed: out.type = InputType::CloseRequested; break;
            case sf::Event::Resized:
                out.type = InputType::Resized;
                out.size = {static_cast<double>(e.size.width), static_cast<double>(e.size.height)};
                break;
            case sf::Event::LostFocus: out.type = InputType::FocusLost; break;
            case sf::Event::GainedFocus: out.type = InputType::FocusGained; break;
            case sf::Event::TextEntered:
                // Control characters such as backspace (8), return (13) and delete (127) also
                // arrive as text. They are dropped here, since the key events carry them already.
                if (e.text.unicode < 32 || e.text.unicode == 127) return;
                out.type = InputType::TextEntered;
                out.text = static_cast<char32_t>(e.text.unicode);
                break;
            case sf::Event::KeyPressed:
            case sf::Event::KeyReleased:
                out.type = e.type == sf::Event::KeyPressed ? InputType::KeyPressed : InputType::KeyReleased;
                out.key = key_from_sfml(e.key.code);
                break;
            case sf::Event::MouseMoved:
                out.type = InputType::MouseMoved;
                out.position = {static_cast<double>(e.mouseMove.x), static_cast<double>(e.mouseMove.y)};
                break;
            case sf::Event::MouseButtonPressed:
            case sf::Event::MouseButtonReleased:
                out.button = button_from_sfml(e.mouseButton.button);
                // Count stands for a button without a counterpart here, and such a press is
                // dropped.
                if (out.button == MouseButton::Count) return;
                out.type = e.type == sf::Event::MouseButtonPressed ? InputType::MouseButtonPressed
                                                                   : InputType::MouseButtonReleased;
                out.position = {static_cast<double>(e.mouseButton.x), static_cast<double>(e.mouseButton.y)};
                break;
            case sf::Event::MouseWheelScrolled:
                // Sideways scrolling and empty steps are dropped. What remains is cut to one step
                // up or down, so a smooth wheel's 0.25 counts as 1, and so does a 3.
                if (e.mouseWheelScroll.wheel != sf::Mouse::VerticalWheel || e.mouseWheelScroll.delta == 0.0f) return;
                out.type = InputType::MouseWheel;
                out.wheel = e.mouseWheelScroll.delta > 0.0f ? 1 : -1;
                out.position = {static_cast<double>(e.mouseWheelScroll.x), static_cast<double>(e.mouseWheelScroll.y)};
                break;
            case sf::Event::TouchBegan:
            case sf::Event::TouchMoved:
            case sf::Event::TouchEnded:
                out.type = e.type == sf::Event::TouchBegan  ? InputType::TouchDown
                           : e.type == sf::Event::TouchMoved ? InputType::TouchMoved
                                                             : InputType::TouchUp;
                out.finger = static_cast<int>(e.touch.finger);
                out.position = {static_cast<double>(e.touch.x), static_cast<double>(e.touch.y)};
                break;
            default: return;
        }
        push_raw_event(out);
    }

    // What is kept for each shader name: the program or the reason there is none, and the answers
    // has_uniform has had so far.
    struct ShaderEntry {
        std::unique_ptr<sf::Shader> shader;  // null when it failed
        std::string error;
        std::unordered_map<std::string, bool> has_uniform;
    };

    // Loads a shader at its first use and keeps the result. A failure is kept as well, so a
    // missing or broken shader costs one attempt and not one a frame; changes to its file are not
    // picked up later. why is emptied when the shader is good.
    sf::Shader* shader(const std::string& name, std::string* why = nullptr) {
        auto it = shaders_.find(name);
        if (it == shaders_.end()) it = shaders_.emplace(name, load_shader(name)).first;
        if (why) *why = it->second.error;
        return it->second.shader.get();
    }

    ShaderEntry load_shader(const std::string& name) {
        ShaderEntry entry;
        if (!shaders_available_) {
            entry.error = "shaders are not available on this display";
            return entry;
        }
        std::error_code ec;
        std::filesystem::path dir = resource_root() / "shaders";
        std::filesystem::path frag = dir / (name + ".frag");
        std::filesystem::path vert = dir / (name + ".vert");
        if (!std::filesystem::is_regular_file(frag, ec)) {
            entry.error = "missing shader " + frag.string();
            return entry;
        }
        auto shader = std::make_unique<sf::Shader>();
        ErrorCapture errors;
        // The vertex stage is optional: without a .vert file SFML uses its default one. The
        // fragment file is required and was checked above.
        bool ok = std::filesystem::is_regular_file(vert, ec)
                      ? shader->loadFromFile(vert.string(), frag.string())
                      : shader->loadFromFile(frag.string(), sf::Shader::Fragment);
        if (!ok) {
            // SFML gives the compiler's log on its error stream, so the capture must be in place
            // before loading. A silent failure still gets a text, or check_shader would take it
            // for success.
            entry.error = errors.text();
            if (entry.error.empty()) entry.error = "shader " + name + " did not compile";
            return entry;
        }
        entry.shader = std::move(shader);
        return entry;
    }

    // SFML complains on stderr about every uniform a program does not use, so the program is
    // asked first (once per name).
    bool has_uniform(ShaderEntry& entry, const std::string& name) {
        // The shader in the entry must not be null; prepare_material makes sure of that before
        // asking.
        auto it = entry.has_uniform.find(name);
        if (it != entry.has_uniform.end()) return it->second;
        GLhandleARB program = static_cast<GLhandleARB>(entry.shader->getNativeHandle());
        sf::Shader::bind(entry.shader.get());
        // A result of -1 also covers a uniform that is declared but that the compiler removed
        // because nothing reads it. Both answers are stored below. Binding null afterwards does no
        // harm to drawing, as SFML binds the shader named in the render states itself.
        bool found = glGetUniformLocationARB(program, name.c_str()) != -1;
        sf::Shader::bind(nullptr);
        entry.has_uniform.emplace(name, found);
        return found;
    }

    // Fills a shader's uniforms for one draw. Values stay in the program between draws, so a
    // parameter that one material sets and the next leaves out keeps its earlier value.
    sf::Shader* prepare_material(const Material& material, const Canvas& c, Vec2 target_size) {
        auto it = shaders_.find(material.shader());
        if (it == shaders_.end()) it = shaders_.emplace(material.shader(), load_shader(material.shader())).first;
        ShaderEntry& entry = it->second;
        // With no shader the command is still drawn, just without the effect, as null in the
        // render states means SFML's plain drawing.
        if (!entry.shader) return nullptr;
        sf::Shader& s = *entry.shader;
        auto set = [&](const std::string& name, auto&& value) {
            if (has_uniform(entry, name)) s.setUniform(name, value);
        };
        // Bound to whatever texture the command itself draws with. The loop below skips the same
        // name, so a material parameter cannot take its place.
        if (has_uniform(entry, "texture")) s.setUniform("texture", sf::Shader::CurrentTexture);
        set("window_size", sf::Glsl::Vec2(static_cast<float>(target_size.x), static_cast<float>(target_size.y)));
        set("canvas_size", sf::Glsl::Vec2(static_cast<float>(c.size().x), static_cast<float>(c.size().y)));
        set("canvas_scale", static_cast<float>(c.scale()));
        for (const auto& [name, value] : material.params()) {
            if (name == "texture") continue;
            if (!has_uniform(entry, name)) continue;
            if (const double* f = std::get_if<double>(&value)) {
                s.setUniform(name, static_cast<float>(*f));
            } else if (const Vec2* v2 = std::get_if<Vec2>(&value)) {
                s.setUniform(name, sf::Glsl::Vec2(static_cast<float>(v2->x), static_cast<float>(v2->y)));
            } else if (const Vec3* v3 = std::get_if<Vec3>(&value)) {
                s.setUniform(name, sf::Glsl::Vec3(static_cast<float>(v3->x), static_cast<float>(v3->y),
                                                  static_cast<float>(v3->z)));
            } else if (const Color* col = std::get_if<Color>(&value)) {
                s.setUniform(name, sf::Glsl::Vec4(static_cast<float>(col->r), static_cast<float>(col->g),
                                                  static_cast<float>(col->b), static_cast<float>(col->a)));
            } else if (const Texture* const* tex = std::get_if<const Texture*>(&value)) {
                // SFML keeps a pointer to the texture and not a copy, so it has to live until the
                // draw is done. When there is no device texture the uniform is left as it was.
                if (const sf::Texture* device = device_of(*tex)) s.setUniform(name, *device);
            } else {
                set_array(s, name, value);
            }
        }
        return &s;
    }

    // Narrows the recorded doubles to the floats SFML takes. An empty array is not sent, so the
    // shader keeps the values it had; a value of another type is ignored.
    static void set_array(sf::Shader& s, const std::string& name, const ShaderParam& value) {
        if (const FloatArray* a = std::get_if<FloatArray>(&value)) {
            std::vector<float> v(a->values.begin(), a->values.end());
            if (!v.empty()) s.setUniformArray(name, v.data(), v.size());
        } else if (const Vec2Array* a2 = std::get_if<Vec2Array>(&value)) {
            std::vector<sf::Glsl::Vec2> v;
            for (const Vec2& p : a2->values) v.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
            if (!v.empty()) s.setUniformArray(name, v.data(), v.size());
        } else if (const Vec4Array* a4 = std::get_if<Vec4Array>(&value)) {
            std::vector<sf::Glsl::Vec4> v;
            for (const Color& c : a4->values)
                v.emplace_back(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b),
                               static_cast<float>(c.a));
            if (!v.empty()) s.setUniformArray(name, v.data(), v.size());
        }
    }

    // Copies a part of what has been drawn so far into a screen copy of the target's full size.
    // The rectangle counts from the top left and may hang over the edges.
    void copy_into(sf::RenderTarget& target, SfmlScreenCopy& copy, const ClipRect& rect, Vec2 target_size) {
        copy.fit(target_size);
        // Cuts the rectangle to the target: x -10 with width 100 becomes 0 to 90. One that lies
        // wholly outside leaves nothing to copy.
        int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
        int x1 = std::min(rect.x + rect.w, static_cast<int>(target_size.x));
        int y1 = std::min(rect.y + rect.h, static_cast<int>(target_size.y));
        if (x1 <= x0 || y1 <= y0) return;
        // The copy reads from the framebuffer of the active context, so it has to be this
        // target's.
        target.setActive(true);
        // The texture SFML last bound is put back afterwards, so its cache of the binding stays
        // true. (Resetting all its states instead waits for everything drawn so far, which on
        // software GL costs more than the copy itself.)
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glBindTexture(GL_TEXTURE_2D, copy.device().getNativeHandle());
        // Device rows run bottom-up; the copy keeps the device's orientation, so a shader reads
        // it at gl_FragCoord.xy / window_size.
        int gy = static_cast<int>(target_size.y) - y1;
        // With a height of 800, a rectangle at y 100 and 200 high ends at 300, so its lowest
        // device row is 800 - 300 = 500. Source and destination use the same offsets, so pixels
        // outside the rectangle are not refreshed.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x0, gy, x0, gy, x1 - x0, y1 - y0);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    }

    // Every file picture the canvas draws, or gives a material, on the device (in the order they
    // are drawn, so the worker decodes the first ones first).
    void make_pictures_ready(const Canvas& c) {
        needed_.clear();
        auto want = [&](const Texture* t) {
            // Glyph pages, render targets and screen copies are not the loader's business.
            // Pictures made from pixels are left out by from_file below, having no file to load
            // again.
            if (!t || t->kind() != TextureKind::Picture) return;
            auto* s = const_cast<SfmlTexture*>(static_cast<const SfmlTexture*>(t));
            // A linear search rather than a set, because the order of first use has to survive.
            // The const is cast away above because the canvas records const textures while the
            // loader changes them.
            if (s->from_file() && std::find(needed_.begin(), needed_.end(), s) == needed_.end()) needed_.push_back(s);
        };
        for (const auto& [layer, list] : c.layers()) {
            for (const DrawCommand& cmd : list) {
                // Skips the same commands as draw_canvas, so no picture is loaded for a command
                // without vertices.
                if (cmd.copy || cmd.vertices.empty()) continue;
                want(cmd.texture);
                if (cmd.material)
                    for (const auto& [name, value] : cmd.material->params())
                        if (const Texture* const* tex = std::get_if<const Texture*>(&value)) want(*tex);
            }
        }
        pictures_.make_ready(needed_, now());
    }

    void draw_canvas(sf::RenderTarget& target, const Canvas& c, Color clear) {
        // Comes before the first draw, since device_of below finds just the textures that are
        // already on the device. It stands here and not in the callers, so a capture gets its
        // pictures as well.
        make_pictures_ready(c);
        sf::Vector2u ts = target.getSize();
        Vec2 target_size{static_cast<double>(ts.x), static_cast<double>(ts.y)};
        // One unit is one target pixel, whatever the size. Without setting it anew, SFML would
        // keep the old view after a resize and stretch the picture.
        target.setView(sf::View(sf::FloatRect(0.0f, 0.0f, static_cast<float>(ts.x), static_cast<float>(ts.y))));
        target.clear(color_of(clear));
        for (const auto& [layer, list] : c.layers()) {
            for (const DrawCommand& cmd : list) {
                if (cmd.copy) {
                    // Copies are carried out in their place in the list, so they hold what was
                    // drawn before them and nothing that follows.
                    copy_into(target, static_cast<SfmlScreenCopy&>(*cmd.copy), cmd.copy_rect, target_size);
                    continue;
                }
                if (cmd.vertices.empty()) continue;
                // An empty clip hides the command. A negative one must not reach glScissor, which
                // refuses it and would leave the previous rectangle in force.
                if (cmd.clip.active && (cmd.clip.w <= 0 || cmd.clip.h <= 0)) continue;
                sf::RenderStates states;
                states.blendMode = blend_of(cmd.blend);
                states.texture = device_of(cmd.texture);
                // Without this SFML would draw the shape untextured, as a block in its vertex
                // colours.
                if (cmd.texture && !states.texture) continue;  // a picture that could not be decoded
                if (cmd.material) states.shader = prepare_material(*cmd.material, c, target_size);
                scratch_.resize(cmd.vertices.size());
                static_assert(sizeof(DrawVertex) == sizeof(sf::Vertex));
                // The vertices are copied because the scaling below changes them: the canvas must
                // keep its own, as the same recording can be drawn again for a capture.
                std::memcpy(static_cast<void*>(scratch_.data()), cmd.vertices.data(),
                            cmd.vertices.size() * sizeof(DrawVertex));
                if (cmd.texture && cmd.texture->kind() == TextureKind::Picture) {
                    // A picture stored smaller than its regions are measured.
                    const Vec2 k = static_cast<const SfmlTexture*>(cmd.texture)->uv_scale();
                    // A picture nominally 200 wide but stored 100 wide has a scale of 0.5, so a
                    // texture coordinate of 150 becomes 75. SFML measures these in pixels of the
                    // stored texture.
                    if (k.x != 1.0 || k.y != 1.0)
                        for (sf::Vertex& v : scratch_) {
                            v.texCoords.x = static_cast<float>(v.texCoords.x * k.x);
                            v.texCoords.y = static_cast<float>(v.texCoords.y * k.y);
                        }
                }
                if (cmd.clip.active) {
                    target.setActive(true);
                    glEnable(GL_SCISSOR_TEST);
                    // The scissor counts from the bottom: with a height of 800, a clip at y 100
                    // and 200 high starts at 800 - 100 - 200 = 500.
                    glScissor(cmd.clip.x, static_cast<GLint>(ts.y) - cmd.clip.y - cmd.clip.h, cmd.clip.w, cmd.clip.h);
                }
                target.draw(scratch_.data(), scratch_.size(), sf::Triangles, states);
                if (cmd.clip.active) {
                    target.setActive(true);
                    // Switched off at once, because clearing obeys the scissor too and the next
                    // command may have no clip.
                    glDisable(GL_SCISSOR_TEST);
                }
            }
        }
    }

    // (Re)creates the window; textures and shaders live on in SFML's shared context.
    void open_window(sf::VideoMode mode, sf::Uint32 style) {
        // No multisampling: it would multiply the cost of every pixel drawn (and resolving it
        // at each swap), and nothing needs it. Pictures come antialiased from the forge, text
        // from the font, and the canvas feathers the edges of flat shapes and lines itself.
        sf::ContextSettings settings;
        {
            // A display without vsync says so on stderr (also while the window is created);
            // that is no error.
            ErrorCapture quiet;
            // Creating closes the former window, and vsync and key repeat belong to the window, so
            // both are set again after each creation.
            window_.create(mode, title_, style, settings);
            window_.setVerticalSyncEnabled(vsync_);
        }
        window_.setKeyRepeatEnabled(true);
    }

    // The first member, so it is destroyed after the shaders, fonts of scratch data and pictures
    // declared below it.
    sf::RenderWindow window_;
    sf::String title_;
    bool vsync_ = true;
    bool fullscreen_ = false;
    // Overwritten on the way into fullscreen and read on the way out.
    sf::Vector2u windowed_size_{1280, 800};
    sf::Clock clock_;
    std::unique_ptr<AudioDevice> audio_;
    bool shaders_available_ = false;
    // Entries are not removed, and a map does not move them, so the reference prepare_material
    // holds stays good.
    std::map<std::string, ShaderEntry> shaders_;
    std::vector<sf::Vertex> scratch_;
    // Kept between calls for its storage alone. The pointers are not owned and may be stale once
    // make_pictures_ready has returned; it clears the list before use.
    std::vector<SfmlTexture*> needed_;
    // Last member: its worker stops before anything it could touch goes.
    PictureLoader pictures_;
};

// The vertex layout the canvas records must be the device's, field for field.
static_assert(offsetof(DrawVertex, r) == offsetof(sf::Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(sf::Vertex, texCoords));

}  // namespace

// Tries a connection and closes it at once. Null means the display named by the environment.
bool display_available() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XCloseDisplay(display);
    return true;
}

// Returns null when no display can be reached; the caller owns the platform otherwise.
std::unique_ptr<Platform> open_sfml_platform(const PlatformOptions& options) {
    // Pictures pass through the heap in blocks of megabytes (decoded pixels, the device's own
    // copies). Left to itself the allocator raises its mmap threshold past such blocks once one
    // is freed, and the memory then stays with the process after the picture has gone; a fixed
    // threshold hands every large block back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // The probe connection stays open until SFML has its own: an X server whose last client
    // leaves resets itself and refuses connections for a moment, and SFML aborts the process
    // when it cannot connect.
    Display* probe = XOpenDisplay(nullptr);
    if (!probe) return nullptr;
    // Closes the probe on leaving the function, by return or by exception. The returned platform
    // is built before locals are destroyed, so its window has a connection by then.
    struct CloseLater {
        Display* display;
        ~CloseLater() { XCloseDisplay(display); }
    } close_later{probe};
    std::filesystem::path root = options.resource_root.empty() ? find_resource_root() : options.resource_root;
    std::filesystem::path font_file = display_font_file(root);
    auto glyphs = std::make_unique<SfmlGlyphs>(font_file);
    // Metrics are loaded just when the glyphs were, so the font system does not measure text with
    // a font it cannot draw.
    std::unique_ptr<TextMetrics> metrics = glyphs->loaded() ? load_font_metrics(font_file) : nullptr;
    auto fonts = std::make_unique<FontSystem>(std::move(metrics), std::move(glyphs));
    PlatformOptions opts = options;
    // The options are copied to carry the root that was found, so the platform looks for shaders
    // under the same root as the font.
    opts.resource_root = root;
    return std::make_unique<SfmlPlatform>(opts, std::move(fonts));
}

}  // namespace yw
