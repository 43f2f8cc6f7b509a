// yingwei-sim commands of the content layer: the built-in catalogue with its ratings and guides,
// the campaign's next level, and the official route of a level, compiled and replayed the way
// the hint screen does it. Also makes the built-in catalogue what load_level picks from.

#include <string>
#include <vector>

#include "content/campaign_difficulty.h"
#include "content/levels.h"
#include "content/official_demo.h"
#include "files/layout_json.h"
#include "sim_driver.h"

namespace yw::sim {
namespace {

using nlohmann::json;

// Generous: the longest route is well under a minute of replay, at 0.08 s a frame.
constexpr int MAX_REPLAY_FRAMES = 100'000;

json guide_to_json(const Guide& guide) {
    json out = json::array();
    for (const GuideStage& s : guide) out.push_back(json::array({s.title, s.explanation}));
    return out;
}

json catalogue(SimSession&, const json&) {
    const std::vector<LevelLayout> levels = levels::all();
    json list = json::array();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        json entry = files::layout_to_json(levels[i]);
        entry["stars"] = campaign_difficulty::stars(levels[i].id);
        entry["label"] = campaign_difficulty::label(levels[i].id);
        entry["guide"] = guide_to_json(OfficialDemo::guide(static_cast<int>(i)));
        list.push_back(std::move(entry));
    }
    return json{{"levels", std::move(list)}, {"campaign_order", levels::campaign_order()}};
}

json next_level(SimSession&, const json& request) {
    Args args(request);
    const long long index = args.integer("index");
    if (!args.ok()) return args.error_reply();
    const bool representable = index >= -1 && index <= levels::LEVEL_COUNT;
    return json{{"index", representable ? levels::next_level(static_cast<int>(index)) : -1}};
}

json route(SimSession&, const json& request) {
    Args args(request);
    const long long index = args.integer("index");
    if (!args.ok()) return args.error_reply();
    if (index < 0 || index >= levels::LEVEL_COUNT) {
        return reply_error("\"index\" must be from 0 to " +
                           std::to_string(levels::LEVEL_COUNT - 1));
    }
    OfficialDemo demo;
    demo.prepare(static_cast<int>(index));
    const std::string compile_error = demo.error;

    // A list compiled with an error is never shown in the game; here it is replayed anyway, so
    // that a designer sees how far the broken route gets.
    demo.error.clear();
    for (int frame = 0; frame < MAX_REPLAY_FRAMES && !demo.finished; ++frame) demo.advance(0.08);
    const std::string error = compile_error.empty() ? demo.error : compile_error;

    int ticks = 0;
    int transfers = 0;
    json stages = json::array();
    for (const DemoCommand& c : demo.commands) {
        if (c.op == "tick") ++ticks;
        if (c.op == "take" || c.op == "give") ++transfers;
        if (c.op == "stage") stages.push_back(c.index);
    }
    const bool settling = OfficialDemo::uses_settling_recorder(static_cast<int>(index));
    return json{{"error", error},
                {"recorded_state", std::string(state_name(demo.recorded_state))},
                {"replayed_state", std::string(state_name(demo.world.state))},
                {"ticks", ticks},
                {"transfers", transfers},
                {"stages", std::move(stages)},
                {"recorder", settling ? "settling" : "plain"},
                {"seconds", demo.seconds()}};
}

const bool installed = add_installer([](CommandTable& table, SimSession& session) {
    session.catalogue = levels::all();
    table.register_command("catalogue", catalogue);
    table.register_command("next_level", next_level);
    table.register_command("route", route);
});

}  // namespace
}  // namespace yw::sim
