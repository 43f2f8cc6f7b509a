// The play scene with the whole night stage around it, frame after frame through the window
// backend, for the heaviest campaign level, a rainy and a snowy level and the menu's pond.
// Frames are reported in full-screen-pass equivalents: the frame's time divided by the time of
// one blended full-screen textured quad drawn in the same run, so the figure means the same on
// any machine. The budget is 4 equivalents and fewer than 200 draw calls.
//
//   scripts/bench_stage.sh [WIDTH HEIGHT [FRAMES]]     (a private Xvfb large enough)

#include <algorithm>
#include <cmath>
#include <vector>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "content/levels.h"
#include "platform/platform.h"
#include "present/level_camera.h"
#include "present/night_stage.h"
#include "present/night_weather.h"
#include "present/play_scene.h"
#include "present/scene_frame.h"
#include "present/target_outline.h"

using namespace yw;
using namespace yw::present;

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The process's CPU time in milliseconds, all threads (software GL draws on a pool of them):
// on a busy shared machine it varies far less than the wall clock.
double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Mean milliseconds of a frame that draws `quads` blended full-screen textured quads.
struct Cost {
    double wall = 0.0;
    double cpu = 0.0;
};

Cost quad_frames(Platform& platform, const Texture* picture, int quads, int frames) {
    std::vector<double> wall, cpu;
    for (int f = 0; f < frames + 1; ++f) {
        const auto start = Clock::now();
        const double cpu_start = cpu_ms();
        InputEvent e;
        while (platform.poll_event(e)) {}
        platform.begin_frame();
        Canvas& c = platform.canvas();
        for (int q = 0; q < quads; ++q) {
            // One batch per quad: alternate tints so consecutive quads are not merged.
            c.set_layer(q);
            c.draw_texture_rect(picture, Rect({0.0, 0.0}, c.size()), Color(1.0, 1.0, 1.0, 0.5));
        }
        platform.present();
        if (f > 0) {
            wall.push_back(since(start));
            cpu.push_back(cpu_ms() - cpu_start);
        }
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return {wall[wall.size() / 2], cpu[cpu.size() / 2]};
}

struct Scene {
    std::string name;
    LevelLayout layout;
    int index = 0;
    ScreenId screen = ScreenId::play;
};

LevelLayout title_pond() {
    LevelLayout l;
    l.id = "title_pond";
    l.spawn = {640.0, 660.0};
    l.terrain.push_back(levels::platform(40.0, 660.0, 1200.0, 40.0, false));
    return l;
}

// How much of the screen each layer covers, in screens (triangles are summed, overlaps count
// twice), and a pass through the whole screen for each screen copy.
void report_fill(const Canvas& canvas) {
    const Vec2 size = canvas.target_size();
    for (const auto& [layer, list] : canvas.layers()) {
        double area = 0.0;
        int copies = 0;
        for (const DrawCommand& cmd : list) {
            if (cmd.copy) {
                ++copies;
                area += static_cast<double>(cmd.copy_rect.w) * cmd.copy_rect.h;
                continue;
            }
            for (std::size_t i = 0; i + 2 < cmd.vertices.size(); i += 3) {
                const DrawVertex& a = cmd.vertices[i];
                const DrawVertex& b = cmd.vertices[i + 1];
                const DrawVertex& c = cmd.vertices[i + 2];
                area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
            }
        }
        std::printf("    layer %3d: %5.2f screens%s\n", layer, area / (size.x * size.y),
                    copies ? " (with copies)" : "");
    }
}



// One scene with its own world, play scene and stage, drawn a few frames at a time so that the
// runs of a benchmark share the machine's ups and downs evenly.
struct Run {
    std::string name;
    World world;
    std::unique_ptr<PlayScene> scene;
    std::unique_ptr<TargetOutline> outline;
    std::unique_ptr<NightStage> stage;
    SceneInputs inputs;
    StageFrame frame;
    int frame_count = 0;
    bool world_only = false;  // the stage left out altogether
    std::vector<double> wall, cpu;
    int worst_calls = 0;
    long calls = 0;
};

void draw_frames(Platform& platform, Run& r, int frames, bool report) {
    for (int f = 0; f < frames; ++f) {
        const auto start = Clock::now();
        const double cpu_start = cpu_ms();
        InputEvent e;
        while (platform.poll_event(e)) {}
        const int n = r.frame_count++;
        for (int k = 0; k < 2; ++k) r.world.step(1.0 / 120.0, n % 240 < 120 ? 1.0 : -1.0, n % 90 == 0);
        r.scene->update(r.world, 1.0 / 60.0, r.inputs);
        r.stage->advance(1.0 / 60.0, r.world, r.frame);
        platform.begin_frame();
        Canvas& canvas = platform.canvas();
        testing::draw_scene_frame(canvas, *r.scene, *r.outline, r.world, r.inputs);
        if (!r.world_only) r.stage->draw(canvas, r.world, r.frame);
        if (report && f + 1 == frames) report_fill(canvas);
        platform.present();
        if (n == 0) continue;  // the first frame compiles the shaders
        r.wall.push_back(since(start));
        r.cpu.push_back(cpu_ms() - cpu_start);
        const int c = platform.last_frame_stats().draw_calls;
        r.calls += c;
        r.worst_calls = std::max(r.worst_calls, c);
    }
}

double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    PlatformOptions options;
    options.vsync = false;
    options.audio = false;
    options.window_size = {argc > 2 ? std::atof(argv[1]) : 1280.0, argc > 2 ? std::atof(argv[2]) : 800.0};
    const int frames = argc > 3 ? std::max(10, std::atoi(argv[3])) : 300;
    // With "profile" as the fourth argument each layer of the heaviest scene is left out in turn.
    const bool profile = argc > 4 && std::string(argv[4]) == "profile";
    std::unique_ptr<Platform> platform = open_platform(options, true);
    if (!platform->has_window()) {
        std::fprintf(stderr, "bench_stage: no display (run it under Xvfb)\n");
        return 1;
    }
    NightArt art;
    art.load(*platform);

    const auto catalogue = levels::all();
    std::vector<Scene> scenes;
    int heaviest = 0;
    std::size_t weight = 0;
    for (int index : levels::campaign_order()) {
        const std::size_t w = catalogue[index].terrain.size() + 4 * catalogue[index].actors.size();
        if (w > weight) {
            weight = w;
            heaviest = index;
        }
    }
    scenes.push_back({"heaviest", catalogue[heaviest], heaviest});
    for (int i = 0; i < levels::LEVEL_COUNT && scenes.size() == 1; ++i)
        if (rainy_position(campaign_position(catalogue[i].id))) scenes.push_back({"rain", catalogue[i], i});
    for (int i = 0; i < levels::LEVEL_COUNT && scenes.size() == 2; ++i)
        if (snowy_position(campaign_position(catalogue[i].id)) && i != heaviest)
            scenes.push_back({"snow", catalogue[i], i});
    scenes.push_back({"menu", title_pond(), 2, ScreenId::menu});

    std::vector<std::pair<std::string, std::vector<int>>> variants{{"", {}}};
    if (profile) {
        scenes.resize(1);
        using namespace stage_layer;
        const std::vector<int> far{ATMOSPHERE, STARS, MOON, FAR_CLOUDS, FAR_TREES, NEAR_CLOUDS, MIDDLE_TREES,
                                   MOONLIGHT, MOTES, FAR_SNOW};
        std::vector<int> front{SHADOWS, WATER, WEATHER, NEAR_FRAME, GLOW, LENS};
        variants = {{"", {}}, {"-atmosphere", {ATMOSPHERE}}, {"-stars", {STARS}}, {"-moon", {MOON}},
                    {"-far clouds", {FAR_CLOUDS}}, {"-far trees", {FAR_TREES}}, {"-near clouds", {NEAR_CLOUDS}},
                    {"-middle trees", {MIDDLE_TREES}}, {"-rays", {MOONLIGHT}}, {"-motes", {MOTES}},
                    {"-back picture", {BACK_PICTURE}}, {"-everything far", far}, {"-shadows", {SHADOWS}},
                    {"-water", {WATER}}, {"-weather", {WEATHER}}, {"-near frame", {NEAR_FRAME}},
                    {"-glow", {GLOW}}, {"-lens", {LENS}}, {"-everything near", front}, {" world only", {-1000}}};
    }
    std::vector<std::unique_ptr<Run>> runs;
    for (const auto& [variant, skipped] : variants)
        for (const Scene& s : scenes) {
            auto r = std::make_unique<Run>();
            r->name = s.name + variant + " " + s.layout.id;
            r->world.level_index = s.index;
            r->world.load_layout(s.layout);
            r->scene = std::make_unique<PlayScene>(art, platform.get());
            r->outline = std::make_unique<TargetOutline>(platform.get());
            r->stage = std::make_unique<NightStage>();
            r->stage->setup(platform.get(), art, r->scene->motion, r->scene->ground_cache);
            r->scene->stage = r->stage.get();
            for (int layer : skipped) r->stage->skip_layer(layer);
            r->world_only = !skipped.empty() && skipped[0] == -1000;
            r->scene->reset(r->world, s.index);
            r->inputs.screen = s.screen;
            r->inputs.camera = testing::level_camera(r->world, platform->canvas_size());
            r->frame.screen = s.screen;
            r->frame.camera = r->inputs.camera;
            r->frame.waterline = platform->canvas_size().y - 54.0;
            r->frame.ui_offset = platform->ui_center_offset();
            r->frame.window_scale = platform->canvas_scale();
            r->stage->set_active(true, r->world, r->frame);
            r->stage->reset(r->world, r->frame);
            runs.push_back(std::move(r));
        }

    const Texture* quad_picture = art.texture(art::ATMOSPHERE);
    std::vector<double> pass_wall, pass_cpu, empty_wall;
    const int per_round = 5;
    const int rounds = std::max(1, frames / per_round);
    for (int round = 0; round < rounds; ++round) {
        const Cost empty = quad_frames(*platform, quad_picture, 0, 3);
        const Cost eight = quad_frames(*platform, quad_picture, 8, 3);
        pass_wall.push_back((eight.wall - empty.wall) / 8.0);
        pass_cpu.push_back((eight.cpu - empty.cpu) / 8.0);
        empty_wall.push_back(empty.wall);
        for (auto& r : runs) draw_frames(*platform, *r, per_round, profile && round + 1 == rounds);
    }
    const double pass = std::max(1e-3, median(pass_wall));
    const double cpu_pass = std::max(1e-3, median(pass_cpu));
    std::printf("window %.0f x %.0f, canvas %.0f x %.0f; one blended full-screen quad %.2f ms (cpu %.2f ms), "
                "empty frame %.2f ms\n",
                platform->window_size().x, platform->window_size().y, platform->canvas_size().x,
                platform->canvas_size().y, pass, cpu_pass, median(empty_wall));
    for (const auto& r : runs) {
        const double wall = median(r->wall), cpu = median(r->cpu);
        std::printf("%-52s %6.2f ms = %4.2f passes (by cpu time %4.2f); draw calls %5.1f (worst %d)%s%s\n",
                    r->name.c_str(), wall, wall / pass, cpu / cpu_pass,
                    static_cast<double>(r->calls) / std::max<std::size_t>(1, r->wall.size()), r->worst_calls,
                    r->stage->rain_showing() ? ", rain" : "", r->stage->snow_showing() ? ", snow" : "");
    }
    return 0;
}
