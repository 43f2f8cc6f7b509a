/*
 * Rebuilds the list of plants in two passes over the wide tiles, the first with a few positions
 * per tile, the second with more, until the list is full. No random numbers are used: kind, size
 * and flip follow from the tile index, the count of plants placed and the level index, so the same
 * input gives the same layout.
 */
#include "present/night_decor.h"

#include <algorithm>

#include "core/rect_rules.h"
#include "present/art_regions.h"
#include "present/present_math.h"

namespace yw::present {

namespace {
constexpr double FIRST_PASS[] = {0.18, 0.73, 0.44};
constexpr double SECOND_PASS[] = {0.91, 0.04, 0.57, 0.28, 0.82, 0.36, 0.65, 0.12, 0.96, 0.49};
constexpr double HEIGHTS[] = {30.0, 46.0, 58.0};
}  // namespace

void NightDecor::configure(const World& world, const std::vector<Rect>& mushrooms) {
    items.clear();
    const auto& tiles = world.terrain;
    const Rect& bounds = world.bounds;
    auto place_pass = [&](const double* fractions, std::size_t count) {
        for (std::size_t t = 0; t < tiles.size(); ++t) {
            const Tile& tile = tiles[t];
            if (tile.hp != -1 || tile.thin || tile.rect.w < 100.0) continue;
            const double left = std::max(tile.rect.x, bounds.x) + 14.0;
            const double right = std::min(tile.rect.right(), bounds.right()) - 14.0;
            for (std::size_t f = 0; f < count; ++f) {
                if (items.size() >= MAX_ITEMS) return;
                const int n = static_cast<int>(items.size());
                // The kind depends on how many plants stand already, so a refused spot leaves the
                // same kind to be tried at the next one.
                const int kind = posmod(n + world.level_index, 3);
                const auto& art = art::UNDERGROWTH[kind];
                const std::string key = art.key;
                if (std::count_if(items.begin(), items.end(),
                                  [&](const UndergrowthItem& i) { return i.key == key; }) >= 2)
                    continue;
                // For tile 1 with one plant placed, a base height of 46 becomes 46 * 1.04 = 47.84;
                // the width follows the picture's proportions.
                const double height =
                    HEIGHTS[kind] * (0.9 + 0.07 * ((static_cast<int>(t) + n) % 3));
                const double width = height * art.region.w / art.region.h;
                if (right - left < width) continue;
                // Taking the width off the right end keeps the whole plant within the margins,
                // with its foot on the tile's top.
                const Rect c{lerp(left, right - width, fractions[f]), tile.rect.y - height, width,
                             height};
                bool refused = false;
                for (std::size_t j = 0; j < tiles.size() && !refused; ++j)
                    refused = j != t && tiles[j].hp != 0 && overlaps(tiles[j].rect, grow(c, 4.0));
                if (!refused) refused = overlaps(rect(world.player), grow(c, 12.0));
                for (const Actor& a : world.actors)
                    if (!refused) refused = overlaps(rect(a), grow(c, 12.0));
                for (const Rect& m : mushrooms)
                    if (!refused) refused = overlaps(m, grow(c, 8.0));
                for (const UndergrowthItem& i : items)
                    if (!refused)
                        refused = overlaps(i.rect, grow(c, 6.0)) ||
                                  (i.key == key && (i.rect.center() - c.center()).length() < 220.0);
                if (refused) continue;
                items.push_back({key, c, (static_cast<int>(t) + n) % 2 == 1});
            }
        }
    };
    place_pass(FIRST_PASS, std::size(FIRST_PASS));
    place_pass(SECOND_PASS, std::size(SECOND_PASS));
}

}  // namespace yw::present
