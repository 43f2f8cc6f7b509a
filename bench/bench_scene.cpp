// What a player sees, frame by frame, through the real window backend: the game node with its
// screens, HUD and night presentation, as the program runs it.
//
//   scripts/xvfb_run.sh build/bench/bench_scene [--size 1280x800] [--frames 600] [--level ID]
//   (for 2560 x 1600: YW_XVFB_SCREEN=2560x1600x24 scripts/xvfb_run.sh build/bench/bench_scene
//    --size 2560x1600; LP_NUM_THREADS=2 in front gives Mesa's software GL two threads)
//
// It reports, for the pond menu and for the costliest campaign level to draw (found by drawing
// every level for a few frames and timing them, not by counting tiles), with the pointer kept
// on a reachable object so the target outline is drawn on every frame (a frog that starts out
// of reach of everything is set down beside an object):
//   - mean and 99th percentile frame time, each frame closed with glFinish;
//   - draw calls and vertices per frame;
//   - every time also as full-screen-pass equivalents: the frame divided by the cost of one
//     alpha-blended full-screen textured quad (a window-sized picture drawn pixel for pixel),
//     measured in the same run between the scene's frames (the slope between frames of 1 and 5
//     such quads, so clearing and presenting are not counted in it; a frame that draws nothing
//     is timed too). Ratios hold across machine load where milliseconds do not.
// Also the first frame (from the start of main to the first finished swap of the menu) and the
// resident memory after the level ran.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "pass_probe.h"
#include "platform/platform.h"
#include "screens/register.h"
#include "shell/content_replay.h"
#include "shell/game.h"
#include "shell/night_presenter.h"

using namespace yw;
using yw::bench::PassProbe;

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point PROGRAM_START = Clock::now();

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double resident_mb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}

struct Samples {
    std::vector<double> ms;
    std::vector<int> calls;
    std::vector<std::size_t> vertices;
    int outlined = 0;

    double mean() const { return ms.empty() ? 0.0 : std::accumulate(ms.begin(), ms.end(), 0.0) / ms.size(); }
    double percentile(double p) const {
        if (ms.empty()) return 0.0;
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        const std::size_t at = std::min(s.size() - 1, static_cast<std::size_t>(p * (s.size() - 1) + 0.5));
        return s[at];
    }
};

struct Options {
    Vec2 size{1280.0, 800.0};
    int frames = 600;
    int probe_frames = 24;
    std::string level;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--size") {
            int w = 0, h = 0;
            if (std::sscanf(value.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0) o.size = {double(w), double(h)};
        } else if (key == "--frames") {
            o.frames = std::max(10, std::atoi(value.c_str()));
        } else if (key == "--probe") {
            o.probe_frames = std::max(4, std::atoi(value.c_str()));
        } else if (key == "--level") {
            o.level = value;
        }
    }
    return o;
}

class Bench {
public:
    Bench(Platform& platform, Game& game) : platform_(platform), game_(game), probe_(platform) {}

    // Keeps the pointer on the first object a click would reach now, as a player aiming does.
    // False when nothing is in reach this frame.
    bool aim() {
        const World& w = *game_.world;
        for (const Actor& a : w.actors) {
            if (!a.alive || a.kind == Kind::player) continue;
            const std::string why = w.held != Verb::none ? w.give_error(a.id) : w.take_error(a.id);
            if (!why.empty()) continue;
            const Rect body = game_.presenter->body_rect(game_, a);
            InputEvent e;
            e.type = InputType::MouseMoved;
            e.position = game_.camera.world_to_screen(body.center());
            game_.input(e);
            return true;
        }
        return false;
    }

    // A level whose objects all start out of the frog's reach gets its frog set down beside
    // one, so that the outline has something to show.
    void bring_frog_near() {
        World& w = *game_.world;
        auto reachable = [&] {
            for (const Actor& a : w.actors)
                if (a.alive && a.kind != Kind::player && w.take_error(a.id).empty()) return true;
            return false;
        };
        if (reachable()) return;
        const Vec2 home = w.player.pos;
        for (const Actor& a : w.actors) {
            if (!a.alive || a.kind == Kind::door || a.kind == Kind::player) continue;
            const double y = a.pos.y + a.size.y - w.player.size.y;
            for (double x : {a.pos.x - w.player.size.x - 6.0, a.pos.x + a.size.x + 6.0}) {
                w.player.pos = {x, y};
                if (reachable()) return;
            }
        }
        w.player.pos = home;
    }

    double frame(Samples* into, bool aiming) {
        const bool outlined = aiming && game_.screen() == ScreenId::play && aim();
        platform_.finish();
        const auto start = Clock::now();
        game_.run_frame(1.0 / 60.0);
        platform_.finish();
        const double ms = ms_since(start);
        if (into) {
            into->ms.push_back(ms);
            into->calls.push_back(platform_.last_frame_stats().draw_calls);
            into->vertices.push_back(platform_.last_frame_stats().vertices);
            into->outlined += outlined ? 1 : 0;
        }
        return ms;
    }

