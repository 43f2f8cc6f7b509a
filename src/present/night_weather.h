#pragma once
// Which levels are rainy or snowy, and when the weather shows at all.

#include <string>
#include <string_view>

#include "ui/screen_id.h"

namespace yw::present {

// Four rainy levels in the middle of the campaign and six snowy ones at its end, by their
// place in the campaign (counted from 0); -1 is a level outside the campaign, which has no
// weather.
bool rainy_position(int campaign_position);
bool snowy_position(int campaign_position);

// The campaign position of a built-in level id, -1 for any other id.
int campaign_position(std::string_view level_id);

// What the rain and the snow are laid out for; a change of any of it lays them out again.
struct WeatherSignature {
    int ground_rebuilds = -1;
    double waterline = 0.0;
    std::string level_id;
    bool operator==(const WeatherSignature&) const = default;
};

struct WeatherContext {
    bool stage_active = false;
    bool night_mode = false;
    bool editor_test = false;
    ScreenId screen = ScreenId::play;
    int campaign_position = -1;
};

// The weather shows only on the screens of a level being played or watched ("play", "demo",
// "pause", "won", "dead"), never in a workshop test run, and only for its own levels.
bool weather_screen(ScreenId screen);
bool rain_visible(const WeatherContext& c);
bool snow_visible(const WeatherContext& c);

}  // namespace yw::present
