// Rain and snow: how many drops and flakes, where each drop stops (a roof, the water, a body's
// outline), which ledges get snow caps, and on which screens the weather shows at all.

#include <gtest/gtest.h>

#include <algorithm>

#include "present/night_rain.h"
#include "present/night_snow.h"
#include "present/night_weather.h"

namespace yw::present {
namespace {

TEST(StageWeather, ShowsOnlyOnItsLevelsAndOnTheScreensOfALevel) {
    struct Case {
        ScreenId screen;
        int position;
        bool active, night, test_run;
        bool rain, snow;
    };
    const Case cases[] = {
        {ScreenId::play, 10, true, true, false, true, false},   {ScreenId::demo, 13, true, true, false, true, false},
        {ScreenId::pause, 11, true, true, false, true, false},  {ScreenId::won, 12, true, true, false, true, false},
        {ScreenId::dead, 22, true, true, false, false, true},   {ScreenId::play, 27, true, true, false, false, true},
        {ScreenId::play, 9, true, true, false, false, false},   {ScreenId::play, 14, true, true, false, false, false},
        {ScreenId::play, 21, true, true, false, false, false},  {ScreenId::play, -1, true, true, false, false, false},
        {ScreenId::menu, 10, true, true, false, false, false},  {ScreenId::levels, 22, true, true, false, false, false},
        {ScreenId::tutorial, 10, true, true, false, false, false}, {ScreenId::editor, 22, true, true, false, false, false},
        {ScreenId::settings, 10, true, true, false, false, false},
        {ScreenId::play, 10, true, true, true, false, false},   // a workshop test run
        {ScreenId::play, 22, true, false, false, false, false},  // not in night mode
        {ScreenId::play, 22, false, true, false, false, false},  // the stage is off
    };
    for (const Case& c : cases) {
        const WeatherContext w{c.active, c.night, c.test_run, c.screen, c.position};
        EXPECT_EQ(rain_visible(w), c.rain) << c.screen << " " << c.position;
        EXPECT_EQ(snow_visible(w), c.snow) << c.screen << " " << c.position;
    }
    EXPECT_EQ(campaign_position("bridge_before_teeth_01"), 10);
    EXPECT_EQ(campaign_position("deep_descent"), 13);
    EXPECT_EQ(campaign_position("split_level_exchange"), 22);
    EXPECT_EQ(campaign_position("custom_1700000000000"), -1);
}

TEST(StageRain, DropCountFollowsTheCanvasWidth) {
    EXPECT_EQ(NightRain::drop_count({1280, 800}), 284);
    EXPECT_EQ(NightRain::drop_count({600, 800}), 180);
    EXPECT_EQ(NightRain::drop_count({2560, 800}), 420);
}

TEST(StageRain, DropsStopOnTheFirstRoofUnderTheirSlantElseOnTheWater) {
    const Vec2 view{1280, 800};
    const double water = 746;
    const Rect plank{500, 400, 200, 18};
    NightRain rain;
    ASSERT_TRUE(rain.rebuild_if_needed({1, water, "rainy"}, {plank}, view, water));
    EXPECT_EQ(static_cast<int>(rain.drops().size()), NightRain::drop_count(view));
    int on_plank = 0;
    for (const RainDrop& d : rain.drops()) {
        // Where the drop's slanted path crosses the plank's top, and its left side.
        const double across_top = d.x + NightRain::SLOPE * plank.y;
        const double at_left = (plank.x - d.x) / NightRain::SLOPE;
        double expected = water;
        if (across_top >= plank.x && across_top <= plank.right()) {
            expected = plank.y;
        } else if (at_left > plank.y && at_left < plank.bottom()) {
            expected = at_left;
        }
        EXPECT_NEAR(d.bottom, expected, 1e-9) << "drop at " << d.x;
        on_plank += d.bottom < water;
        EXPECT_GE(d.speed, 380.0);
        EXPECT_LT(d.speed, 520.0);
        EXPECT_GE(d.length, 14.0);
        EXPECT_LT(d.length, 26.0);
    }
    EXPECT_GT(on_plank, 30);
    // The same ground, water and level: nothing to rebuild.
    EXPECT_FALSE(rain.rebuild_if_needed({1, water, "rainy"}, {plank}, view, water));
    EXPECT_TRUE(rain.rebuild_if_needed({2, water, "rainy"}, {plank}, view, water));
}

TEST(StageRain, ARoofOverTheTopOfTheScreenTakesItsDropsAway) {
    NightRain rain;
    rain.rebuild_if_needed({1, 746, "x"}, {{-400, -50, 2400, 60}}, {1280, 800}, 746);
    EXPECT_TRUE(rain.drops().empty());
}

TEST(StageRain, ADropOverABodySplashesOnItsOutline) {
    const Vec2 view{1280, 800};
    NightRain rain;
    rain.rebuild_if_needed({1, 746, "x"}, {}, view, 746);
    // A frog's head: a hump from x 600 to 660 peaking at y 500.
    const std::vector<Vec2> head{{600, 540}, {615, 510}, {630, 500}, {645, 510}, {660, 540}};
    rain.set_bodies({head});
    int stopped = 0;
    for (const RainDrop& d : rain.drops()) {
        const double stop = rain.stop_of(d);
        // Find where the drop's path crosses the outline.
        double expected = d.bottom;
        for (std::size_t k = 0; k + 1 < head.size(); ++k) {
            const double u0 = head[k].x - NightRain::SLOPE * head[k].y;
            const double u1 = head[k + 1].x - NightRain::SLOPE * head[k + 1].y;
            if (d.x < std::min(u0, u1) || d.x > std::max(u0, u1)) continue;
            const double f = (d.x - u0) / (u1 - u0);
            expected = std::min(expected, head[k].y + f * (head[k + 1].y - head[k].y));
        }
        EXPECT_NEAR(stop, expected, 1e-9);
        stopped += stop < d.bottom;
    }
    EXPECT_GT(stopped, 5);
    // Drawing at some time gives streaks, and splashes where drops are just past their stop.
    rain.advance(3.7);
    EXPECT_FALSE(rain.streaks().empty());
    const int redraws = rain.redraws();
    rain.advance(3.7);  // nothing moved: nothing is drawn again
    EXPECT_EQ(rain.redraws(), redraws);
    rain.set_bodies({head});
    rain.advance(3.7);
    EXPECT_EQ(rain.redraws(), redraws);
    rain.set_bodies({});  // the frog moved away
    rain.advance(3.7);
    EXPECT_EQ(rain.redraws(), redraws + 1);
}

TEST(StageSnow, FlakeCountsFollowTheCanvasWidth) {
    struct Case {
        double width;
        int near, distant;
    };
    for (const Case& c : {Case{1280, 457, 182}, Case{600, 280, 120}, Case{2560, 560, 240}}) {
        EXPECT_EQ(NightSnow::near_count({c.width, 800}), c.near) << c.width;
        EXPECT_EQ(NightSnow::distant_count({c.width, 800}), c.distant) << c.width;
    }
}

TEST(StageSnow, FlakesAreSeededOnceAndEachFallStartsInANewColumn) {
    NightSnow a(7), b(7), c(8);
    const Vec2 view{1280, 800};
    for (int i : {0, 100, 559, 560, 1119}) {
        EXPECT_EQ(a.position(i, 12.5, view), b.position(i, 12.5, view)) << i;
        EXPECT_NE(a.position(i, 12.5, view), c.position(i, 12.5, view)) << i;
        const SnowFlake& f = a.flake(i);
        const bool near = i < NightSnow::MAX_FLAKES;
        EXPECT_GE(f.rate, near ? 42.0 : 16.0);
        EXPECT_LE(f.rate, near ? 92.0 : 39.0);
        EXPECT_GE(f.size, near ? 3.2 : 2.5);
        EXPECT_LE(f.size, near ? 7.6 : 4.5);
    }
    // A flake falls down the screen and comes back at the top elsewhere.
    const SnowFlake& f = a.flake(3);
    const double height = view.y + 32;
    const double fall = height / f.rate;  // seconds for one fall
    const double t0 = (std::ceil(f.offset * height / height) * height - f.offset * height) / f.rate;
    const Vec2 before = a.position(3, t0 - 0.05, view), after = a.position(3, t0 + 0.05, view);
    EXPECT_GT(before.y, view.y);
    EXPECT_LT(after.y, 0.0);
    EXPECT_GT(std::abs(before.x - after.x), 1.0);  // a new column (a fresh hash per fall)
    EXPECT_GT(fall, 0.0);
}

TEST(StageSnow, CapsLieOnLedgesOpenToTheSky) {
    NightSnow snow(1);
    const Vec2 view{1280, 800};
    const std::vector<Rect> roofs{
        {0, 500, 400, 50},     // a ledge with a higher one over part of it
        {100, 300, 100, 20},   // the higher one
        {600, 500.3, 100, 10},  // hardly lower than the first: not covered by it
        {900, 760, 100, 10},   // under the water
        {1000, -5, 100, 10},   // above the screen
        {1150, 600, 101, 10},  // all but a sliver under a higher roof
        {1151, 100, 200, 10},
    };
    ASSERT_TRUE(snow.rebuild_if_needed({1, 746, "snowy"}, roofs, view, 746, 0.5));
    std::vector<std::pair<double, double>> spans;
    for (const SnowCap& c : snow.caps()) {
        spans.emplace_back(c.x0, c.x1);
        EXPECT_DOUBLE_EQ(c.height, 4.5);  // 9 × zoom, at least 4
    }
    std::sort(spans.begin(), spans.end());
    const std::vector<std::pair<double, double>> expected{{0, 100}, {100, 200}, {200, 400}, {600, 700},
                                                          {1151, 1292}};
    EXPECT_EQ(spans, expected);
    // Boxes: a cap unless a roof hangs over the middle of the lid.
    EXPECT_DOUBLE_EQ(snow.box_cap_height({150, 450}), 0.0);  // under the higher ledge
    EXPECT_DOUBLE_EQ(snow.box_cap_height({800, 450}), 2.0);  // 4 × zoom, at least 2
    EXPECT_FALSE(snow.rebuild_if_needed({1, 746, "snowy"}, roofs, view, 746, 0.5));
}

TEST(StageSnow, NearFlakesStopAboveTheFirstRoofAndFarOnesAtTheWater) {
    NightSnow snow(3);
    const Vec2 view{1280, 800};
    const Rect roof{0, 400, 1280, 20};
    snow.rebuild_if_needed({1, 746, "snowy"}, {roof}, view, 746, 1.0);
    snow.advance(40.0, view, 746, {24, 24}, {24, 24});
    ASSERT_FALSE(snow.near_flakes().empty());
    for (std::size_t i = 0; i < snow.near_flakes().size(); i += 6) {
        const Vec2 c = (snow.near_flakes()[i].pos + snow.near_flakes()[i + 2].pos) / 2.0;
        EXPECT_LT(c.y, roof.y - 1.0);
        EXPECT_GE(c.y, 0.0);
    }
    double lowest = 0.0;
    for (std::size_t i = 0; i < snow.distant_flakes().size(); i += 6)
        lowest = std::max(lowest, (snow.distant_flakes()[i].pos.y + snow.distant_flakes()[i + 2].pos.y) / 2.0);
    EXPECT_GT(lowest, roof.y);  // behind the trees, past the ledges
    EXPECT_LE(lowest, 746.0);
}

}  // namespace
}  // namespace yw::present
