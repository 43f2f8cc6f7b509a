#include "content/official_counts.h"

#include <map>
#include <memory>

#include "content/levels.h"
#include "content/official_demo.h"
#include "content/routes/route_list.h"

namespace yw::official {

std::optional<int> transfers(int index) {
    // One run of the route per level and program run: it plays its whole level.
    static std::map<int, std::optional<int>> known;
    if (const auto it = known.find(index); it != known.end()) return it->second;
    std::optional<int> count;
    if (const routes::RouteEntry* route = routes::route_for(index)) {
        // Counted by the world, as the player's own transfers are: tokens picked up are not.
        std::unique_ptr<DemoRecorder> recorder = OfficialDemo::make_recorder(index);
        recorder->load_level(index, levels::all());
        OfficialDemo demo;
        demo.level_index = index;
        route->run(demo, *recorder);
        if (recorder->error.empty() && recorder->state == PlayState::won)
            count = recorder->transfers;
    }
    known.emplace(index, count);
    return count;
}

}  // namespace yw::official
