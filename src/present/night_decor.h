#pragma once
// Where the ferns, flower clumps and reed tufts of a scene stand: chosen once per scene on the
// solid ground, clear of tiles, bodies, mushrooms and each other.

#include <functional>
#include <string>
#include <vector>

#include "core/world.h"

namespace yw::present {

struct UndergrowthItem {
    std::string key;  // "fern", "flowers", "reeds"
    Rect rect;
    bool flip = false;
};

class NightDecor {
public:
    static constexpr std::size_t MAX_ITEMS = 6;
    std::vector<UndergrowthItem> items;

    void configure(const World& world, const std::vector<Rect>& mushrooms);
};

}  // namespace yw::present
