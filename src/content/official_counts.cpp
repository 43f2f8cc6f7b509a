#include "content/official_counts.h"

#include <algorithm>
#include <map>

#include "content/official_demo.h"

namespace yw::official {

std::optional<int> transfers(int index) {
    // One compile per level and run: a route plays its whole level on a recording world.
    static std::map<int, std::optional<int>> known;
    if (const auto it = known.find(index); it != known.end()) return it->second;
    OfficialDemo demo;
    demo.prepare(index);
    std::optional<int> count;
    if (demo.error.empty()) {
        count = static_cast<int>(std::count_if(demo.commands.begin(), demo.commands.end(),
                                               [](const DemoCommand& c) {
                                                   return c.op == "take" || c.op == "give";
                                               }));
    }
    known.emplace(index, count);
    return count;
}

}  // namespace yw::official
