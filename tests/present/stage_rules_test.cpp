// The night stage's rules on their own: which moon a level gets, where the focus and the planes
// go, which rows the water copies, where the sky's parts stand, and the rectangle sets the
// shadows, the sky and the bloom are drawn through.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/levels.h"
#include "present/alpha_map.h"
#include "present/night_contacts.h"
#include "present/night_glow_mesh.h"
#include "present/night_mood.h"
#include "present/night_planes.h"
#include "present/night_sky.h"
#include "present/night_stage.h"
#include "present/night_surface_index.h"
#include "present/screen_cover.h"

namespace yw::present {
namespace {

void expect_near(Vec2 a, Vec2 b, const std::string& what, double eps = 1e-9) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
}

void expect_rect(const Rect& a, const Rect& b, const std::string& what, double eps = 1e-9) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.w, b.w, eps) << what;
    EXPECT_NEAR(a.h, b.h, eps) << what;
}

double overlap(const Rect& a, const Rect& b) {
    const double w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const double h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    return w > 0.0 && h > 0.0 ? w * h : 0.0;
}

bool covers(const std::vector<Rect>& rects, Vec2 p) {
    return std::any_of(rects.begin(), rects.end(), [&](const Rect& r) {
        return p.x >= r.x && p.x < r.right() && p.y >= r.y && p.y < r.bottom();
    });
}

TEST(StageMood, CampaignLevelsGetTheirMoonByRating) {
    std::map<MoodPhase, std::vector<std::string>> by_phase;
    for (const LevelLayout& l : levels::all()) by_phase[mood_phase_for(l.id)].push_back(l.id);
    EXPECT_EQ(by_phase[MoodPhase::BLOOD],
              (std::vector<std::string>{"deep_descent", "borrowed_twice", "underpass_relay", "lower_the_carrier"}));
    EXPECT_EQ(by_phase[MoodPhase::CRESCENT].size(), 9u);
    EXPECT_EQ(by_phase[MoodPhase::FULL].size(), 15u);
    for (const char* id : {"learn_walk", "learn_hop", "learn_chase", "practice_carrier", "medium_return_verb",
                           "learn_bite", "practice_exit", "snail_wall", "last_borrow"})
        EXPECT_NE(std::find(by_phase[MoodPhase::CRESCENT].begin(), by_phase[MoodPhase::CRESCENT].end(), id),
                  by_phase[MoodPhase::CRESCENT].end())
            << id;
}

