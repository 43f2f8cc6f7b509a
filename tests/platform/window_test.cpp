// The real window under a display (Xvfb in CI): drawing lands where the canvas says, at the
// window's real resolution, and captures, shaders and off-screen canvases work on the device.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/sfml_platform.h"

namespace yw {
namespace {

// Opens a window with sound and vertical sync off, so a test needs no audio device and present
// does not wait for the display. Callers check the result before using it where a null platform
// would otherwise crash them.
std::unique_ptr<Platform> open_window(Vec2 size) {
    PlatformOptions options;
    options.window_size = size;
    options.vsync = false;
    options.audio = false;
    return open_sfml_platform(options);
}

// The size a PNG file's header gives, or (0, 0) when it is not a PNG.
Vec2 png_size(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A PNG starts with an 8-byte signature, then the length and type of its first chunk (4 bytes
    // each), then width and height. Those end at byte 24, so nothing further is read, and a
    // shorter file fails the read.
    std::array<unsigned char, 24> h{};
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size()) || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') {
        return {};
    }
    // PNG stores integers with the highest byte first. A width of 1280 is 00 00 05 00, which gives
    // 5 << 8 = 1280.
    auto be32 = [&](int at) {
        return static_cast<double>((h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]);
    };
    return {be32(16), be32(20)};
}

// Compares one captured pixel within 0.02 per channel, about 5 steps of 255, which leaves room for
// rounding on the device. Alpha is not compared. The trace adds the coordinates to a failure, as
// one test checks many pixels.
void expect_color(const Picture& p, int x, int y, Color want) {
    Color got = p.pixel(x, y);
    SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
    EXPECT_NEAR(got.r, want.r, 0.02);
    EXPECT_NEAR(got.g, want.g, 0.02);
    EXPECT_NEAR(got.b, want.b, 0.02);
}

class WindowTest : public testing::Test {
protected:
    // A skip in SetUp keeps the test body from running, so tests on this fixture do not try to
    // open a window without a display.
    void SetUp() override {
        if (!display_available()) GTEST_SKIP() << "no display";
    }
};

TEST_F(WindowTest, DrawsCanvasPixelsAtTheWindowsScale) {
    const Color background = Color::from_hex("0b1d2a");
    const Color red = Color::from_hex("c44747");
    struct Case {
        Vec2 window;
        int scale;
        Vec2 offset;
    };
    // The canvas is 1280 × 800 units at scale 1. Twice that size gives scale 2 and no offset. A
    // window 1422 wide has 142 spare columns at scale 1, and half of them, 71, moves the design
    // frame to the centre.
    for (const Case& c : {Case{{1280, 800}, 1, {0, 0}}, Case{{2560, 1600}, 2, {0, 0}}, Case{{1422, 800}, 1, {71, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
        auto platform = open_window(c.window);
        ASSERT_TRUE(platform);
        EXPECT_EQ(platform->window_size(), c.window);
        platform->set_clear_color(background);
        platform->begin_frame();
        EXPECT_EQ(platform->ui_center_offset(), c.offset);
        // A square in the design frame's top-left corner, moved with the frame.
        platform->canvas().draw_rect({c.offset.x + 100, c.offset.y + 100, 50, 50}, red);
        platform->present();
        Picture picture = platform->capture_picture();
        ASSERT_EQ(picture.width, static_cast<int>(c.window.x));
        ASSERT_EQ(picture.height, static_cast<int>(c.window.y));
        int s = c.scale;
        // Offsets are in canvas units while the picture is in real pixels, so both the offset and
        // the positions are multiplied by the scale. At scale 2 the square covers 200 to 300:
        // samples at 202 and 298 are inside, 302 is just outside.
        int ox = static_cast<int>(c.offset.x) * s;
        expect_color(picture, ox + 101 * s, 101 * s, red);
        expect_color(picture, ox + 149 * s, 149 * s, red);
        expect_color(picture, ox + 151 * s, 125 * s, background);
        // In the 1422-wide window this point lies in the margin left of the design frame, so it
        // also shows that the clear colour reaches the whole window.
        expect_color(picture, 5, 5, background);
    }
}

TEST_F(WindowTest, CaptureWritesAPngOfTheWindowsSizeOrRefusesCleanly) {
    auto platform = open_window({1280, 800});
    ASSERT_TRUE(platform);
    platform->begin_frame();
    TextStyle style;
    style.size = 40;
    platform->canvas().draw_text({100, 100}, "萤苇", style);
    platform->present();

    std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "yw_capture";
    std::filesystem::create_directories(dir);
    // The name without an extension shows that the format does not depend on the file name.
    for (const char* name : {"picture.png", "no_extension"}) {
        std::filesystem::path file = dir / name;
        // A file left from an earlier run would otherwise satisfy the size check even if this
        // capture wrote nothing.
        std::filesystem::remove(file);
        EXPECT_EQ(platform->capture_png(file), "");
        EXPECT_EQ(png_size(file), Vec2(1280, 800)) << name;
    }
    std::filesystem::path bad = "/nonexistent/dir/x.png";
    // An empty string means success and anything else is an error. The missing directory is not
    // created and no partial file remains.
    EXPECT_NE(platform->capture_png(bad), "");
    EXPECT_FALSE(std::filesystem::exists(bad));
}

TEST_F(WindowTest, TextIsDrawnWithTheDisplayFont) {
    auto platform = open_window({1280, 800});
    ASSERT_TRUE(platform);
    // Unlike the layout test, this one fails rather than skips when the display font is missing.
    ASSERT_TRUE(platform->fonts().has_real_font());
    platform->set_clear_color(BLACK);
    platform->begin_frame();
    TextStyle style;
    style.size = 80;
    TextLayout layout = platform->canvas().draw_text({100, 100}, "萤", style);
    platform->present();
    Picture picture = platform->capture_picture();
    int lit = 0;
    // The area searched comes from the layout that draw_text returned, so the count follows the
    // text's measured size. The threshold asks for clearly visible strokes, not an exact shape.
    for (int y = 100; y < 100 + static_cast<int>(layout.size.y); ++y) {
        for (int x = 100; x < 100 + static_cast<int>(layout.size.x); ++x) lit += picture.pixel(x, y).r > 0.5 ? 1 : 0;
    }
    EXPECT_GT(lit, 300);
    EXPECT_EQ(picture.pixel(50, 50).r, 0.0);
}

TEST_F(WindowTest, EveryShaderCompiles) {
    auto platform = open_window({640, 400});
    ASSERT_TRUE(platform);
    std::filesystem::path dir = platform->resource_root() / "shaders";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".frag") continue;
        ++count;
        // Shaders are asked for by file name without extension, and an empty result means the
        // program compiled.
        EXPECT_EQ(platform->check_shader(entry.path().stem().string()), "") << entry.path();
    }
    // Without this check a directory holding no .frag file would pass with nothing tested.
    EXPECT_GT(count, 0);
    EXPECT_NE(platform->check_shader("no_such_program"), "");
}

TEST_F(WindowTest, AnAtlasDrawsEachPieceAsItsOwnPictureDoes) {
    auto platform = open_window({1280, 800});
    const Texture* icon = platform->load_texture("assets/night_forest/action_icons_v2/run.png");
    // The door's file is stored at a quarter of the size its regions are measured in.
    const Texture* door =
        platform->load_texture("assets/night_forest/door_v2/door.png", TextureResidence::OnDemand, {1040, 1380});
    if (!icon || !door) GTEST_SKIP() << "the forge's pictures are not built";
    // Given in the 1040 × 1380 units passed at loading. At a quarter of that size it runs from
    // 23.5 to 236 across and from 42.5 to 320 down, so 212.5 × 277.5 stored pixels become 213 ×
    // 278 whole ones in the atlas.
    const Rect region{94, 170, 850, 1110};
    // The null texture in the middle must keep its slot: it gets an empty rectangle, so that
    // placed has the same indices as pieces.
    const AtlasPiece pieces[] = {{icon, {0, 0, 128, 128}}, {nullptr, {0, 0, 10, 10}}, {door, region}};
    const Atlas atlas = platform->create_atlas(pieces);
    ASSERT_NE(atlas.texture, nullptr);
    EXPECT_TRUE(atlas.placed[1].empty());
    EXPECT_EQ(atlas.placed[0].size(), (Vec2{128, 128}));
    EXPECT_EQ(atlas.placed[2].size(), (Vec2{213, 278}));  // stored pixels
    EXPECT_EQ(platform->create_atlas(pieces).texture, atlas.texture);  // asked again: the same atlas
    platform->set_clear_color(Color::from_hex("0b1d2a"));
    platform->begin_frame();
    Canvas& c = platform->canvas();
    // Originals are drawn at x = 10 and their atlas copies at x = 310, which is the distance of
    // 300 that the comparison below relies on.
    c.draw_texture_region(icon, {10, 10, 128, 128}, {0, 0, 128, 128});
    c.draw_texture_region(atlas.texture, {310, 10, 128, 128}, atlas.placed[0]);
    c.draw_texture_region(door, {10, 200, 170, 222}, region);
    c.draw_texture_region(atlas.texture, {310, 200, 170, 222}, atlas.placed[2]);
    platform->present();
    const Picture p = platform->capture_picture();
    // Compares a block with the one 300 pixels to its right. A pixel's difference is that of its
    // worst colour channel; the result holds the largest difference and the mean. The icon is held
    // to the largest, the door to the mean, because single door pixels may differ more.
    auto difference = [&](int x0, int y0, int w, int h) {
        double most = 0.0, sum = 0.0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const Color a = p.pixel(x, y), b = p.pixel(x + 300, y);
                const double d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                most = std::max(most, d);
                sum += d;
            }
        return std::pair{most, sum / (w * h)};
    };
    EXPECT_LE(difference(10, 10, 128, 128).first, 1.0 / 255.0);  // the same pixels, edges included
    // The stored door's region starts between two of its pixels; the atlas takes the nearest.
    EXPECT_LT(difference(10, 200, 170, 222).second, 0.03);
}

TEST_F(WindowTest, APictureOnDemandIsDecodedWhenDrawnAndLeavesTheDeviceWhenNoLongerShown) {
    PlatformOptions options;
    options.window_size = {1280, 800};
    options.vsync = false;
    options.audio = false;
    // The wait further down is 300 ms, longer than these 0.2 s, so the picture counts as idle by
    // the next frame.
    options.picture_idle_release = 0.2;
    auto platform = open_sfml_platform(options);
    const Texture* icon = platform->load_texture("assets/night_forest/action_icons_v2/bite.png");
    if (!icon) GTEST_SKIP() << "the forge's pictures are not built";
    EXPECT_EQ(icon->size(), (Vec2{128, 128}));  // known before it is decoded
    const Color background = Color::from_hex("0b1d2a");
    platform->set_clear_color(background);
    // Runs one complete frame with or without the picture, since a picture is decoded through
    // being drawn, not through being loaded.
    auto frame = [&](bool draw) {
        platform->begin_frame();
        if (draw) platform->canvas().draw_texture_rect(icon, {100, 100, 128, 128});
        platform->present();
    };
    frame(false);
    EXPECT_EQ(platform->picture_bytes(), 0u);  // asked for, never drawn: never decoded
    frame(true);
    // Four bytes per pixel: 128 × 128 × 4 = 65536.
    EXPECT_EQ(platform->picture_bytes(), 128u * 128u * 4u);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    frame(false);
    EXPECT_EQ(platform->picture_bytes(), 0u);
    // Shown again, it is decoded anew and drawn as before.
    frame(true);
    EXPECT_EQ(platform->picture_bytes(), 128u * 128u * 4u);
    // The picture starts at 100 and is 128 wide, so 100 + 64 = 164 is its middle. The colour only
    // has to differ clearly from the background, which would show through if the second decode had
    // failed.
    const Color centre = platform->capture_picture().pixel(164, 164);
    EXPECT_GT(std::abs(centre.r - background.r) + std::abs(centre.g - background.g), 0.2);
}

TEST_F(WindowTest, OffscreenCanvasAndScreenCopyFeedAMaterial) {
    auto platform = open_window({1280, 800});
    ASSERT_TRUE(platform);
    const Color green = Color::from_hex("526f3c");
    OffscreenCanvas* off = platform->create_offscreen({200, 100});
    off->set_clear_color(green);
    // White covers 100 × 50 of the 200 × 100 canvas, a single quarter, so a picture flipped either
    // way would show up in the samples below.
    off->canvas().draw_rect({0, 0, 100, 50}, Color::from_hex("ffffff"));
    // The off-screen canvas is rendered before the window's frame draws it as a texture.
    platform->render_offscreen(off);
    ScreenCopy* copy = platform->create_screen_copy();

    platform->set_clear_color(BLACK);
    platform->begin_frame();
    Canvas& canvas = platform->canvas();
    canvas.draw_texture(off, {0, 0});
    // The copy holds what has been drawn up to this call, so the picture at the origin has to come
    // first.
    canvas.copy_screen(copy, {0, 0, 1280, 800});
    MaterialPtr film = make_material("night_replay");
    film->set("amount", 0.0);  // no grading: the copy comes through unchanged
    film->set("replay_time", 1.0);
    canvas.set_material(film);
    canvas.draw_texture_rect(off, {400, 0, 200, 100});
    // A material stays in force for later draws until it is replaced, so it is cleared here.
    canvas.set_material(nullptr);
    platform->present();
    // The count includes the rectangle drawn on the off-screen canvas before begin_frame. Copying
    // the screen is counted separately and adds no draw call.
    EXPECT_EQ(platform->last_frame_stats().draw_calls, 3);  // off-screen, picture, film
    EXPECT_EQ(platform->last_frame_stats().screen_copies, 1);

    Picture picture = platform->capture_picture();
    // The off-screen picture keeps its orientation: white in the top-left quarter only.
    for (int x : {0, 400}) {
        expect_color(picture, x + 50, 25, WHITE);
        expect_color(picture, x + 50, 75, green);
        expect_color(picture, x + 150, 25, green);
    }
    expect_color(picture, 700, 50, BLACK);
}

TEST_F(WindowTest, AFittedOffscreenKeepsItsDeviceTextureAndShowsItsPictureWhole) {
    auto platform = open_window({1280, 800});
    OffscreenCanvas* off = platform->create_offscreen({100, 60});
    // Shrinking and growing within the device texture keeps it; growing past it makes room.
    platform->fit_offscreen(off, {40, 30});
    EXPECT_EQ(off->size(), (Vec2{40, 30}));
    EXPECT_EQ(off->device_size(), (Vec2{100, 60}));
    platform->fit_offscreen(off, {90, 50});
    EXPECT_EQ(off->device_size(), (Vec2{100, 60}));
    // Wider than the device texture but lower than it: one side that does not fit is enough to
    // require more room. The device size is checked with at least, since it may be larger than
    // asked, while the canvas size must match exactly.
    platform->fit_offscreen(off, {150, 20});
    EXPECT_GE(off->device_size().x, 150.0);
    EXPECT_EQ(off->size(), (Vec2{150, 20}));
    // A picture drawn on the fitted canvas comes out whole: red on the left half, blue on the
    // right, nothing of the spare device texture around it.
    platform->fit_offscreen(off, {60, 40});
    const Color red = Color::from_hex("c44747"), blue = Color::from_hex("397bbd");
    off->canvas().draw_rect({0, 0, 30, 40}, red);
    off->canvas().draw_rect({30, 0, 30, 40}, blue);
    platform->render_offscreen(off);
    platform->set_clear_color(BLACK);
    platform->begin_frame();
    platform->canvas().draw_texture_rect(off, {100, 100, 60, 40});
    platform->present();
    const Picture p = platform->capture_picture();
    expect_color(p, 102, 102, red);
    expect_color(p, 157, 137, blue);
    // The picture ends at x = 160 and y = 140, so this sample and the next lie two pixels beyond
    // its right and bottom edges.
    expect_color(p, 162, 120, BLACK);
    expect_color(p, 130, 142, BLACK);
}

TEST_F(WindowTest, AScreenCopyIsSampledAtTheFragmentsOwnPosition) {
    // A program that shows what lies `shift` real pixels to its left in the copy.
    std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "yw_copy_probe";
    std::filesystem::create_directories(root / "shaders");
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // the platform reads it. The test sets copy and shift itself and leaves window_size to the
    // platform.
    std::ofstream(root / "shaders" / "copy_probe.frag") << R"(#version 120
uniform sampler2D copy;
uniform vec2 window_size;
uniform float shift;
void main() { gl_FragColor = texture2D(copy, (gl_FragCoord.xy - vec2(shift, 0.0)) / window_size); }
)";
    PlatformOptions options;
    options.window_size = {1280, 800};
    options.resource_root = root;
    options.audio = false;
    auto platform = open_sfml_platform(options);
    ASSERT_TRUE(platform);
    ASSERT_EQ(platform->check_shader("copy_probe"), "");
    const Color red = Color::from_hex("c44747");
    const Color teal = Color::from_hex("526f3c");
    ScreenCopy* copy = platform->create_screen_copy();
    platform->set_clear_color(BLACK);
    platform->begin_frame();
    Canvas& canvas = platform->canvas();
    // Red at the top and teal at the bottom tell an upright copy from a flipped one. That matters
    // because gl_FragCoord counts from the bottom of the window while the canvas counts from the
    // top.
    canvas.draw_rect({0, 0, 100, 100}, red);
    canvas.draw_rect({0, 700, 100, 100}, teal);
    canvas.copy_screen(copy, {0, 0, 1280, 800});
    MaterialPtr probe = make_material("copy_probe");
    probe->set("copy", copy);
    // The strip covers x from 300 to 400, so a fragment at 350 reads the copy at 50, inside the
    // coloured squares.
    probe->set("shift", 300.0);
    canvas.set_material(probe);
    canvas.draw_rect({300, 0, 100, 800}, WHITE);
    // Drawn as a picture, the copy is the right way up.
    canvas.set_material(nullptr);
    canvas.draw_texture_region(copy, {600, 0, 100, 800}, {0, 0, 100, 800});
    platform->present();
    Picture picture = platform->capture_picture();
    expect_color(picture, 350, 50, red);
    expect_color(picture, 350, 750, teal);
    // Halfway down, the left edge of the copy was never painted, so the strip shows black although
    // it was drawn with WHITE.
    expect_color(picture, 350, 400, BLACK);
    expect_color(picture, 650, 50, red);
    expect_color(picture, 650, 750, teal);
}

TEST_F(WindowTest, ClipLimitsDrawing) {
    auto platform = open_window({1280, 800});
    ASSERT_TRUE(platform);
    platform->set_clear_color(BLACK);
    platform->begin_frame();
    platform->canvas().push_clip({0, 0, 100, 100});
    platform->canvas().draw_rect({0, 0, 400, 400}, WHITE);
    // The last rectangle lies outside the clip and appears only because the clip has been removed
    // before it is drawn.
    platform->canvas().pop_clip();
    platform->canvas().draw_rect({500, 0, 10, 10}, WHITE);
    platform->present();
    Picture picture = platform->capture_picture();
    expect_color(picture, 50, 50, WHITE);
    // Inside the 400-wide rectangle but outside the 100-wide clip.
    expect_color(picture, 150, 50, BLACK);
    expect_color(picture, 505, 5, WHITE);
}

}  // namespace
}  // namespace yw
