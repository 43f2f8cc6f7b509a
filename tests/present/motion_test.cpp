/*
 * Checks how creature poses follow movement and support. The Motion tests run NightMotion against
 * a small world, where reset comes before the other calls because each advance compares the world
 * with what the last one left. The sprite, moonfin and snail tests skip the world and feed a
 * hand-built actor and PoseState straight to the pose functions. Y grows downward throughout, so a
 * negative offset or velocity points up.
 */
#include <gtest/gtest.h>

#include "present/creature_poses.h"
#include "present/fixtures.h"
#include "present/night_moonfin_geometry.h"
#include "present/night_motion.h"

namespace yw::present {
namespace {

using testing::solid;
using testing::world_of;

// Steps the world and the upkeep together, one frame of two steps.
void frame(World& w, NightMotion& m, const ArtGeometry& art, double input = 0.0) {
    // Read before the steps, because advance is given the grounded state from the start of the
    // frame; a landing inside these two steps then still shows as a change.
    const bool grounded = w.player.grounded;
    w.step(1.0 / 120.0, input, false);
    w.step(1.0 / 120.0, input, false);
    m.advance(w, art, 1.0 / 60.0, grounded, false, std::nullopt);
}

// Each chasing box adds 6 of lift to whatever stands on it: the low box on the floor has 0, the
// high box -6 and the frog -12.
TEST(Motion, SupportOffsetsClimbAStack) {
    // A frog on a chasing box on another chasing box: each pair of legs lifts what it carries.
    World w = world_of({solid(0, 600, 1200, 100)},
                       {levels::actor("low", Kind::box, 600, 600, {Verb::chase}),
                        levels::actor("high", Kind::box, 600, 542, {Verb::chase})},
                       {600, 484});
    NightMotion m;
    ArtGeometry art;
    m.reset(w, art);
    for (int i = 0; i < 30; ++i) frame(w, m, art);
    // The offsets follow the support links, so the stack must have held before they can be judged.
    ASSERT_EQ(w.entity("high")->support, "low");
    ASSERT_EQ(w.player.support, "high");
    EXPECT_DOUBLE_EQ(m.poses["low"].support_offset, 0.0);
    EXPECT_DOUBLE_EQ(m.poses["high"].support_offset, -6.0);
    EXPECT_DOUBLE_EQ(m.poses["player"].support_offset, -12.0);
    EXPECT_DOUBLE_EQ(m.support_offset(w, art, w.player), -12.0);
}

// Walking is judged relative to the support: box and frog both shift by 5, so the frog's own
// travel is 5 - 5 = 0 and it neither walks nor leans.
TEST(Motion, RidingIsNotWalking) {
    World w = world_of({solid(0, 600, 1200, 100)},
                       {levels::actor("box", Kind::box, 300, 600, {Verb::chase})}, {300, 542});
    NightMotion m;
    ArtGeometry art;
    m.reset(w, art);
    for (int i = 0; i < 10; ++i) frame(w, m, art);
    ASSERT_EQ(w.player.support, "box");
    // The box carried the frog 5 to the right this frame.
    m.previous["box"].pos.x -= 5.0;
    m.previous["player"].pos.x -= 5.0;
    // The world is not stepped before this call, so the edited previous positions alone produce
    // the travel.
    m.advance(w, art, 1.0 / 60.0, true, false, std::nullopt);
    EXPECT_TRUE(m.poses["box"].moving);
    EXPECT_DOUBLE_EQ(m.poses["box"].box_travel, 5.0);
    EXPECT_FALSE(m.poses["player"].moving);
    EXPECT_NEAR(m.poses["player"].lean, 0.0, 1e-12);
}

// At a clearance of 40 the fish starts to crawl and at 47 it stands up again, whatever it did
// before. At 44 it keeps its earlier state, which stops it flickering between poses near one
// limit.
TEST(Motion, MoonfinCrawlClearanceHasHysteresis) {
    // A fish 28 high under a roof whose bottom is `gap` above its feet: clearance = gap − 2.
    struct Case {
        double gap;
        bool was_crawling;
        bool crawling;
    };
    const Case cases[] = {{42, false, true}, {46, false, false}, {46, true, true}, {49, true, false}};
    for (const Case& c : cases) {
        // The roof is 40 thick and starts at 600 - gap - 40, which puts its bottom at 600 - gap;
        // for a gap of 42 that is 558.
        World w = world_of({solid(0, 600, 1200, 100), solid(400, 600 - c.gap - 40, 400, 40)},
                           {levels::actor("fish", Kind::mob, 600, 600)}, {100, 600});
        NightMotion m;
        ArtGeometry art;
        m.reset(w, art);
        // The earlier state is an input to the decision, so it has to be set after reset and
        // before refresh_supports.
        m.poses["fish"].crawling = c.was_crawling;
        m.refresh_supports(w, art);
        EXPECT_DOUBLE_EQ(*m.poses["fish"].clearance, c.gap - 2) << c.gap;
        EXPECT_EQ(*m.poses["fish"].crawling, c.crawling) << c.gap << " " << c.was_crawling;
    }
}

TEST(Motion, FrogLandingPoses) {
    World w = world_of({solid(0, 600, 1200, 100)}, {}, {300, 500});
    NightMotion m;
    ArtGeometry art;
    m.reset(w, art);
    std::vector<std::string> poses;
    std::vector<double> landing;
    // One second of frames has to outlast both the fall of 100 and the landing, since the scans
    // below stop only when the pose changes.
    for (int i = 0; i < 60; ++i) {
        frame(w, m, art);
        poses.push_back(m.frog_pose);
        landing.push_back(m.landing_left);
    }
    const auto land = std::find(poses.begin(), poses.end(), "motion_4");
    ASSERT_NE(land, poses.end());
    const std::size_t at = land - poses.begin();
    EXPECT_EQ(poses[at - 1], "motion_6");  // falling fast before it
    // 0.16 s of landing: "motion_4" while more than 0.085 s are left, then "motion_2".
    std::size_t k = at;
    while (poses[k] == "motion_4") ++k;
    // 0.16 - 0.085 = 0.075 s is 4.5 frames, so 4 or 5 frames pass.
    EXPECT_NEAR((k - at) / 60.0, 0.075, 1.0 / 60.0 + 1e-9);
    while (poses[k] == "motion_2") ++k;
    // Still counted from the touchdown, so this spans both landing poses: 0.16 s is 9.6 frames,
    // and 9 or 10 pass.
    EXPECT_NEAR((k - at) / 60.0, 0.16, 1.0 / 60.0 + 1e-9);
    EXPECT_EQ(poses[k], "motion_1");
    // The sprite sheet shows its landing frames meanwhile.
    EXPECT_EQ(m.poses["player"].sprite_mode, "idle");
}

// An open mouth shifts the frame by 21, as in 0 to 21 and 7 to 28. The blink is the exception: it
// shares frame 21 with the resting frame.
TEST(FrogSprites, OpenMouthFrames) {
    PoseState s;
    s.sprite_index = 0;
    EXPECT_EQ(frog_pose::visual_index(s, true), 21);
    s.sprite_index = frog_pose::BLINK_FRAME;
    EXPECT_EQ(frog_pose::visual_index(s, true), 21);
    EXPECT_EQ(frog_pose::visual_index(s, false), 42);
    s.sprite_index = 7;
    EXPECT_EQ(frog_pose::visual_index(s, true), 28);
}

TEST(FrogSprites, WalkToAirCrossFades) {
    Actor frog = World::make_actor("player", Kind::player, {300, 600}, {});
    frog.grounded = true;
    PoseState s;
    frog_pose::advance(frog, s, 1.0 / 60.0, 4.0, {});
    EXPECT_EQ(s.sprite_mode, "walk");
    // Saved now because the next advance replaces sprite_index; the old frame must reappear as
    // sprite_previous.
    const int walk_frame = s.sprite_index;
    frog.grounded = false;
    frog.vel.y = -488.0;
    frog_pose::advance(frog, s, 1.0 / 60.0, 4.0, {});
    EXPECT_EQ(s.sprite_mode, "air");
    EXPECT_EQ(s.sprite_previous, walk_frame);
    // The fade starts at its full length, with nothing yet taken off for the frame that starts it.
    EXPECT_DOUBLE_EQ(s.sprite_blend, frog_pose::BLEND_TIME);
}

// The wings close in on 1 exponentially: after 0.25 s at rate 16 they stand at 1 - exp(-16 *
// 0.25), about 0.98.
TEST(Moonfin, GainedWingsGrowAtRateSixteen) {
    Actor fish = World::make_actor("f", Kind::mob, {300, 600}, {});
    PoseState s;
    moonfin::advance(fish, s, 0.0);
    EXPECT_DOUBLE_EQ(s.wings, 0.0);
    fish.verbs = {Verb::hop};
    moonfin::advance(fish, s, 0.25);
    EXPECT_NEAR(s.wings, 1.0 - std::exp(-4.0), 1e-12);
}

// A jump of 100 between two calls leaves the crawl phase untouched, while a shift of 16 moves the
// snail on to frame 1.
TEST(Snail, TeleportDoesNotCrawl) {
    Actor snail = World::make_actor("s", Kind::snail, {300, 600}, {});
    snail.grounded = true;
    PoseState s;
    const Vec2 before = snail.pos;
    snail.pos.x += 100.0;
    snail_pose::advance(snail, s, before);
    EXPECT_DOUBLE_EQ(s.crawl_phase, 0.0);
    snail.pos.x += 16.0;
    snail_pose::advance(snail, s, snail.pos - Vec2{16.0, 0.0});
    EXPECT_EQ(snail_pose::frame_index(s), 1);
}

}  // namespace
}  // namespace yw::present
