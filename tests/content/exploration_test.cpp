// No shortcut: walking and jumping alone, without a single transfer, must not win any level but
// the first lesson. A bounded breadth-first search over held inputs stands in for a player who
// tries everything the controls allow; it must find the first lesson's door, which shows the
// search itself is able to win.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

#include "content/levels.h"
#include "core/world.h"

namespace yw {
namespace {

constexpr double DT = 1.0 / 120.0;
constexpr int kHoldSteps = 12;  // each macro-action is held for 0.1 s
constexpr int kMaxDepth = 90;   // 9 s of play
constexpr int kBudget = 2500;   // expanded states per level

struct Macro {
    double direction;
    bool jump;
};
constexpr Macro kMacros[] = {{-1, false}, {0, false}, {1, false}, {-1, true}, {0, true}, {1, true}};

std::int64_t cell(double v, double size) {
    return static_cast<std::int64_t>(std::floor(v / size));
}

// Coarse enough that near-identical states merge (12 px across, 8 px up), fine enough that a
// 56 px step and a jump's apex stay apart. Moving objects are part of the state: a carrier
// under the frog matters.
std::string state_key(const World& w) {
    std::string key;
    auto add = [&key](std::int64_t v) {
        key += std::to_string(v);
        key += ',';
    };
    add(cell(w.player.pos.x, 12.0));
    add(cell(w.player.pos.y, 8.0));
    add(cell(w.player.vel.y, 160.0));
    add(w.player.grounded ? 1 : 0);
    for (const Actor& a : w.actors) {
        if (!a.alive) {
            add(-1);
            continue;
        }
        add(cell(a.pos.x, 16.0));
        add(cell(a.pos.y, 16.0));
    }
    for (const Tile& t : w.terrain) key += static_cast<char>('0' + t.hp + 1);
    return key;
}

struct Outcome {
    bool won = false;
    int expanded = 0;
};

Outcome explore(int index) {
    World start;
    start.load_level(index, levels::all());
    struct Node {
        World world;
        int depth;
    };
    std::deque<Node> open;
    std::unordered_set<std::string> seen{state_key(start)};
    open.push_back({start, 0});
    Outcome out;
    while (!open.empty() && out.expanded < kBudget) {
        Node node = std::move(open.front());
        open.pop_front();
        ++out.expanded;
        if (node.depth >= kMaxDepth) continue;
        for (const Macro& m : kMacros) {
            World next = &m == &kMacros[5] ? std::move(node.world) : node.world;
            for (int i = 0; i < kHoldSteps && next.state == PlayState::playing; ++i) {
                next.step(DT, m.direction, m.jump && i == 0);
            }
            if (next.state == PlayState::won) {
                out.won = true;
                return out;
            }
            if (next.state != PlayState::playing) continue;
            if (seen.insert(state_key(next)).second)
                open.push_back({std::move(next), node.depth + 1});
        }
    }
    return out;
}

class FrogOnly : public ::testing::TestWithParam<int> {};

TEST_P(FrogOnly, WinsOnlyTheFirstLesson) {
    const int index = GetParam();
    const std::string id = levels::all()[static_cast<std::size_t>(index)].id;
    const Outcome o = explore(index);
    if (id == "learn_walk") {
        EXPECT_TRUE(o.won) << "the search gave up after " << o.expanded << " states";
    } else {
        EXPECT_FALSE(o.won) << id << " can be won by walking and jumping alone";
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, FrogOnly, ::testing::Range(0, levels::LEVEL_COUNT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return levels::all()[static_cast<std::size_t>(info.param)].id;
                         });

}  // namespace
}  // namespace yw
