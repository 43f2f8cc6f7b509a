// Draws 600 frames of the heaviest campaign level (the most tiles and bodies) at 1280 × 800 and
// reports the mean and worst frame time and the draw calls per frame. The world plays on while
// it draws, with the pointer resting on an object so the target outline renders too.
//
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bench/bench_scene [frames]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "content/levels.h"
#include "platform/platform.h"
#include "present/level_camera.h"
#include "present/scene_frame.h"
#include "present/play_scene.h"
#include "present/target_outline.h"

using namespace yw;
using namespace yw::present;

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
    PlatformOptions options;
    options.vsync = false;
    options.window_size = {1280, 800};
    std::unique_ptr<Platform> platform = open_platform(options, true);
    if (!platform->has_window()) {
        std::fprintf(stderr, "bench_scene: no display (run it under xvfb-run)\n");
        return 1;
    }
    const auto catalogue = levels::all();
    int heaviest = 0;
    std::size_t weight = 0;
    for (int index : levels::campaign_order()) {
        const std::size_t w = catalogue[index].terrain.size() + 4 * catalogue[index].actors.size();
        if (w > weight) {
            weight = w;
            heaviest = index;
        }
    }
    World world;
    world.load_level(heaviest, catalogue);
    NightArt art;
    art.load(*platform);
    PlayScene scene(art, platform.get());
    TargetOutline outline(platform.get());
    scene.reset(world, heaviest);
    SceneInputs inputs;
    inputs.camera = testing::level_camera(world, platform->canvas_size());
    for (const Actor& a : world.actors)
        if (a.alive && a.kind != Kind::door) {
            inputs.hover_id = a.id;
            inputs.pointer_in_view = true;
            break;
        }

    using clock = std::chrono::steady_clock;
    double total = 0.0, worst = 0.0;
    long calls = 0;
    int worst_calls = 0;
    for (int f = 0; f < frames; ++f) {
        const auto start = clock::now();
        InputEvent e;
        while (platform->poll_event(e)) {}
        for (int s = 0; s < 2; ++s) world.step(1.0 / 120.0, f % 240 < 120 ? 1.0 : -1.0, f % 90 == 0);
        scene.update(world, 1.0 / 60.0, inputs);
        platform->begin_frame();
        Canvas& canvas = platform->canvas();
        testing::draw_scene_frame(canvas, scene, outline, world, inputs);
        platform->present();
        const double ms = std::chrono::duration<double, std::milli>(clock::now() - start).count();
        const int c = platform->last_frame_stats().draw_calls;
        if (f > 0) {  // the first frame loads pictures and compiles shaders
            total += ms;
            worst = std::max(worst, ms);
        }
        calls += c;
        worst_calls = std::max(worst_calls, c);
    }
    const int timed = std::max(1, frames - 1);
    std::printf("level %s (%zu tiles, %zu actors), %d frames at %.0f x %.0f\n",
                world.level.id.c_str(), world.terrain.size(), world.actors.size(), frames,
                platform->window_size().x, platform->window_size().y);
    std::printf("frame time: mean %.2f ms (%.0f fps), worst %.2f ms\n", total / timed,
                1000.0 / (total / timed), worst);
    std::printf("draw calls per frame: mean %.1f, worst %d; ground rebuilds %d\n",
                static_cast<double>(calls) / frames, worst_calls, scene.ground_cache.rebuilds);
    return 0;
}