TEST(StageMood, ScreensAwayFromALevelAndTestRunsShowTheFullMoon) {
    struct Case {
        int stars;
        ScreenId screen;
        bool test_run;
        MoodPhase phase;
    };
    const Case cases[] = {
        {5, ScreenId::menu, false, MoodPhase::FULL},      {5, ScreenId::editor, false, MoodPhase::FULL},
        {1, ScreenId::settings, false, MoodPhase::FULL},  {1, ScreenId::levels, false, MoodPhase::FULL},
        {5, ScreenId::play, true, MoodPhase::FULL},       {1, ScreenId::play, true, MoodPhase::FULL},
        {5, ScreenId::play, false, MoodPhase::BLOOD},     {5, ScreenId::pause, false, MoodPhase::BLOOD},
        {2, ScreenId::demo, false, MoodPhase::CRESCENT},  {4, ScreenId::won, false, MoodPhase::FULL},
        {3, ScreenId::dead, false, MoodPhase::FULL},      {1, ScreenId::tutorial, false, MoodPhase::CRESCENT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mood_phase(c.stars, c.screen, c.test_run), c.phase) << c.stars << " " << c.screen << " " << c.test_run;
}

TEST(StageFocus, FollowsTheFrogAroundTheScreensLowerMiddle) {
    struct Case {
        Vec2 frog;
        Vec2 focus;
    };
    const Case cases[] = {
        {{0.5, 0.7}, {0.0, 0.0}},   {{0.0, 0.2}, {-1.0, -1.0}}, {{1.0, 1.0}, {1.0, 0.6}},
        {{0.75, 0.45}, {0.5, -0.5}}, {{-0.5, 2.0}, {-1.0, 1.0}},
    };
    for (const Case& c : cases)
        expect_near(NightStage::focus_target(c.frog), c.focus, "frog at " + std::to_string(c.frog.x));
}

TEST(StagePlanes, RestPlacesParallaxAndWideCanvases) {
    struct Case {
        Vec2 focus;
        Vec2 view;
        bool mobile;
        StagePlanes planes;
    };
    const Case cases[] = {
        {{0.0, 0.0}, {1280, 800}, false,
         {{-24, -15, 1328, 830}, {-40, -25, 1360, 850}, {-52, -32.5, 1384, 865}, {-58, -36.25, 1396, 872.5}}},
        {{1.0, -1.0}, {1280, 800}, false,
         {{-26, -14, 1328, 830}, {-49, -22, 1360, 850}, {-74, -25.5, 1384, 865}, {-96, -24.25, 1396, 872.5}}},
        // Twice the canvas: twice the sizes and twice the parallax.
        {{1.0, -1.0}, {2560, 1600}, false,
         {{-52, -28, 2656, 1660}, {-98, -44, 2720, 1700}, {-148, -51, 2768, 1730}, {-192, -48.5, 2792, 1745}}},
        // Phones: the near frame 20 % wider, moved left by a tenth of its width.
        {{0.0, 0.0}, {1280, 800}, true,
         {{-24, -15, 1328, 830}, {-40, -25, 1360, 850}, {-52, -32.5, 1384, 865}, {-197.6, -36.25, 1675.2, 872.5}}},
    };
    for (const Case& c : cases) {
        const StagePlanes p = NightStage::place_planes(c.focus, c.view, c.mobile);
        const std::string what = std::to_string(c.view.x) + (c.mobile ? " mobile" : "");
        expect_rect(p.atmosphere, c.planes.atmosphere, "atmosphere " + what);
        expect_rect(p.far_trees, c.planes.far_trees, "far " + what);
        expect_rect(p.middle_trees, c.planes.middle_trees, "middle " + what);
        expect_rect(p.near_frame, c.planes.near_frame, "near " + what);
    }
}

TEST(StageWater, CopiesFromAsHighAsTheReflectionReachesDownToTheSurface) {
    struct Case {
        double waterline;
        Vec2 view;
        double scale;
        double top;
    };
    const Case cases[] = {
        // 746 − 1.5 · 54 − 0.004335 · 800 − 5 − 2, down to a whole device pixel.
        {746, {1280, 800}, 1.0, 654.0},
        // Twice the window: a device pixel is half a canvas pixel.
        {746, {1280, 800}, 2.0, 657.0},
        {795, {1280, 800}, 1.0, 777.0},
        // A pond at the very bottom: never less than 12 above its surface.
        {800, {1280, 800}, 1.0, 788.0},
        // A pond reaching up the screen: clamped to the top.
        {300, {1280, 800}, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        const Rect r = NightStage::water_copy(c.waterline, c.view, c.scale);
        EXPECT_DOUBLE_EQ(r.y, c.top) << c.waterline << " at " << c.scale;
        EXPECT_DOUBLE_EQ(r.x, 0.0);
        EXPECT_DOUBLE_EQ(r.bottom(), std::min(c.view.y, c.waterline));
        EXPECT_DOUBLE_EQ(r.w, c.view.x);
    }
}

TEST(StageSky, MoonCloudsAndLightFollowTimeFocusAndPhase) {
    NightSky sky;
    const Vec2 view{1280, 800}, offset{10, 20};
    const MoodPalette& full = palette(MoodPhase::FULL);
    const SkyPlacement a = sky.place(0.0, {0, 0}, offset, view, MoodPhase::FULL, full.cloud_far, full.cloud_near);
    expect_near(a.moon_center, {802, 180}, "moon at rest");
    expect_rect(a.stars, {-3, 0, 1286, 380}, "stars");
    expect_rect(a.far_clouds, {290, 14, 1020, 340}, "far clouds");
    expect_rect(a.near_clouds, {-150 + 90 * std::sin(0.6) + 10, 150, 850, 850.0 / 3.0}, "near clouds");
    expect_near(a.moon_uv, {802.0 / 1280.0, 180.0 / 800.0}, "moon uv");
    EXPECT_DOUBLE_EQ(a.visibility, 1.0);  // no cloud picture: nothing hides the moon

    const SkyPlacement b = sky.place(10.0, {1, 1}, offset, view, MoodPhase::CRESCENT, full.cloud_far, full.cloud_near);
    expect_near(b.moon_center, Vec2{792 + 18 * std::sin(0.35), 160 + 9 * std::sin(0.23)} - Vec2{4, 2} + offset, "moon");
    expect_near(b.light_center, b.moon_center + Vec2{180, -8}, "crescent light beside the moon");
    EXPECT_NEAR(b.moon_rotation, 0.015 * std::sin(0.18), 1e-12);
    expect_rect(b.stars, {-6, -1, 1286, 380}, "stars drift");
}

TEST(StageSky, CloudsDimTheMoonByTheirCoverageWhereItShines) {
    // A cloud picture opaque in its left half only.
    std::vector<std::uint8_t> alpha(20 * 10, 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) alpha[static_cast<std::size_t>(y * 20 + x)] = 255;
    NightSky sky;
    sky.set_cloud_alpha(AlphaMap(20, 10, alpha));
    const Color tint{1, 1, 1, 0.32};
    EXPECT_NEAR(sky.transmission({0, 0, 200, 100}, tint, {50, 50}), 0.68, 1e-9);   // behind the cloud
    EXPECT_NEAR(sky.transmission({0, 0, 200, 100}, tint, {150, 50}), 1.0, 1e-9);   // clear part
    EXPECT_NEAR(sky.transmission({0, 0, 200, 100}, tint, {250, 50}), 1.0, 1e-9);   // outside the layer
    // Both layers in front of the light multiply.
    const SkyPlacement p = sky.place(0.0, {0, 0}, {0, 0}, {1280, 800}, MoodPhase::FULL, tint, {1, 1, 1, 0.5});
    const double far = sky.transmission(p.far_clouds, tint, p.light_center);
    const double near = sky.transmission(p.near_clouds, {1, 1, 1, 0.5}, p.light_center);
    EXPECT_NEAR(p.visibility, far * near, 1e-12);
}

TEST(StageSurfaceIndex, ImpactIsTheHighestLineSpanningTheColumn) {
    NightSurfaceIndex index;
    index.rebuild({{10, 90, 300, 0.0}, {60, 70, 200, 0.0}, {100, 200, 400, 0.5}, {180, 120, 250, 0.0}});
    struct Case {
        double x, bottom, y;
    };
    const Case cases[] = {
        {5, 700, 700},    // nothing spans it
        {20, 700, 300},   // one flat line
        {65, 700, 200},   // the higher of two
        {150, 700, 250},  // a reversed line (120 … 180) over the sloping one (425 here)
        {190, 700, 445},  // only the slope
        {20, 250, 250},   // a line below the bottom does not count
        {90, 700, 300},   // the end of a line spans it
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(index.impact_y(c.x, c.bottom), c.y) << c.x;
}

TEST(StageShadows, RegionsCoverEveryShadowAndNeverOverlap) {
    const Vec2 size{1280, 800};
    const std::vector<ContactRecord> contacts{
        {0.30, 0.70, 20, 0.3}, {0.32, 0.71, 30, 0.2},  // overlapping
        {0.60, 0.50, 10, 0.1},                          // alone
        {0.002, 0.99, 15, 0.3},                         // clipped by the screen's corner
        {0.80, 0.20, 25, 0.0},                          // no strength: no region
    };
    const std::vector<Rect> regions = shadow_regions(contacts, size);
    for (std::size_t i = 0; i < regions.size(); ++i)
        for (std::size_t j = i + 1; j < regions.size(); ++j)
            EXPECT_EQ(overlap(regions[i], regions[j]), 0.0) << i << " " << j;
    for (const Rect& r : regions) {
        EXPECT_GE(r.x, 0.0);
        EXPECT_GE(r.y, 0.0);
        EXPECT_LE(r.right(), size.x);
        EXPECT_LE(r.bottom(), size.y);
    }
    // The shadow boxes are covered exactly: their centres and corners inside, nothing around
    // the strengthless contact.
    for (const ContactRecord& c : contacts) {
        const Vec2 at{c.x * size.x, c.y * size.y};
        const double hw = 3.3 * c.radius - 0.5, hh = 18.15 - 0.5;
        for (Vec2 p : {at, at + Vec2{hw, hh}, at - Vec2{hw, hh}}) {
            p = {std::clamp(p.x, 0.0, size.x - 0.5), std::clamp(p.y, 0.0, size.y - 0.5)};
            EXPECT_EQ(covers(regions, p), c.strength > 0.0) << c.x << ", " << c.y;
        }
    }
    // The two overlapping shadows make one region per band, not two crossing ones.
    int bands_at_overlap = 0;
    for (const Rect& r : regions)
        if (r.y <= 0.705 * size.y && 0.705 * size.y < r.bottom() && r.x < 0.5 * size.x) ++bands_at_overlap;
    EXPECT_EQ(bands_at_overlap, 1);
}

TEST(StageCover, TheSkyShowsExactlyWhereNoGroundHidesIt) {
    const Rect screen{0, 0, 100, 80};
    const std::vector<Rect> ground{{-10, 50, 60, 40}, {30, 60, 90, 30}, {40, 10, 20, 20}};
    const std::vector<Rect> sky = uncovered(screen, ground);
    for (std::size_t i = 0; i < sky.size(); ++i)
        for (std::size_t j = i + 1; j < sky.size(); ++j) EXPECT_EQ(overlap(sky[i], sky[j]), 0.0);
    for (double y = 0.5; y < 80; y += 1.0)
        for (double x = 0.5; x < 100; x += 1.0)
            EXPECT_NE(covers(sky, {x, y}), covers(ground, {x, y})) << x << ", " << y;
    // Cut into a grid, the same area in cells no larger than the grid.
    const std::vector<Rect> cells = grid_cells(sky, 16.0);
    double a = 0, b = 0;
    for (const Rect& r : sky) a += r.w * r.h;
    for (const Rect& r : cells) {
        b += r.w * r.h;
        EXPECT_LE(r.w, 16.0);
        EXPECT_LE(r.h, 16.0);
        EXPECT_EQ(std::floor(r.x / 16.0), std::floor((r.right() - 1e-9) / 16.0));
    }
    EXPECT_DOUBLE_EQ(a, b);
}

TEST(StageGlowMesh, QuadsSpanTheNodeAndCarryTheirIndex) {
    NightGlowMesh mesh(16);
    mesh.set_size({1280, 800});
    ASSERT_EQ(mesh.vertices().size(), 64u);
    ASSERT_EQ(mesh.indices().size(), 96u);
    for (int q = 0; q < 16; ++q) {
        for (int k = 0; k < 4; ++k) {
            const MeshVertex& v = mesh.vertices()[static_cast<std::size_t>(q * 4 + k)];
            EXPECT_EQ(v.color.to_bytes()[0], q);
            EXPECT_EQ(v.color.to_bytes()[1], 0);
            EXPECT_EQ(v.color.to_bytes()[3], 255);
            expect_near(v.pos, {(v.uv.x + 1) / 2 * 1280, (v.uv.y + 1) / 2 * 800}, "corner");
            EXPECT_EQ(std::abs(v.uv.x), 1.0);
            EXPECT_EQ(std::abs(v.uv.y), 1.0);
        }
    }
}

TEST(StagePlaneCover, DrawsOnlyTheCellsAroundTheDrawing) {
    // A picture 48 × 30 (one pixel a cell) with a single covered pixel in the middle.
    std::vector<std::uint8_t> alpha(48 * 30, 0);
    alpha[15 * 48 + 24] = 200;
    PlaneCover cover;
    cover.build(AlphaMap(48, 30, alpha), {48, 30});
    // The cell and its eight neighbours, in short runs, one a row.
    EXPECT_NEAR(cover.coverage(), 9.0 / (48 * 30), 1e-12);
    EXPECT_EQ(cover.runs().size(), 3u);
    for (const Rect& r : cover.runs()) {
        EXPECT_LE(r.w, static_cast<double>(PlaneCover::MAX_RUN) / 48 + 1e-12);
        EXPECT_NEAR(r.h, 1.0 / 30, 1e-12);
    }
    std::vector<MeshVertex> quads;
    cover.append(quads, {0, 0, 480, 300}, WHITE);
    EXPECT_EQ(quads.size(), cover.runs().size() * 6);
    // Without a coverage map, the whole picture.
    PlaneCover whole;
    whole.build(AlphaMap(), {48, 30});
    EXPECT_DOUBLE_EQ(whole.coverage(), 1.0);
}

}  // namespace
}  // namespace yw::present
