/*
 * Decides from a level's campaign place and the current screen whether rain or snow shows. Both
 * checks pass through weather_allowed first, and the ranges don't overlap, so a level never has
 * both.
 */
#include "present/night_weather.h"

#include <algorithm>
#include <string>

#include "content/levels.h"

namespace yw::present {

bool rainy_position(int p) { return p >= 10 && p <= 13; }
// There is no upper limit: levels added at the end are snowy too.
bool snowy_position(int p) { return p >= 22; }

int campaign_position(std::string_view level_id) {
    // Built on the first call and kept, so later calls only search. The order holds indexes into
    // the catalogue, and an id's place in this list is its campaign position.
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out;
        const std::vector<LevelLayout> catalogue = levels::all();
        for (int index : levels::campaign_order()) out.push_back(catalogue[index].id);
        return out;
    }();
    const auto at = std::find(ids.begin(), ids.end(), level_id);
    return at == ids.end() ? -1 : static_cast<int>(at - ids.begin());
}

bool weather_screen(ScreenId screen) {
    switch (screen) {
        case ScreenId::play:
        case ScreenId::demo:
        case ScreenId::pause:
        case ScreenId::won:
        case ScreenId::dead: return true;
        default: return false;
    }
}

namespace {
bool weather_allowed(const WeatherContext& c) {
    return c.stage_active && c.night_mode && !c.editor_test && weather_screen(c.screen);
}
}  // namespace

bool rain_visible(const WeatherContext& c) {
    return weather_allowed(c) && rainy_position(c.campaign_position);
}

bool snow_visible(const WeatherContext& c) {
    return weather_allowed(c) && snowy_position(c.campaign_position);
}

}  // namespace yw::present