    // `frames` frames of the current screen, the full-screen pass sampled between blocks of
    // them. A level that ends is started again (those frames are not counted).
    Samples run(int frames, bool aiming, int level = -1) {
        Samples s;
        probe_.reset();
        for (int i = 0; i < 10; ++i) frame(nullptr, aiming);  // settle: pictures, shaders, tweens
        while (static_cast<int>(s.ms.size()) < frames) {
            for (int i = 0; i < 30 && static_cast<int>(s.ms.size()) < frames; ++i) {
                if (level >= 0 && game_.screen() != ScreenId::play) {
                    start(level);
                    frame(nullptr, aiming);
                    continue;
                }
                frame(&s, aiming);
            }
            probe_.sample();
        }
        pass_ms_ = probe_.pass_ms();
        empty_ms_ = probe_.empty_ms();
        return s;
    }
    double pass_ms() const { return pass_ms_; }
    double empty_ms() const { return empty_ms_; }
    void start(int level) {
        game_.start_level(level);
        bring_frog_near();
    }

private:
    Platform& platform_;
    Game& game_;
    PassProbe probe_;
    double pass_ms_ = 0.0;
    double empty_ms_ = 0.0;
};

void report(const char* what, const Samples& s, double pass) {
    const double calls = std::accumulate(s.calls.begin(), s.calls.end(), 0.0) / std::max<std::size_t>(1, s.calls.size());
    const int worst_calls = s.calls.empty() ? 0 : *std::max_element(s.calls.begin(), s.calls.end());
    const double verts =
        std::accumulate(s.vertices.begin(), s.vertices.end(), 0.0) / std::max<std::size_t>(1, s.vertices.size());
    std::printf("%-28s mean %6.2f ms (%5.2f passes)  p99 %6.2f ms (%5.2f passes)  draw calls %.1f (max %d)"
                "  vertices %.0f  outlined %d/%zu\n",
                what, s.mean(), s.mean() / pass, s.percentile(0.99), s.percentile(0.99) / pass, calls,
                worst_calls, verts, s.outlined, s.ms.size());
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    PlatformOptions po;
    po.vsync = false;
    po.audio = false;
    po.window_size = options.size;
    std::unique_ptr<Platform> platform = open_platform(po, true);
    if (!platform->has_window()) {
        std::fprintf(stderr, "bench_scene: no display (run it under scripts/xvfb_run.sh)\n");
        return 1;
    }
    const double window_open = ms_since(PROGRAM_START);
    if (platform->window_size() != options.size)
        std::fprintf(stderr, "bench_scene: the window is %.0f x %.0f, not the size asked for\n",
                     platform->window_size().x, platform->window_size().y);

    GameOptions go;
    go.args = {"--qa"};
    go.catalog = builtin_catalog();
    go.make_replay = make_official_replay;
    go.presenter = std::make_unique<NightPresenter>(*platform);
    Game game(*platform, std::move(go));
    screens::register_all(game);
    game.enter();
    const double game_ready = ms_since(PROGRAM_START);
    game.run_frame(0.0);
    platform->finish();
    const double first_frame = ms_since(PROGRAM_START);

    Bench bench(*platform, game);
    std::printf("window %.0f x %.0f, canvas %.0f x %.0f\n", platform->window_size().x, platform->window_size().y,
                platform->canvas_size().x, platform->canvas_size().y);
    std::printf("first frame: %.0f ms from the start of main to the menu's first finished swap (window open at %.0f ms,"
                " game ready at %.0f ms)\n",
                first_frame, window_open, game_ready);

    const Samples menu = bench.run(options.frames, false);
    const double menu_pass = bench.pass_ms();

    // The costliest level: every campaign level drawn for a few frames.
    int costliest = -1;
    double cost = -1.0;
    int most_calls = 0;
    std::string most_calls_level;
    for (int index : game.catalog.campaign) {
        if (!options.level.empty() && game.catalog.levels[index].id != options.level) continue;
        bench.start(index);
        const Samples probe = bench.run(options.probe_frames, true, index);
        const double passes = probe.percentile(0.5) / bench.pass_ms();
        for (int c : probe.calls)
            if (c > most_calls) {
                most_calls = c;
                most_calls_level = game.catalog.levels[index].id;
            }
        if (passes > cost) {
            cost = passes;
            costliest = index;
        }
    }
    if (costliest < 0) {
        std::fprintf(stderr, "bench_scene: no such level %s\n", options.level.c_str());
        return 1;
    }
    bench.start(costliest);
    const Samples level = bench.run(options.frames, true, costliest);
    const double level_pass = bench.pass_ms();
    const double level_empty = bench.empty_ms();
    const World& w = *game.world;

    std::printf("full-screen pass: %.3f ms (menu run), %.3f ms (level run); a frame that draws nothing: %.3f ms\n",
                menu_pass, level_pass, level_empty);
    report("menu", menu, menu_pass);
    char name[128];
    std::snprintf(name, sizeof name, "level %s", w.level.id.c_str());
    report(name, level, level_pass);
    std::printf("costliest level: %s (%zu tiles, %zu actors)\n", w.level.id.c_str(), w.terrain.size(),
                w.actors.size());
    std::printf("draw calls on every level: at most %d (%s)\n", most_calls, most_calls_level.c_str());
    std::printf("resident memory after the level: %.0f MB\n", resident_mb());
    return 0;
}
