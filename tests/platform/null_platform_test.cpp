/*
 * Feeds raw window events to a NullPlatform and checks what the game would receive, then covers
 * frames, the clock, offscreen canvases, textures and shaders. An event is pushed, translated by
 * the platform (scaled to canvas pixels, marked as a repeat, or turned into a touch or a mouse
 * event) and read back with poll_event(). Along the way the platform keeps track of held keys,
 * fingers and the pointer, so the order of pushes within a test matters. Each test builds its own
 * platform, several of them with options for the window size, the phone preview or the resource
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/null_platform.h"

namespace yw {
namespace {

// Polls until nothing is left, since one raw event may arrive as none, one or two. The tests drain
// the queue before they read input().
std::vector<InputEvent> drain(Platform& p) {
    std::vector<InputEvent> out;
    InputEvent e;
    while (p.poll_event(e)) out.push_back(e);
    return out;
}

InputEvent make(InputType type) {
    InputEvent e;
    e.type = type;
    return e;
}

InputEvent key(InputType type, Key k) {
    InputEvent e = make(type);
    e.key = k;
    return e;
}

// The position is in window pixels when pushed with push_window_event() and in canvas pixels with
// push_canvas_event(). The button keeps its default, which the tests rely on being the left one.
InputEvent mouse(InputType type, Vec2 pos) {
    InputEvent e = make(type);
    e.position = pos;
    return e;
}

TEST(NullPlatform, CanvasFollowsTheWindowSize) {
    struct Case {
        Vec2 window;
        Vec2 canvas;
        double scale;
        Vec2 offset;
    };
    // The scale stays at 1 while only one side grows, and the centred 1280 by 800 area moves by
    // half of the extra: (1422 - 1280) / 2 = 71 across, (1000 - 800) / 2 = 100 down. With both
    // sides doubled, the scale takes up the growth and nothing is left over to centre.
    const Case cases[] = {
        {{1280, 800}, {1280, 800}, 1.0, {0, 0}},
        {{1422, 800}, {1422, 800}, 1.0, {71, 0}},
        {{1280, 1000}, {1280, 1000}, 1.0, {0, 100}},
        {{2560, 1600}, {1280, 800}, 2.0, {0, 0}},
    };
    NullPlatform p;
    for (const Case& c : cases) {
        p.set_window_size(c.window);
        std::vector<InputEvent> events = drain(p);
        // One event for each call, even in the first case, which sets the size that the window
        // already has.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, InputType::Resized);
        EXPECT_EQ(events[0].size, c.window);
        p.begin_frame();
        EXPECT_EQ(p.canvas().size(), c.canvas);
        EXPECT_EQ(p.canvas().scale(), c.scale);
        EXPECT_EQ(p.ui_center_offset(), c.offset);
        // The target is measured in real pixels, so at scale 2 it is twice the canvas size.
        EXPECT_EQ(p.canvas().target_size(), c.window);
    }
}

TEST(NullPlatform, PointerPositionsArriveInCanvasPixels) {
    PlatformOptions options;
    options.window_size = {2560, 1600};
    NullPlatform p(options);
    p.push_window_event(mouse(InputType::MouseMoved, {1000, 500}));
    p.push_canvas_event(mouse(InputType::MouseButtonPressed, {300, 200}));
    std::vector<InputEvent> events = drain(p);
    ASSERT_EQ(events.size(), 2u);
    // The window is twice the canvas, so (1000, 500) is halved. The second event was already in
    // canvas pixels and passes unchanged.
    EXPECT_EQ(events[0].position, Vec2(500, 250));
    EXPECT_EQ(events[1].position, Vec2(300, 200));
    EXPECT_TRUE(p.input().mouse_held(MouseButton::Left));
    EXPECT_EQ(p.input().mouse_position(), Vec2(300, 200));
}

TEST(NullPlatform, HeldKeysRepeatsAndModifiers) {
    NullPlatform p;
    p.push_window_event(key(InputType::KeyPressed, Key::LControl));
    p.push_window_event(key(InputType::KeyPressed, Key::D));
    p.push_window_event(key(InputType::KeyPressed, Key::D));  // the system repeating it
    std::vector<InputEvent> events = drain(p);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_FALSE(events[1].repeat);
    // The raw event carries neither flag: repeat comes from D being down already, and ctrl from
    // LControl still being held.
    EXPECT_TRUE(events[2].repeat);
    EXPECT_TRUE(events[2].ctrl);
    EXPECT_TRUE(p.input().key_held(Key::D));

    // Losing focus lets go of everything, so no key sticks down afterwards.
    p.push_window_event(make(InputType::FocusLost));
    drain(p);
    EXPECT_FALSE(p.input().key_held(Key::D));
    p.push_window_event(key(InputType::KeyPressed, Key::D));
    // No release of D was ever pushed, so without the reset on losing focus this press would pass
    // for a repeat.
    EXPECT_FALSE(drain(p).front().repeat);
}

TEST(NullPlatform, TouchAndMouseEmulation) {
    struct Case {
        bool mobile_preview;
        InputEvent raw;
        std::vector<InputType> types;  // what arrives, the emulated one last
    };
    InputEvent finger0 = mouse(InputType::TouchDown, {10, 10});
    // A copy of the first finger's event, so the finger number is the one difference between the
    // two cases.
    InputEvent finger1 = finger0;
    finger1.finger = 1;
    const Case cases[] = {
        {false, mouse(InputType::MouseButtonPressed, {5, 5}), {InputType::MouseButtonPressed}},
        {false, finger0, {InputType::TouchDown, InputType::MouseButtonPressed}},
        {false, finger1, {InputType::TouchDown}},  // only finger 0 drives the mouse
        // The preview's mouse is a finger and nothing else, as a phone has no mouse.
        {true, mouse(InputType::MouseButtonPressed, {5, 5}), {InputType::TouchDown}},
    };
    for (const Case& c : cases) {
        PlatformOptions options;
        options.mobile_preview = c.mobile_preview;
        NullPlatform p(options);
        p.push_window_event(c.raw);
        std::vector<InputEvent> events = drain(p);
        ASSERT_EQ(events.size(), c.types.size());
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].type, c.types[i]);
            // The mouse press added after a touch is the one marked as emulated. A touch made from
            // the preview's mouse is not, because there it stands for the real input.
            EXPECT_EQ(events[i].emulated, i > 0);
        }
    }
}

// The phone preview, step by step: the left button drags finger 0, the right button sets
// finger 1 down and lifts it where it rests, Escape and the mouse's back button are the back
// gesture (once per press), the wheel is still the wheel.
TEST(NullPlatform, PhonePreviewMouseIsTwoFingersAndEscapeIsBack) {
    PlatformOptions options;
    options.mobile_preview = true;
    NullPlatform p(options);
    auto button = [](InputType type, MouseButton b, Vec2 at) {
        InputEvent e = mouse(type, at);
        e.button = b;
        return e;
    };
    // The events are run through one platform in order, so a step's outcome depends on those
    // before it.
    struct Step {
        InputEvent raw;
        InputType type;  // what arrives, when anything does
        int finger;
        Vec2 at;
        bool arrives = true;
    };
    // Marked as a repeat by hand because it is pushed before Escape is released. It must not ask
    // to go back a second time.
    InputEvent repeat = key(InputType::KeyPressed, Key::Escape);
    repeat.repeat = true;
    InputEvent wheel = mouse(InputType::MouseWheel, {3, 3});
    wheel.wheel = 1;
    // Finger 1 stays down at (100, 700) after the right button is released. The later right press
    // at (105, 705) is near enough to count as the same spot, so it lifts the finger, and the lift
    // is reported where the finger rested rather than where the mouse was.
    const Step steps[] = {
        {mouse(InputType::MouseMoved, {1, 1}), {}, 0, {}, false},  // no hover on a phone
        {button(InputType::MouseButtonPressed, MouseButton::Right, {100, 700}), InputType::TouchDown, 1, {100, 700}},
        {button(InputType::MouseButtonReleased, MouseButton::Right, {100, 700}), {}, 0, {}, false},
        {button(InputType::MouseButtonPressed, MouseButton::Left, {1100, 650}), InputType::TouchDown, 0, {1100, 650}},
        {mouse(InputType::MouseMoved, {1110, 660}), InputType::TouchMoved, 0, {1110, 660}},
        {button(InputType::MouseButtonReleased, MouseButton::Left, {1110, 660}), InputType::TouchUp, 0, {1110, 660}},
        {button(InputType::MouseButtonPressed, MouseButton::Right, {105, 705}), InputType::TouchUp, 1, {100, 700}},
        {key(InputType::KeyPressed, Key::Escape), InputType::BackRequested, 0, {}},
        {repeat, {}, 0, {}, false},
        {key(InputType::KeyReleased, Key::Escape), {}, 0, {}, false},
        {button(InputType::MouseButtonPressed, MouseButton::Back, {5, 5}), InputType::BackRequested, 0, {}},
        {wheel, InputType::MouseWheel, 0, {3, 3}},
    };
    for (const Step& s : steps) {
        p.push_window_event(s.raw);
        const std::vector<InputEvent> events = drain(p);
        if (!s.arrives) {
            EXPECT_TRUE(events.empty()) << static_cast<int>(s.raw.type);
            continue;
        }
        // Stops the test here on a wrong count, before events[0] is read from what may be an empty
        // list.
        ASSERT_EQ(events.size(), 1u) << static_cast<int>(s.raw.type);
        EXPECT_EQ(events[0].type, s.type);
        EXPECT_FALSE(events[0].emulated);
        if (events[0].is_touch()) {
            EXPECT_EQ(events[0].finger, s.finger);
            EXPECT_EQ(events[0].position, s.at);
        }
    }
    // A resting finger moves where the right button is pressed away from it, and a drag with
    // the right button held slides it.
    p.push_window_event(button(InputType::MouseButtonPressed, MouseButton::Right, {100, 700}));
    p.push_window_event(button(InputType::MouseButtonReleased, MouseButton::Right, {100, 700}));
    // 200 pixels from the resting finger is too far to mean lifting it, so this one press gives
    // two events: up at the old place, then down at the new one.
    p.push_window_event(button(InputType::MouseButtonPressed, MouseButton::Right, {300, 700}));
    p.push_window_event(mouse(InputType::MouseMoved, {320, 690}));
    const std::vector<InputEvent> moved = drain(p);
    // Four raw events and four results, but not one for one: the first press gives a touch, its
    // release nothing, the second press two events and the move one.
    ASSERT_EQ(moved.size(), 4u);
    const InputType types[] = {InputType::TouchDown, InputType::TouchUp, InputType::TouchDown,
                               InputType::TouchMoved};
    const Vec2 at[] = {{100, 700}, {100, 700}, {300, 700}, {320, 690}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(moved[i].type, types[i]);
        EXPECT_EQ(moved[i].finger, 1);
        EXPECT_EQ(moved[i].position, at[i]);
    }
}

TEST(NullPlatform, SafeInsetsGiveASafeAreaThatFollowsTheWindow) {
    NullPlatform p;
    EXPECT_FALSE(p.display_safe_area().has_value());
    p.set_safe_insets(SafeInsets{60, 10, 20, 30});
    const std::vector<InputEvent> events = drain(p);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputType::SafeAreaChanged);
    // The insets run left, top, right, bottom: 1280 - 60 - 20 = 1200 wide and 800 - 10 - 30 = 760
    // high.
    EXPECT_EQ(p.display_safe_area(), (Rect{60, 10, 1200, 760}));
    p.set_window_size({2560, 1600});
    // The insets outlive the resize and are taken off in window pixels, not scaled with the
    // canvas: 2560 - 80 = 2480 and 1600 - 40 = 1560.
    EXPECT_EQ(p.display_safe_area(), (Rect{60, 10, 2480, 1560}));
}

TEST(NullPlatform, PresentKeepsTheFrameAndCountsDrawCalls) {
    NullPlatform p;
    p.begin_frame();
    p.canvas().draw_rect({0, 0, 10, 10}, WHITE);
    p.canvas().set_layer(LAYER_UI);
    p.canvas().draw_rect({0, 0, 10, 10}, WHITE);
    OffscreenCanvas* off = p.create_offscreen({320, 200});
    off->canvas().draw_rect({0, 0, 5, 5}, WHITE);
    p.render_offscreen(off);
    // Rendering uses up what was drawn on the offscreen canvas, so a later render does not repeat
    // it.
    EXPECT_TRUE(off->canvas().layers().empty());
    p.present();
    // One call for each of the two layers, which cannot share a batch, and one for the offscreen
    // canvas. The kept frame below holds just the window's two layers.
    EXPECT_EQ(p.last_frame_stats().draw_calls, 3);
    EXPECT_EQ(p.last_frame().size(), 2u);
    EXPECT_EQ(p.frames_presented(), 1);
    p.begin_frame();
    // Starting a frame empties the canvas, while the counts and the kept frame were taken at
    // present().
    EXPECT_TRUE(p.canvas().layers().empty());
}

TEST(NullPlatform, ClockStepsWithFrames) {
    NullPlatform p;
    p.set_frame_time(0.25);
    p.begin_frame();
    p.present();
    p.advance_clock(0.5);
    // The clock starts at 0 and does not follow real time: one frame of 0.25 and a step of 0.5
    // make 0.75.
    EXPECT_DOUBLE_EQ(p.now(), 0.75);
}

TEST(NullPlatform, OffscreenCanvasesTakeTheWindowScale) {
    PlatformOptions options;
    options.window_size = {2560, 1600};
    NullPlatform p(options);
    OffscreenCanvas* off = p.create_offscreen({1280, 800});
    // With no scale given, the window's is used (2560 / 1280 = 2). The texture's size is in real
    // pixels, so 1280 by 800 becomes 2560 by 1600; a scale passed to resize_offscreen() replaces
    // it.
    EXPECT_EQ(off->size(), Vec2(2560, 1600));
    EXPECT_EQ(off->kind(), TextureKind::RenderTarget);
    p.resize_offscreen(off, {100, 50}, 1.0);
    EXPECT_EQ(off->size(), Vec2(100, 50));
    EXPECT_EQ(off->canvas().size(), Vec2(100, 50));
}

TEST(NullPlatform, PicturesKnowTheirSizeAndMissingOnesAreNull) {
    std::filesystem::path dir = testing::TempDir() + "yw_null_textures";
    std::filesystem::create_directories(dir);
    {
        // Just a PNG header: the null platform reads only the size.
        const unsigned char head[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                        0, 0, 1, 0x2C, 0, 0, 0, 0x64};
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the platform reads it.
        std::ofstream(dir / "sheet.png", std::ios::binary).write(reinterpret_cast<const char*>(head), sizeof head);
    }
    PlatformOptions options;
    options.resource_root = dir;
    NullPlatform p(options);
    const Texture* sheet = p.load_texture("sheet.png");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->size(), Vec2(300, 100));
    // Both spellings of the path lead to the same texture, so the pointer can be compared for
    // identity.
    EXPECT_EQ(p.load_texture("./sheet.png"), sheet);  // loaded once
    EXPECT_EQ(p.texture("sheet.png"), sheet);
    EXPECT_EQ(p.load_texture("missing.png"), nullptr);
    // Asked for twice on purpose: a picture that failed once must still give null the next time.
    EXPECT_EQ(p.load_texture("missing.png"), nullptr);
}

TEST(NullPlatform, CaptureIsRefusedAndExitCodeIsKept) {
    NullPlatform p;
    EXPECT_FALSE(p.has_window());
    // The answer is a message saying what went wrong, so a refusal is any text that is not empty.
    EXPECT_NE(p.capture_png(testing::TempDir() + "x.png"), "");
    EXPECT_FALSE(p.exit_requested());
    p.request_exit(3);
    // The request is only recorded. The code that runs the frames has to look at exit_requested()
    // and end by itself.
    EXPECT_TRUE(p.exit_requested());
    EXPECT_EQ(p.exit_code(), 3);
}

TEST(NullPlatform, FindsTheBuildsShadersNextToIt) {
    NullPlatform p;
    EXPECT_EQ(p.check_shader("night_replay"), "");
    // As with captures, a problem comes back as text, so a misspelt program name shows up here
    // instead of passing quietly.
    EXPECT_NE(p.check_shader("no_such_program"), "");
}

}  // namespace
}  // namespace yw
