/*
 * Draws small worlds through PlayScene on a NullPlatform and inspects what reached the canvas:
 * vertex colours, draw calls and the counters of the ground cache and terrain renderer. Each test
 * loads the art, builds the scene, resets it for the world and begins a frame before drawing.
 * States such as death or a half-finished fade are written in by hand after the reset, so no play
 * is needed to reach them.
 */
#include <gtest/gtest.h>

#include "platform/null_platform.h"
#include "present/creature_poses.h"
#include "present/fixtures.h"
#include "present/play_scene.h"

namespace yw::present {
namespace {

using testing::solid;
using testing::world_of;

// Vertices drawn in exactly this colour (as the device sees it) in the world pass.
std::size_t vertices_in(const Canvas& canvas, Color color) {
    // Compared as bytes because the vertices hold bytes. All four channels must match, so the same
    // colour at another alpha is not counted.
    const auto want = color.to_bytes();
    std::size_t n = 0;
    for (const auto& [layer, commands] : canvas.layers())
        for (const DrawCommand& c : commands)
            for (const DrawVertex& v : c.vertices)
                if (v.r == want[0] && v.g == want[1] && v.b == want[2] && v.a == want[3]) ++n;
    return n;
}

// Both cases have the same dead state and the same biter on the floor; only failure_source
// differs. It holds the id of the actor to outline, and an empty one, as after a fall, outlines
// nothing.
TEST(PlayScene, FailureOutlineOnlyForALiveCulprit) {
    const Color outline = Color::from_hex("c44747").with_alpha(0.9);
    struct Case {
        const char* name;
        std::string source;
        bool outlined;
    };
    for (const Case& c : {Case{"bitten", "biter", true}, Case{"fell", "", false}}) {
        NullPlatform platform;
        NightArt art;
        art.load(platform);
        PlayScene scene(art, &platform);
        World w = world_of({solid(0, 600, 1200, 100)},
                           {levels::actor("biter", Kind::mob, 400, 600, {Verb::bite})});
        scene.reset(w, 5);
        w.state = PlayState::dead;
        w.failure_source = c.source;
        platform.begin_frame();
        scene.draw(platform.canvas(), w, SceneInputs{});
        EXPECT_EQ(vertices_in(platform.canvas(), outline) > 0, c.outlined) << c.name;
    }
}

TEST(PlayScene, AFinishedLevelShowsOneFrogEvenMidCrossFade) {
    // The previous pose fades out over the current one while the level runs; once it is over
    // the world stands still and the fading pose would stay as a ghost.
    struct Case {
        PlayState state;
        bool ghost;
    };
    for (const Case& c : {Case{PlayState::playing, true}, Case{PlayState::won, false},
                          Case{PlayState::dead, false}}) {
        NullPlatform platform;
        NightArt art;
        art.load(platform);
        PlayScene scene(art, &platform);
        World w = world_of({solid(0, 600, 1200, 100)}, {});
        scene.reset(w, 5);
        PoseState& frog = scene.motion.poses[w.player.id];
        // With half the blend time left the fading pose is drawn at alpha 0.5, which is the white
        // counted below. There is no update between here and the draw, so the value stays exact.
        frog.sprite_blend = 0.5 * frog_pose::BLEND_TIME;
        frog.sprite_previous = 3;
        w.state = c.state;
        platform.begin_frame();
        scene.draw(platform.canvas(), w, SceneInputs{});
        EXPECT_EQ(vertices_in(platform.canvas(), WHITE.with_alpha(0.5)) > 0, c.ghost)
            << static_cast<int>(c.state);
    }
}

// Three draws of unchanged tiles cost a single preparation, and one changed tile costs exactly one
// more. Both counters are checked because the scene's cache and the art's renderer each keep their
// own.
TEST(PlayScene, GroundIsPreparedOnlyWhenTilesChange) {
    NullPlatform platform;
    NightArt art;
    art.load(platform);
    PlayScene scene(art, &platform);
    World w = world_of({solid(0, 600, 1200, 100), levels::plank("p", 300, 500, 200)});
    scene.reset(w, 5);
    SceneInputs inputs;
    for (int i = 0; i < 3; ++i) {
        platform.begin_frame();
        scene.draw(platform.canvas(), w, inputs);
    }
    EXPECT_EQ(scene.ground_cache.rebuilds, 1);
    EXPECT_EQ(art.terrain_renderer.prepares, 1);
    // Index 1 is the plank, since the terrain keeps the order given to world_of. Writing its hp
    // directly stands for the bite; update notices the change by itself and throws the chips.
    w.terrain[1].hp = 2;
    scene.update(w, 1.0 / 60.0, inputs);  // a bite: six chips fly
    EXPECT_EQ(scene.wood_fx.fragments.size(), 6u);
    platform.begin_frame();
    scene.draw(platform.canvas(), w, inputs);
    EXPECT_EQ(scene.ground_cache.rebuilds, 2);
    EXPECT_EQ(art.terrain_renderer.prepares, 2);
}

}  // namespace
}  // namespace yw::present

namespace yw::present {
namespace {

TEST(PlayScene, DrawCallsDoNotGrowWithTheBodies) {
    // Every body is drawn from the one creature atlas: a crowd of moonfins, boxes and snails
    // takes as many draw calls as one of each.
    auto calls_with = [](int each) {
        // A fresh platform and scene for each count, so the result holds the calls of one frame
        // alone.
        NullPlatform platform;
        NightArt art;
        art.load(platform);
        PlayScene scene(art, &platform);
        std::vector<ActorSpec> actors;
        for (int i = 0; i < each; ++i) {
            // Groups stand 80 apart, so even the eighth, from 860 to 900, stays left of the door
            // at 1100 and on the floor tile.
            const double x = 300.0 + 80.0 * i;
            actors.push_back(levels::actor("fin" + std::to_string(i), Kind::mob, x, 600, {Verb::hop}));
            actors.push_back(levels::actor("box" + std::to_string(i), Kind::box, x + 20, 500, {Verb::chase}));
            actors.push_back(levels::actor("snail" + std::to_string(i), Kind::snail, x + 40, 600, {Verb::bite}));
        }
        // The single door is present for both counts, so whatever it costs to draw cancels out in
        // the comparison.
        actors.push_back(levels::actor("exit", Kind::door, 1100, 600, {Verb::hop}));
        World w = testing::world_of({testing::solid(0, 600, 1200, 100)}, actors);
        scene.reset(w, 5);
        platform.begin_frame();
        scene.draw(platform.canvas(), w, SceneInputs{});
        return platform.canvas().draw_calls();
    };
    // Three bodies against twenty-four: equality holds only if extra bodies join existing batches,
    // so a creature drawn from a separate texture or in its own call would show up here.
    EXPECT_EQ(calls_with(1), calls_with(8));
}

}  // namespace
}  // namespace yw::present
