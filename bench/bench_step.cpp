// The cost of one fixed step (target: under 2 us) and of one snail path search; and the
// catalogue level whose steps cost most, with its worst single step (a bite that changes the
// ground makes the snails rebuild their outline in that step).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "busy_level.h"
#include "content/levels.h"

namespace {

using yw::test::busy_level;
using yw::test::InputScript;

constexpr double DT = 1.0 / 120.0;

void BM_Step(benchmark::State& state) {
    const yw::LevelLayout layout = busy_level();
    yw::World w;
    w.load_layout(layout);
    InputScript input;
    for (auto _ : state) {
        const auto [direction, jump] = input.step();
        w.step(DT, direction, jump, jump);
        // The presentation drains events every frame; a level that ended starts over.
        w.events.clear();
        if (w.state != yw::PlayState::playing) w.load_layout(layout);
    }
    state.counters["tiles"] = static_cast<double>(w.terrain.size());
    state.counters["actors"] = static_cast<double>(w.actors.size());
}
BENCHMARK(BM_Step);

// The snail's search from its floor towards a frog up on the far ledge, across the whole
// outline of the level.
void BM_SnailDestination(benchmark::State& state) {
    yw::SnailMotion m;
    m.rebuild(busy_level().terrain);
    const auto contact = m.nearest({120.0, 624.0});
    const yw::Vec2 frog{1180.0, 268.0};
    for (auto _ : state) benchmark::DoNotOptimize(m.destination(*contact, frog));
    state.counters["nodes"] = static_cast<double>(m.nodes.size());
    state.counters["edges"] = static_cast<double>(m.edges.size());
}
BENCHMARK(BM_SnailDestination);

// The search as a chasing snail makes it: from a contact that creeps along the floor and up
// the wall, step by step, towards a frog that keeps moving along the far ledge.
void BM_SnailDestinationCrawling(benchmark::State& state) {
    yw::SnailMotion m;
    m.rebuild(busy_level().terrain);
    int i = 0;
    for (auto _ : state) {
        const double t = (i % 600) * (92.0 / 120.0);
        const yw::Vec2 at =
            t < 280.0 ? yw::Vec2{120.0 + t, 624.0} : yw::Vec2{404.0, 624.0 - (t - 280.0)};
        const auto contact = m.nearest_clinging(at);
        const yw::Vec2 frog{1130.0 + (i % 240) * 0.5, 268.0};
        benchmark::DoNotOptimize(m.destination(*contact, frog));
        ++i;
    }
}
BENCHMARK(BM_SnailDestinationCrawling);

void BM_SnailOutlineRebuild(benchmark::State& state) {
    const std::vector<yw::Tile> terrain = busy_level().terrain;
    for (auto _ : state) {
        yw::SnailMotion m;
        m.rebuild(terrain);
        benchmark::DoNotOptimize(m.edges.data());
    }
}
BENCHMARK(BM_SnailOutlineRebuild);

// Steps a level with the scripted input, starting it again whenever it ends; calls
// `each(seconds)` with the time of every step.
template <class Each>
void play(yw::World& w, const yw::LevelLayout& layout, int steps, Each each) {
    InputScript input;
    for (int i = 0; i < steps; ++i) {
        const auto [direction, jump] = input.step();
        const auto start = std::chrono::steady_clock::now();
        w.step(DT, direction, jump, jump);
        each(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        w.events.clear();
        if (w.state != yw::PlayState::playing) w.load_layout(layout);
    }
}

// The catalogue level whose steps take longest on average, measured once.
int heaviest_level() {
    static const int index = [] {
        const auto levels = yw::levels::all();
        int best = 0;
        double cost = -1.0;
        for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
            yw::World w;
            w.load_level(i, levels);
            double total = 0.0;
            play(w, levels[i], 3000, [&](double s) { total += s; });
            if (total > cost) {
                cost = total;
                best = i;
            }
        }
        return best;
    }();
    return index;
}

void BM_StepHeaviestLevel(benchmark::State& state) {
    const auto levels = yw::levels::all();
    const int index = heaviest_level();
    yw::World w;
    w.load_level(index, levels);
    const yw::LevelLayout layout = w.level;
    double worst = 0.0;
    for (auto _ : state) play(w, layout, 1, [&](double s) { worst = std::max(worst, s); });
    state.SetLabel(levels[index].id);
    state.counters["worst_step_us"] = worst * 1e6;
    state.counters["tiles"] = static_cast<double>(w.terrain.size());
    state.counters["actors"] = static_cast<double>(w.actors.size());
}
BENCHMARK(BM_StepHeaviestLevel)->Iterations(200000);

}  // namespace

BENCHMARK_MAIN();
