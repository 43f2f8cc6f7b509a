// The night stage through the real window backend: every program of the stage compiles, and a
// frame of a level under the full moon shows the moon, lit sky, trees and water (not a flat or
// black screen).

#include <gtest/gtest.h>

#include <memory>

#include "content/levels.h"
#include "platform/platform.h"
#include "present/level_camera.h"
#include "present/night_stage.h"
#include "present/play_scene.h"

namespace yw::present {
namespace {

TEST(StageRender, EveryProgramCompiles) {
    PlatformOptions options;
    options.vsync = false;
    options.audio = false;
    std::unique_ptr<Platform> platform = open_platform(options, true);
    if (!platform->has_window()) GTEST_SKIP() << "no display";
    for (const char* name : {"night_background", "night_stars", "night_moon", "night_depth", "night_moonlight",
                             "night_motes", "night_shadow", "night_water", "night_rain_mist", "night_foreground",
                             "night_glow", "night_lens", "night_sprite"})
        EXPECT_EQ(platform->check_shader(name), "") << name;
}

double luma(Color c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

TEST(StageRender, ALevelUnderTheFullMoon) {
    PlatformOptions options;
    options.vsync = false;
    options.audio = false;
    std::unique_ptr<Platform> platform = open_platform(options, true);
    if (!platform->has_window()) GTEST_SKIP() << "no display";
    NightArt art;
    art.load(*platform);
    PlayScene scene(art, platform.get());
    NightStage stage;
    stage.setup(platform.get(), art, scene.motion, scene.ground_cache);
    scene.stage = &stage;
    // learn_hop: a crescent level; shown on the level list's screen it takes the full moon.
    World world;
    world.load_level(3, levels::all());
    scene.reset(world, 3);
    SceneInputs inputs;
    inputs.camera = testing::level_camera(world, platform->canvas_size());
    StageFrame frame;
    frame.screen = ScreenId::menu;
    frame.camera = inputs.camera;
    frame.waterline = platform->canvas_size().y - 54.0;
    frame.window_scale = platform->canvas_scale();
    stage.set_active(true, world, frame);
    for (int f = 0; f < 6; ++f) {
        stage.advance(1.0 / 60.0, world, frame);
        platform->begin_frame();
        scene.draw(platform->canvas(), world, inputs);
        stage.draw(platform->canvas(), world, frame);
        platform->present();
    }
    const Picture picture = platform->capture_picture();
    ASSERT_FALSE(picture.empty());
    const double s = platform->canvas_scale();
    auto at = [&](Vec2 canvas) { return picture.pixel(static_cast<int>(canvas.x * s), static_cast<int>(canvas.y * s)); };
    // The moon's disc is the brightest thing in the sky, cream rather than white.
    const Color moon = at(stage.sky().moon_center);
    EXPECT_GT(luma(moon), 0.7);
    EXPECT_GT(moon.r, moon.b);
    // The night around it is dark but not black, and not one flat colour.
    const Color sky = at({150, 120});
    EXPECT_GT(luma(sky), 0.03);
    EXPECT_LT(luma(sky), 0.45);
    double lo = 1.0, hi = 0.0;
    for (double y = 40; y < 600; y += 40) {
        const double l = luma(at({640, y}));
        lo = std::min(lo, l);
        hi = std::max(hi, l);
    }
    EXPECT_GT(hi - lo, 0.05);
    // The water under the surface is not the bare stone it covers.
    EXPECT_LT(luma(at({640, frame.waterline + 30})), 0.6);
}

}  // namespace
}  // namespace yw::present
