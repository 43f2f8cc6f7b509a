// Footsteps and moving bodies, on real walking where it matters (the frog's stride against the
// world's own speeds) and on bodies moved by hand elsewhere.

#include <gtest/gtest.h>

#include <cmath>

#include "audio/audio_rig.h"
#include "audio/movement_sounds.h"

namespace yw::test {
namespace {

// Walks the frog right by at least `units` on the rig's world, one director frame per step.
void walk(AudioRig& rig, double units, ScreenId screen = ScreenId::play) {
    double from = rig.world.player.pos.x;
    while (rig.world.player.pos.x - from < units) {
        rig.world.step(DT, 1.0, false, false);
        rig.audio->update(DT, screen, &rig.world);
    }
}

void settle(AudioRig& rig) {
    for (int i = 0; i < 30; ++i) {
        rig.world.step(DT, 0.0, false, false);
        rig.audio->update(DT, ScreenId::play, &rig.world);
    }
    rig.effects();
}

TEST(MovementSounds, TheFrogStepsEveryStrideOnTheSurfaceUnderIt) {
    struct Case {
        const char* name;
        bool thin;
        int hp;
        const char* step;
    } cases[] = {{"solid ground", false, -1, "step_grass"}, {"a plank", false, 3, "step_wood"},
                 {"a stone ledge", true, -1, "step_stone"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelLayout l = floor_layout();
        l.terrain.clear();
        with_tile(l, {40, FLOOR_Y, 1200, 40}, c.thin, c.hp);
        AudioRig rig;
        rig.world = loaded(l);
        rig.start();
        settle(rig);
        walk(rig, 170);  // two strides of 84, not three
        EXPECT_EQ(rig.effects(), (std::vector<std::string>{c.step, c.step}));
    }
}

TEST(MovementSounds, AStrideStartsOverWhenTheSceneChanges) {
    AudioRig rig;
    rig.start();
    settle(rig);
    walk(rig, 60);
    rig.audio->update(DT, ScreenId::pause, &rig.world);
    rig.audio->update(DT, ScreenId::play, &rig.world);
    rig.effects();
    walk(rig, 60);  // 120 in all, but only 60 since the pause
    EXPECT_TRUE(rig.effects().empty());
    walk(rig, 30);
    EXPECT_EQ(rig.effects(), std::vector<std::string>{"step_grass"});
}

TEST(MovementSounds, EveryKindOfBodyHasItsSoundAndFadesWithDistance) {
    struct Case {
        Kind kind;
        const char* key;
        bool grounded;
    } cases[] = {{Kind::box, "box_slide", true}, {Kind::door, "door_move", true},
                 {Kind::mob, "fish_move", true}, {Kind::snail, "snail_move", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        LevelLayout l = floor_layout();
        with_actor(l, "it", c.kind, 690, FLOOR_Y);  // about 550 from the frog
        AudioRig rig;
        rig.world = loaded(l);
        rig.start();
        rig.frame(ScreenId::play);
        rig.effects();
        Actor& it = rig.world.actors[0];
        double moved = 0;
        for (int i = 0; i < 200 && rig.device.starts().empty(); ++i) {
            rig.world.time += DT;
            double dx = i < 10 ? 1.0 : 2.0;  // starting slowly, then 240 units a second
            it.pos.x += dx, it.vel.x = dx / DT, it.grounded = c.grounded, moved += dx;
            rig.audio->update(DT, ScreenId::play, &rig.world);
        }
        ASSERT_EQ(rig.device.starts().size(), 1u);
        EXPECT_NEAR(moved, 100.0, 1.0);  // one stride of a body
        Vec2 v = center(it) - center(rig.world.player);
        double d = std::sqrt(v.x * v.x + v.y * v.y);
        EXPECT_NEAR(rig.device.starts()[0].volume_db, -24.0 + 20 * std::log10(1 - d / 1100), 1e-9);
        EXPECT_EQ(rig.effects(), std::vector<std::string>{c.key});
    }
}

TEST(MovementSounds, SurfaceUnderTheFrog) {
    World w = loaded(floor_layout());
    w.step(DT, 0, false, false);
    EXPECT_EQ(audio::frog_surface(w), "grass");
    w.player.support = "box";
    EXPECT_EQ(audio::frog_surface(w), "wood");  // riding a carrier
    w.player.support.clear();
    w.terrain[0].hp = 0;  // destroyed tiles are not ground
    EXPECT_EQ(audio::frog_surface(w), "grass");
    w.terrain.push_back(Tile{{w.player.pos.x + w.player.size.x / 2 + 1.5, FLOOR_Y + 4, 50, 10}, true, -1, ""});
    EXPECT_EQ(audio::frog_surface(w), "stone");  // within 2 of its edge and 5 of the feet
}

}  // namespace
}  // namespace yw::test
