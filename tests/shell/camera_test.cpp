/*
 * Checks the arithmetic that places the game on screen, and the timing of the leaf curtain. The
 * camera cases start a game through the fixture, load a small layout or resize the window, and
 * compare zoom, offsets and widget positions with worked values. Framing is cached, so a test that
 * swaps the layout calls forget_framing() before update(). The curtain cases need no game: they
 * step a LeafCurtain with advance().
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "shell/leaf_curtain.h"

namespace yw::test {
namespace {

using Camera = GameTest;

TEST_F(Camera, DesktopPlayViewAndFraming) {
    Game& g = start();
    EXPECT_EQ(g.camera.ui_center_offset(), Vec2(0.0, 0.0));
    EXPECT_EQ(g.camera.play_view_rect(), Rect(24, 96, 1232, 650));
    EXPECT_EQ(g.camera.waterline(), 746.0);

    LevelLayout l;
    l.id = "framed";
    l.bounds = Rect{40, 180, 1200, 530};
    l.spawn = {200, 620};
    l.terrain.push_back(levels::platform(40, 500, 1200, 40, false));
    g.world->load_layout(l);
    g.camera.forget_framing();
    g.camera.update();
    // The bottom stays at 180 + 530 = 710 while the top is trimmed from 180 to 436, leaving a
    // height of 274.
    EXPECT_EQ(g.camera.framing_bounds(), Rect(40, 436, 1200, 274));
    // Width is the tighter fit: 1232 / 1200 is about 1.027, while 650 / 274 would allow 2.37.
    EXPECT_NEAR(g.camera.zoom, 1232.0 / 1200.0, 1e-12);
    const Vec2 corner = g.camera.world_to_screen({40, 436});
    EXPECT_NEAR(corner.x, 24.0, 1e-9);
    // The scaled height is about 281.3, centred in the view: 96 + (650 - 281.3) / 2 = 280.35.
    EXPECT_NEAR(corner.y, 280.35, 0.01);
    // Cached: bodies moving later do not move the camera.
    g.world->player.pos.y = 200;
    EXPECT_EQ(g.camera.framing_bounds(), Rect(40, 436, 1200, 274));
}

TEST_F(Camera, SmallLevelsAreEnlargedAtMostOneAndAHalfTimesAndTheTitlePondNever) {
    Game& g = start();
    LevelLayout small;
    small.id = "small";
    small.bounds = Rect{0, 0, 200, 100};
    small.spawn = {50, 100};
    g.world->load_layout(small);
    g.camera.forget_framing();
    g.camera.update();
    // Width alone would allow 1232 / 200 = 6.16, yet the zoom is held at 1.6.
    EXPECT_DOUBLE_EQ(g.camera.zoom, 1.6);
    LevelLayout pond = small;
    pond.id = std::string(TITLE_POND_ID);
    g.world->load_layout(pond);
    g.camera.update();
    EXPECT_DOUBLE_EQ(g.camera.zoom, 1.0);
    EXPECT_EQ(g.camera.play_view_rect(), Rect(40, 180, 1200, 530));
}

TEST_F(Camera, WideWindowCentresTheDesignFrame) {
    platform.set_window_size({1422, 800});
    Game& g = start();
    frame();
    // Half of the extra width: (1422 - 1280) / 2 = 71. The height is unchanged, so y stays 0.
    EXPECT_EQ(g.camera.ui_center_offset(), Vec2(71.0, 0.0));
    EXPECT_EQ(g.widgets.node().position(), Vec2(71.0, 0.0));
    const char* names[] = {"Hud_hint", "Hud_restart", "Hud_pause"};
    // Distances from the window's right edge, not the design frame's. Hud_pause therefore sits at
    // x = 1235 inside the shifted root, since 1235 + 71 = 1422 - 116.
    const double from_right[] = {280, 198, 116};
    for (int k = 0; k < 3; ++k) {
        ui::Control* icon = g.widgets.node().find(names[k]);
        ASSERT_NE(icon, nullptr) << names[k];
        EXPECT_DOUBLE_EQ(1422.0 - (icon->position().x + 71.0), from_right[k]) << names[k];
        EXPECT_DOUBLE_EQ(icon->position().y, 22.0);
    }
    ui::Control* moon = g.widgets.node().find("DifficultyMoon");
    ASSERT_NE(moon, nullptr);
    EXPECT_EQ(moon->position() + Vec2(71.0, 0.0), Vec2(32.0, 24.0));
}

TEST_F(Camera, LayoutRunsOnlyWhenTheSignatureChanges) {
    Game& g = start();
    frame();
    ui::Control* icon = g.widgets.node().find("Hud_pause");
    ASSERT_NE(icon, nullptr);
    // Displaced by hand as a probe: any layout pass would put the icon back at (1164, 22).
    icon->set_position({0, 0});
    frame();
    EXPECT_EQ(icon->position(), Vec2(0, 0)) << "same signature, no layout";
    g.widgets.node().add<ui::Control>("Extra");
    frame();
    EXPECT_EQ(icon->position(), Vec2(1280 - 116, 22));
}

TEST_F(Camera, PointerFollowsTheCamera) {
    Game& g = start();
    move_pointer({600, 400});
    EXPECT_EQ(g.camera.pointer, g.camera.screen_to_world({600, 400}));
    const Vec2 back = g.camera.world_to_screen(g.camera.pointer);
    EXPECT_NEAR(back.x, 600, 1e-9);
    EXPECT_NEAR(back.y, 400, 1e-9);
}

TEST(LeafCurtainTiming, PhasesCoverageAndAction) {
    LeafCurtain c;
    EXPECT_FALSE(c.begin(nullptr));
    int ran = 0;
    ASSERT_TRUE(c.begin([&] { ++ran; }));
    // Refused while the first change runs, and its action is dropped: ran ends at 1, not 11.
    EXPECT_FALSE(c.begin([&] { ran += 10; }));
    c.advance(0.23);
    EXPECT_EQ(c.phase(), CurtainPhase::closing);
    EXPECT_NEAR(c.coverage(), 0.5, 1e-12);
    EXPECT_EQ(c.backing_alpha(), 0.0);
    c.advance(0.23);
    EXPECT_EQ(c.phase(), CurtainPhase::covered);
    EXPECT_EQ(c.coverage(), 1.0);
    EXPECT_EQ(c.backing_alpha(), 1.0);
    // Reaching full cover does not run the action yet; the next advance() does, on entering the
    // hold.
    EXPECT_EQ(ran, 0);
    c.advance(0.016);
    EXPECT_EQ(c.phase(), CurtainPhase::holding);
    EXPECT_EQ(ran, 1);
    c.advance(0.05);
    EXPECT_EQ(c.phase(), CurtainPhase::holding);
    c.advance(0.05);
    EXPECT_EQ(c.phase(), CurtainPhase::opening);
    c.set_focused(false);
    // A full second would outlast the 0.48 s opening, but without focus no time counts. The 0.24 s
    // below then lands exactly halfway.
    c.advance(1.0);
    EXPECT_EQ(c.phase(), CurtainPhase::opening);
    c.set_focused(true);
    c.advance(0.24);
    EXPECT_NEAR(c.coverage(), 0.5, 1e-12);
    c.advance(0.24);
    EXPECT_FALSE(c.active());
    EXPECT_EQ(c.phase(), CurtainPhase::idle);
    EXPECT_EQ(ran, 1);
}

TEST(LeafCurtainTiming, LeavesComeFromTheirCornersToRest) {
    LeafCurtain c;
    const Vec2 canvas{1280, 800};
    c.begin([] {});
    const auto open = c.leaves(canvas);
    const double span = 1.38 * 1280;
    EXPECT_DOUBLE_EQ(open[0].span, span);
    // Open leaves wait outside the canvas: 0.55 of the 1766.4 span is about 971.5 beyond the edge.
    EXPECT_NEAR(open[0].center.x, -span * 0.55, 1e-9);
    EXPECT_NEAR(open[3].center.y, 800 + span * 0.55, 1e-9);
    c.advance(0.46);
    const auto closed = c.leaves(canvas);
    EXPECT_NEAR(closed[1].center.x, 0.9 * 1280, 1e-9);
    EXPECT_NEAR(closed[1].center.y, 0.09 * 800, 1e-9);
    EXPECT_DOUBLE_EQ(closed[2].rotation, 1.15);
    EXPECT_DOUBLE_EQ(closed[1].brightness, 0.86);
}

}  // namespace
}  // namespace yw::test
