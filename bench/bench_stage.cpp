// The night stage in the running game: the pond menu, the heaviest campaign level, a rainy and
// a snowy level, through the game node and the real window backend, frames closed with
// glFinish. Every figure is also given in full-screen-pass equivalents: the frame's time divided
// by the time of one blended full-screen textured quad drawn in the same run. The budget is 4
// equivalents and fewer than 200 draw calls.
//
// The scenes (and, with "profile", the same scenes with one stage layer left out at a time)
// take turns a few frames at a time, so a shared machine's ups and downs fall on all of them
// alike; the figures are medians.
//
//   scripts/bench_stage.sh [WIDTH HEIGHT [ROUNDS [profile | capture DIR]]]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/levels.h"
#include "pass_probe.h"
#include "platform/platform.h"
#include "present/night_stage.h"
#include "present/night_weather.h"
#include "screens/register.h"
#include "shell/content_replay.h"
#include "shell/game.h"
#include "shell/night_presenter.h"

using namespace yw;

namespace {

using bench::Clock;
using bench::ms_since;
using bench::PassProbe;

double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Run {
    std::string name;
    int level = -1;  // -1: the pond menu
    std::vector<int> skipped;
    std::vector<double> ms;
    std::vector<int> calls;
    bool rain = false, snow = false;
};

}  // namespace

int main(int argc, char** argv) {
    PlatformOptions po;
    po.vsync = false;
    po.audio = false;
    po.window_size = {argc > 2 ? std::atof(argv[1]) : 1280.0, argc > 2 ? std::atof(argv[2]) : 800.0};
    const int rounds = argc > 3 ? std::max(4, std::atoi(argv[3])) : 40;
    const bool profile = argc > 4 && std::string(argv[4]) == "profile";
    // With "capture DIR" instead, each scene's last frame is saved there as a picture.
    const std::string capture_dir = argc > 5 && std::string(argv[4]) == "capture" ? argv[5] : "";
    std::unique_ptr<Platform> platform = open_platform(po, true);
    if (!platform->has_window()) {
        std::fprintf(stderr, "bench_stage: no display (run it under scripts/bench_stage.sh)\n");
        return 1;
    }
    GameOptions go;
    go.args = {"--qa"};
    go.catalog = builtin_catalog();
    go.make_replay = make_official_replay;
    auto presenter = std::make_unique<NightPresenter>(*platform);
    NightPresenter* night = presenter.get();
    go.presenter = std::move(presenter);
    Game game(*platform, std::move(go));
    screens::register_all(game);
    game.enter();
    game.run_frame(0.0);

    // The heaviest campaign level by what it holds, and the first rainy and snowy ones.
    const auto& levels = game.catalog.levels;
    int heaviest = 0, rainy = -1, snowy = -1;
    std::size_t weight = 0;
    for (int index : game.catalog.campaign) {
        const std::size_t w = levels[index].terrain.size() + 4 * levels[index].actors.size();
        if (w > weight) {
            weight = w;
            heaviest = index;
        }
        const int position = present::campaign_position(levels[index].id);
        if (rainy < 0 && present::rainy_position(position)) rainy = index;
        if (snowy < 0 && present::snowy_position(position) && index != heaviest) snowy = index;
    }
    std::vector<Run> runs;
    const std::vector<std::pair<std::string, int>> scenes{
        {"menu", -1}, {"heaviest", heaviest}, {"rain", rainy}, {"snow", snowy}};
    std::vector<std::pair<std::string, std::vector<int>>> variants{{"", {}}};
    if (profile) {
        using namespace present::stage_layer;
        variants = {{"", {}},
                    {" -far layers", {ATMOSPHERE, STARS, MOON, FAR_CLOUDS, FAR_TREES, NEAR_CLOUDS, MIDDLE_TREES,
                                      MOONLIGHT, MOTES, FAR_SNOW}},
                    {" -far picture", {BACK_PICTURE}}, {" -shadows", {SHADOWS}}, {" -water", {WATER}},
                    {" -weather", {WEATHER}}, {" -near frame", {NEAR_FRAME}}, {" -glow", {GLOW}},
                    {" -lens", {LENS}},
                    {" -the whole stage", {BACK_PICTURE, ATMOSPHERE, STARS, MOON, FAR_CLOUDS, FAR_TREES, NEAR_CLOUDS,
                                           MIDDLE_TREES, MOONLIGHT, MOTES, FAR_SNOW, SHADOWS, WATER, WEATHER,
                                           NEAR_FRAME, GLOW, LENS}}};
    }
    for (const auto& [scene, level] : scenes)
        for (const auto& [variant, skipped] : variants)
            runs.push_back({scene + variant + (level >= 0 ? " " + levels[level].id : ""), level, skipped, {}, {}});

    PassProbe probe(*platform);
    for (int round = 0; round < rounds; ++round) {
        probe.sample();
        for (Run& r : runs) {
            if (r.level < 0) {
                if (game.screen() != ScreenId::menu || round == 0) game.flow.show_menu();
            } else if (game.screen() != ScreenId::play || game.world->level_index != r.level) {
                game.start_level(r.level);
            }
            present::NightStage& stage = *night->stage();
            stage.skip_layer(present::stage_layer::BACK_PICTURE, false);
            for (int layer = LAYER_MIN; layer <= 8; ++layer) stage.skip_layer(layer, false);
            for (int layer : {present::stage_layer::MOTES}) stage.skip_layer(layer, false);
            for (int layer : r.skipped) stage.skip_layer(layer);
            // Two frames to settle (a far picture made stale by a new scene is drawn at once),
            // then eight that count: two whole turns of the far picture's schedule.
            for (int f = 0; f < 10; ++f) {
                platform->finish();
                const auto start = Clock::now();
                game.run_frame(1.0 / 60.0);
                platform->finish();
                if (f < 2) continue;
                r.ms.push_back(ms_since(start));
                r.calls.push_back(platform->last_frame_stats().draw_calls);
            }
            r.rain = stage.rain_showing();
            r.snow = stage.snow_showing();
            if (!capture_dir.empty() && round + 1 == rounds && r.skipped.empty())
                platform->capture_png(capture_dir + "/" + std::to_string(&r - runs.data()) + ".png");
        }
    }
    const double pass = probe.pass_ms();
    std::printf("window %.0f x %.0f, canvas %.0f x %.0f; one blended full-screen quad %.2f ms\n",
                platform->window_size().x, platform->window_size().y, platform->canvas_size().x,
                platform->canvas_size().y, pass);
    for (const Run& r : runs) {
        const double ms = median(r.ms);
        std::vector<double> sorted = r.ms;
        std::sort(sorted.begin(), sorted.end());
        const double p95 = sorted.empty() ? 0.0 : sorted[sorted.size() * 95 / 100];
        const int worst = r.calls.empty() ? 0 : *std::max_element(r.calls.begin(), r.calls.end());
        double calls = 0.0;
        for (int c : r.calls) calls += c;
        calls /= std::max<std::size_t>(1, r.calls.size());
        std::printf("%-58s %6.2f ms = %4.2f passes (p95 %4.2f); draw calls %5.1f (max %d)%s%s\n", r.name.c_str(), ms,
                    ms / pass, p95 / pass, calls, worst, r.rain ? ", rain" : "", r.snow ? ", snow" : "");
    }
    return 0;
}
