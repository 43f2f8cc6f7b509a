// What a busy frame costs: many textured quads from a few sheets, lines of Chinese text and a
// full-screen film pass. "record" is the canvas alone (the null platform); "render" also draws
// it on the device, off-screen (needs a display: xvfb-run -a build/bench/bench_canvas).
// Counters: draw_calls and vertices per frame.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/null_platform.h"
#include "platform/sfml_platform.h"

namespace yw {
namespace {

constexpr int QUADS = 4000;
constexpr int SHEETS = 4;
constexpr int TEXT_LINES = 40;

std::vector<const Texture*> make_sheets(Platform& platform) {
    std::vector<std::uint8_t> pixels(256 * 256 * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>((i * 37) & 0xff);
    std::vector<const Texture*> sheets;
    for (int i = 0; i < SHEETS; ++i) sheets.push_back(platform.create_texture(256, 256, pixels));
    return sheets;
}

// The frame's drawing. Quads are grouped by sheet, as the stage draws them, so they batch.
void draw_scene(Canvas& canvas, const std::vector<const Texture*>& sheets, double t) {
    canvas.set_layer(LAYER_WORLD);
    for (int s = 0; s < SHEETS; ++s) {
        for (int i = 0; i < QUADS / SHEETS; ++i) {
            double x = (i * 37 + s * 101) % 1240;
            double y = (i * 53 + s * 67) % 760 + t;
            canvas.draw_texture_region(sheets[static_cast<std::size_t>(s)], {x, y, 32, 32},
                                       {static_cast<double>((i % 8) * 32), static_cast<double>((i / 8 % 8) * 32), 32, 32},
                                       Color(1, 1, 1, 0.9));
        }
    }
    canvas.set_layer(LAYER_UI);
    TextStyle style;
    style.size = 18;
    style.max_width = 600;
    for (int i = 0; i < TEXT_LINES; ++i) {
        canvas.draw_text({20.0 + (i % 2) * 640.0, 20.0 + (i / 2) * 38.0}, "萤火虫在芦苇间飞舞，青蛙准备跳跃 Level 12", style);
    }
}

void report(benchmark::State& state, const FrameStats& stats) {
    state.counters["draw_calls"] = stats.draw_calls;
    state.counters["vertices"] = static_cast<double>(stats.vertices);
}

void BM_RecordFrame(benchmark::State& state) {
    NullPlatform platform;
    std::vector<const Texture*> sheets = make_sheets(platform);
    OffscreenCanvas* scene = platform.create_offscreen(platform.canvas_size());
    MaterialPtr film = make_material("night_replay");
    double t = 0;
    for (auto _ : state) {
        draw_scene(scene->canvas(), sheets, t);
        platform.render_offscreen(scene);
        platform.begin_frame();
        film->set("replay_time", t);
        film->set("amount", 1.0);
        platform.canvas().set_material(film);
        platform.canvas().draw_texture_rect(scene, Rect({0, 0}, platform.canvas_size()));
        platform.present();
        t += 1.0 / 60.0;
    }
    report(state, platform.last_frame_stats());
}
BENCHMARK(BM_RecordFrame)->Unit(benchmark::kMillisecond);

void BM_RenderFrameOffscreen(benchmark::State& state) {
    PlatformOptions options;
    options.vsync = false;
    options.audio = false;
    std::unique_ptr<Platform> platform = open_sfml_platform(options);
    if (!platform) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    std::vector<const Texture*> sheets = make_sheets(*platform);
    OffscreenCanvas* scene = platform->create_offscreen(platform->canvas_size());
    OffscreenCanvas* final_picture = platform->create_offscreen(platform->canvas_size());
    MaterialPtr film = make_material("night_replay");
    FrameStats stats;
    double t = 0;
    for (auto _ : state) {
        draw_scene(scene->canvas(), sheets, t);
        platform->render_offscreen(scene);
        film->set("replay_time", t);
        film->set("amount", 1.0);
        final_picture->canvas().set_material(film);
        final_picture->canvas().draw_texture_rect(scene, Rect({0, 0}, platform->canvas_size()));
        platform->render_offscreen(final_picture);
        // Nothing goes to the window; present() closes the frame's statistics.
        platform->begin_frame();
        platform->present();
        stats = platform->last_frame_stats();
        t += 1.0 / 60.0;
    }
    report(state, stats);
}
BENCHMARK(BM_RenderFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yw

BENCHMARK_MAIN();
