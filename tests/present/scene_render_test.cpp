// Renders every campaign level through the real window backend into
// build/artifacts-present/level_XX.png, after a short stretch of play so that the creatures
// stand in their poses, and checks the frame stays within its draw-call budget.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "content/levels.h"
#include "platform/platform.h"
#include "present/play_scene.h"
#include "present/target_outline.h"
#include "present/level_camera.h"
#include "present/scene_frame.h"

namespace yw::present {
namespace {

TEST(SceneRender, EveryCampaignLevel) {
    PlatformOptions options;
    options.vsync = false;
    std::unique_ptr<Platform> platform = open_platform(options, true);
    if (!platform->has_window()) GTEST_SKIP() << "no display";
    NightArt art;
    art.load(*platform);
    PlayScene scene(art, platform.get());
    TargetOutline outline(platform.get());
    const auto catalogue = levels::all();
    const std::filesystem::path out = platform->resource_root() / "artifacts-present";
    std::filesystem::create_directories(out);
    int shot = 0;
    for (int index : levels::campaign_order()) {
        World world;
        world.load_level(index, catalogue);
        scene.reset(world, index);
        SceneInputs inputs;
        inputs.camera = testing::level_camera(world, platform->canvas_size());
        // A moment of play: bodies settle, hoppers hop, rigs take their pose.
        for (int frame = 0; frame < 150; ++frame) {
            for (int s = 0; s < 2; ++s) world.step(1.0 / 120.0, 0.0, false);
            InputEvent e;
            while (platform->poll_event(e)) {}
            scene.update(world, 1.0 / 60.0, inputs);
        }
        // Point at the first object that carries a verb, so the outline shows too.
        for (const Actor& a : world.actors)
            if (a.alive && !a.verbs.empty() && a.kind != Kind::door) {
                inputs.hover_id = a.id;
                inputs.pointer_in_view = true;
                break;
            }
        platform->begin_frame();
        Canvas& canvas = platform->canvas();
        {
            const Vec2 size = platform->canvas_size();
            LayerScope back(canvas, LAYER_MIN);
            art.draw(canvas, "background", {0.0, 0.0, size.x, size.y});
        }
        testing::draw_scene_frame(canvas, scene, outline, world, inputs);
        platform->present();
        const int calls = platform->last_frame_stats().draw_calls;
        EXPECT_LT(calls, 200) << world.level.id;
        char name[32];
        std::snprintf(name, sizeof name, "level_%02d.png", shot++);
        EXPECT_EQ(platform->capture_png(out / name), "") << name;
    }
}

}  // namespace
}  // namespace yw::present
