// The night stage as the game drives it, headless: the mood it applies and when, the contact
// shadows of the bodies, the shore banks, the door's lamp, the winter trees, and what it draws
// when its programs are missing.

#include <gtest/gtest.h>

#include <filesystem>

#include "content/levels.h"
#include "platform/null_platform.h"
#include "present/fixtures.h"
#include "present/level_camera.h"
#include "present/night_stage.h"
#include "present/play_scene.h"

namespace yw::present {
namespace {

using testing::solid;
using testing::world_of;

// A stage on the null platform with the scene it stands around.
struct Stage {
    // The scene takes the art and the platform, and the stage takes the scene's motion and ground
    // cache, so the wiring runs in that order, with the pictures loaded before setup. The last
    // line points the scene at this object's own stage, so a Stage has to stay where it was built.
    explicit Stage(PlatformOptions options = {}) : platform(options), scene(art, &platform) {
        art.load(platform);
        stage.setup(&platform, art, scene.motion, scene.ground_cache);
        scene.stage = &stage;
    }
    // Every frame shares a 1280 × 800 view and a waterline at 746, which is why the expectations
    // below divide by 1280 and 800. The camera is worked out from the world passed in, so a test
    // that moves the frog must ask for a new frame.
    StageFrame frame(const World& w, ScreenId screen = ScreenId::play) const {
        StageFrame f;
        f.screen = screen;
        f.camera = testing::level_camera(w, {1280, 800});
        f.waterline = 746;
        return f;
    }
    // The scene goes to the level first because the stage reads its motion and ground cache. Both
    // set_active and reset then run, so counters are best compared with a value read after this
    // call, not with zero.
    void start(const World& w, ScreenId screen = ScreenId::play) {
        scene.reset(w, w.level_index);
        stage.set_active(true, w, frame(w, screen));
        stage.reset(w, frame(w, screen));
    }
    // Gives null when the material or the parameter does not exist. Most tests dereference the
    // result at once, so a renamed parameter stops the run there instead of failing an
    // expectation.
    const ShaderParam* param(std::string_view material, std::string_view name) const {
        const Material* m = stage.material(material);
        return m ? m->get(name) : nullptr;
    }
    // Members are built in this order and destroyed in reverse: the platform and the art must come
    // before the scene that is constructed from them.
    NullPlatform platform;
    NightArt art;
    PlayScene scene;
    NightStage stage;
};

World catalogue_level(int index) {
    World w;
    w.load_level(index, levels::all());
    return w;
}

// Returns -1 for an unknown id. The callers hand the result straight to catalogue_level, so the
// ids they name must stay in the catalogue.
int catalogue_index(std::string_view id) {
    const auto all = levels::all();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].id == id) return static_cast<int>(i);
    return -1;
}

TEST(NightStage, AppliesTheMoodOnlyWhenThePhaseOrTheGameMaterialChanges) {
    Stage s;
    const World w = catalogue_level(catalogue_index("deep_descent"));
    s.start(w);
    EXPECT_EQ(s.stage.moon_phase(), static_cast<int>(MoodPhase::BLOOD));
    // Taken as a baseline after start, so the checks below count only what later calls add.
    const int applied = s.stage.mood_applications();
    for (int i = 0; i < 5; ++i) s.stage.advance(1.0 / 60.0, w, s.frame(w));
    EXPECT_EQ(s.stage.mood_applications(), applied);
    const MoodPalette& blood = palette(MoodPhase::BLOOD);
    EXPECT_EQ(*s.param("night_moon", "moon_phase"), ShaderParam(2.0));
    EXPECT_EQ(*s.param("night_water", "water_tint"), ShaderParam(blood.water));
    EXPECT_EQ(*s.param("night_lens", "vignette_strength"), ShaderParam(blood.vignette));
    // These two materials belong to the art, not to the stage: the mood has to reach them as well,
    // or the sprites and broken wood would keep another moon's colours.
    EXPECT_EQ(*s.art.sprite_material()->get("ambient_tint"), ShaderParam(blood.ambient));
    EXPECT_EQ(*s.art.wood_damage_material()->get("moon_color"), ShaderParam(blood.light));
    // The pause panel keeps the level's moon; the level map shows the full one.
    s.stage.advance(1.0 / 60.0, w, s.frame(w, ScreenId::pause));
    EXPECT_EQ(s.stage.mood_applications(), applied);
    s.stage.advance(1.0 / 60.0, w, s.frame(w, ScreenId::levels));
    EXPECT_EQ(s.stage.moon_phase(), static_cast<int>(MoodPhase::FULL));
    EXPECT_EQ(s.stage.mood_applications(), applied + 1);
    EXPECT_EQ(*s.param("night_moon", "moon_phase"), ShaderParam(0.0));
    // Every world load applies it again, even for the same moon.
    s.stage.reset(w, s.frame(w, ScreenId::levels));
    // Counted from the same baseline: one application for the change to the full moon on the map,
    // one for this reset, although the phase is already full.
    EXPECT_EQ(s.stage.mood_applications(), applied + 2);
}

TEST(NightStage, TimeAndFocusRunOnlyWhereThePondLives) {
    Stage s;
    World w = catalogue_level(catalogue_index("learn_walk"));
    s.start(w);
    EXPECT_EQ(s.stage.elapsed(), 0.0);
    const Vec2 start = s.stage.visual_focus();
    // After a reset the focus sits on its target at once; easing begins only with later movement.
    EXPECT_EQ(start, NightStage::focus_target(NightStage::frog_fraction(w, s.frame(w).camera)));
    w.player.pos.x += 500;  // the frog runs right: the focus follows, not at once
    s.stage.advance(0.1, w, s.frame(w));
    const Vec2 target = NightStage::focus_target(NightStage::frog_fraction(w, s.frame(w).camera));
    // The focus closes the gap exponentially at 5 per second: 0.1 s gives 1 - exp(-0.5), so about
    // 39% of the way in this one step.
    EXPECT_NEAR(s.stage.visual_focus().x, start.x + (target.x - start.x) * (1.0 - std::exp(-0.5)), 1e-9);
    EXPECT_DOUBLE_EQ(s.stage.elapsed(), 0.1);
    // On these screens neither the clock nor the focus may move, even though the focus is still
    // well short of its target after the step above.
    for (ScreenId still : {ScreenId::pause, ScreenId::won, ScreenId::levels, ScreenId::tutorial}) {
        const Vec2 before = s.stage.visual_focus();
        s.stage.advance(0.1, w, s.frame(w, still));
        EXPECT_DOUBLE_EQ(s.stage.elapsed(), 0.1) << still;
        EXPECT_EQ(s.stage.visual_focus(), before) << still;
    }
    StageFrame paused = s.frame(w, ScreenId::demo);
    // A demo normally runs; the pause flag alone has to hold the clock at 0.1.
    paused.replay_paused = true;
    s.stage.advance(0.1, w, paused);
    EXPECT_DOUBLE_EQ(s.stage.elapsed(), 0.1);
    s.stage.advance(0.1, w, s.frame(w, ScreenId::menu));
    EXPECT_DOUBLE_EQ(s.stage.elapsed(), 0.2);
    // The planes follow the focus.
    EXPECT_EQ(s.stage.planes().middle_trees,
              NightStage::place_planes(s.stage.visual_focus(), {1280, 800}, false).middle_trees);
}

TEST(NightStage, ContactShadowsFindWhatHoldsEachBodyUp) {
    // At zoom 1 with no offset, world units are screen pixels, so the expected values need only
    // dividing by the view's size.
    const CameraView camera{1.0, {0, 0}, {1280, 800}};
    ArtGeometry art;
    struct Case {
        const char* name;
        std::vector<ActorSpec> actors;
        double frog_feet;  // the frog's bottom
        double support;    // expected surface, or -1 for no shadow
    };
    const Case cases[] = {
        {"on the ground", {}, 600, 600},
        {"in the air", {}, 500, 600},
        {"too high", {}, 419, -1},
        {"on a box", {levels::actor("box", Kind::box, 100, 600)}, 542, 542},
        {"over a moonfin", {levels::actor("fin", Kind::mob, 100, 600)}, 560, 600},
        {"over the door", {levels::actor("exit", Kind::door, 100, 600)}, 500, 600},
    };
    // A box is 58 high, so one standing at 600 offers its lid at 542. The moonfin and the door are
    // passed over and the ground at 600 counts instead. A drop of 100 still gives a shadow, while
    // feet at 419, 181 above the ground, give none.
    for (const Case& c : cases) {
        World w = world_of({solid(0, 600, 1280, 100)}, c.actors, {100, 600});
        // The position is the body's top, so the feet land on the wanted height only after taking
        // off its size.
        w.player.pos.y = c.frog_feet - w.player.size.y;
        const ContactRecord r = contact(w, art, camera, w.player);
        if (c.support < 0) {
            EXPECT_EQ(r, ContactRecord{}) << c.name;
            continue;
        }
        // The shadow widens and fades with the gap. For feet at 500 over ground at 600 the gap is
        // 100: the radius gains 4 and the strength falls from 0.3 to about 0.075. With no gap the
        // strength is the full 0.3.
        const double height = c.support - c.frog_feet;
        EXPECT_NEAR(r.x, 100.0 / 1280.0, 1e-9) << c.name;
        EXPECT_NEAR(r.y, c.support / 800.0, 1e-9) << c.name;
        EXPECT_NEAR(r.radius, 0.53 * w.player.size.x + 0.04 * height, 1e-9) << c.name;
        EXPECT_NEAR(r.strength, 0.3 * std::exp(-height / 72.0), 1e-9) << c.name;
    }
    // A body standing on this one is never what holds it up.
    World w = world_of({solid(0, 600, 1280, 100)}, {levels::actor("lid", Kind::box, 100, 560)}, {100, 500});
    // The lid's top is at 502, just under the frog's feet at 500, so by distance alone it would
    // win over the ground. Naming the player as its support is what rules it out.
    w.actors[0].support = "player";
    EXPECT_NEAR(contact(w, art, camera, w.player).y, 600.0 / 800.0, 1e-9);
    // The door standing on a box casts its shadow on the box.
    World d = world_of({solid(0, 600, 1280, 100)},
                       {levels::actor("box", Kind::box, 400, 600), levels::actor("exit", Kind::door, 400, 542)});
    EXPECT_NEAR(contact(d, art, camera, d.actors[1]).y, 542.0 / 800.0, 1e-9);
}

TEST(NightStage, OnlyTheFirstSixteenBodiesCastShadows) {
    std::vector<ActorSpec> actors;
    for (int i = 0; i < 20; ++i)
        actors.push_back(levels::actor("fin" + std::to_string(i), Kind::mob, 60.0 + 58.0 * i, 600));
    World w = world_of({solid(0, 600, 1280, 100)}, actors, {40, 600});
    ArtGeometry art;
    const std::vector<ContactRecord> all = contacts(w, art, {1.0, {0, 0}, {1280, 800}});
    ASSERT_EQ(all.size(), 16u);
    // The sixteenth body is fin 14, at 60 + 58 × 14 = 872.
    EXPECT_NEAR(all.back().x, (60.0 + 58.0 * 14) / 1280.0, 1e-9);  // the frog, then fins 0 … 14
    // The limit is applied before the dead are dropped: fin 15 does not move up into the free
    // place, so 15 records remain.
    w.actors[3].alive = false;  // a dead body leaves its place, the count stays within the first 16
    EXPECT_EQ(contacts(w, art, {1.0, {0, 0}, {1280, 800}}).size(), 15u);

    Stage s;
    s.start(w);
    const auto* count = s.param("night_shadow", "contact_count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(*count, ShaderParam(15.0));
    const auto& packed = std::get<Vec4Array>(*s.param("night_shadow", "contacts")).values;
    ASSERT_EQ(packed.size(), 16u);
    // The shader array keeps its 16 slots whatever the count; the one left over holds this filler.
    EXPECT_EQ(packed[15], (Color{0, 0, 1, 0}));
    EXPECT_FALSE(s.stage.shadow_region_rects().empty());
}

TEST(NightStage, ShoreBanksAreWhereTheGroundMeetsTheWater) {
    Stage s;
    // Two shores reaching below the surface with open water between them, and a ledge above.
    World w = world_of({solid(40, 600, 400, 400), solid(800, 600, 440, 400), solid(500, 300, 100, 30)}, {},
                       {100, 600});
    // Only set_active follows, with no stage reset, so the banks must already be uploaded by
    // activation alone.
    s.scene.reset(w, 5);
    StageFrame f = s.frame(w);
    // Replaces the level camera with a plain one, so the tiles' coordinates can be read directly
    // as pixels.
    f.camera = {1.0, {0, 0}, {1280, 800}};
    s.stage.set_active(true, w, f);
    // The ledge ends at 330, far above the water at 746, and so makes no bank.
    EXPECT_EQ(*s.param("night_water", "bank_count"), ShaderParam(2.0));
    const auto& banks = std::get<Vec2Array>(*s.param("night_water", "banks")).values;
    ASSERT_EQ(banks.size(), 8u);
    // The outer shores are stretched past the screen's edges.
    EXPECT_NEAR(banks[0].x, -24.0 / 1280.0, 1e-9);
    // Only the side towards the screen's edge is stretched: the left shore runs from -24 instead
    // of 40, but its inner end stays at 40 + 400 = 440.
    EXPECT_NEAR(banks[0].y, 440.0 / 1280.0, 1e-9);
    EXPECT_NEAR(banks[1].x, 800.0 / 1280.0, 1e-9);
    // The right shore ends at 1240 in the world and is drawn to 1280 + 24.
    EXPECT_NEAR(banks[1].y, 1304.0 / 1280.0, 1e-9);
    EXPECT_EQ(banks[2], (Vec2{-2, -2}));
    EXPECT_EQ(*s.param("night_water", "waterline"), ShaderParam(746.0 / 800.0));
    // The water's rectangle starts 12 above the waterline, at 734, and reaches the bottom of the
    // view: 734 + 66 = 800.
    EXPECT_EQ(s.stage.water_rect(), (Rect{0, 734, 1280, 66}));
}

TEST(NightStage, TheDoorsLampGlowsWhileTheDoorStands) {
    Stage s;
    World w = world_of({solid(0, 600, 1280, 100)}, {levels::actor("exit", Kind::door, 900, 600)});
    s.start(w);
    const Rect body = s.art.body_rect(*w.entity("exit"));
    const CameraView camera = s.frame(w).camera;
    // The lamp hangs at 16% of the door picture's width and 44% of its height, measured on the
    // art's body rectangle and then taken through the camera.
    const Vec2 lamp = camera.world_to_screen({body.x + 0.16 * body.w, body.y + 0.44 * body.h});
    EXPECT_EQ(*s.param("night_glow", "lamp_alive"), ShaderParam(1.0));
    const Vec2 uv = std::get<Vec2>(*s.param("night_glow", "lamp_uv"));
    EXPECT_NEAR(uv.x, lamp.x / 1280.0, 1e-9);
    EXPECT_NEAR(uv.y, lamp.y / 800.0, 1e-9);
    EXPECT_EQ(*s.art.sprite_material()->get("lamp_alive"), ShaderParam(1.0));
    w.entity("exit")->alive = false;
    // A step of zero seconds still refreshes the parameters, so the lamp goes out without any time
    // passing.
    s.stage.advance(0.0, w, s.frame(w));
    EXPECT_EQ(*s.param("night_glow", "lamp_alive"), ShaderParam(0.0));
    // With no lamp its place is parked outside the 0 to 1 range of the screen.
    EXPECT_EQ(*s.param("night_glow", "lamp_uv"), ShaderParam(Vec2{-1, -1}));
}

TEST(NightStage, MushroomsGlowWhereTheyStandAndFadeWhileStruck) {
    Stage s;
    World w = catalogue_level(0);  // the first level always has its two mushrooms
    s.start(w);
    const auto& at = std::get<Vec2Array>(*s.param("night_glow", "mushrooms")).values;
    const auto& seen = std::get<FloatArray>(*s.param("night_glow", "mushroom_visibility")).values;
    ASSERT_EQ(at.size(), 4u);
    const CameraView camera = s.frame(w).camera;
    const Rect m = s.art.decorations[0];
    const Vec2 p = camera.world_to_screen({m.x + 0.55 * m.w, m.y + 0.38 * m.h});
    EXPECT_NEAR(at[0].x, p.x / 1280.0, 1e-9);
    EXPECT_NEAR(at[0].y, p.y / 800.0, 1e-9);
    // There are four slots for two mushrooms. The spare ones are parked off the screen, which is
    // why their visibility can stay at 1 below.
    EXPECT_EQ(at[2], (Vec2{-2, -2}));
    EXPECT_EQ(seen, (std::vector<double>{1, 1, 1, 1}));
    // The glow is already gone at 0.9, before the plant's broken value reaches 1. Other plants are
    // left alone, as only mushrooms feed these arrays.
    for (FoliagePlant& plant : s.art.foliage_fx.plants)
        if (plant.key == "mushroom") plant.broken = 0.9;
    s.stage.advance(0.0, w, s.frame(w));
    EXPECT_NEAR(std::get<FloatArray>(*s.param("night_glow", "mushroom_visibility")).values[0], 0.0, 1e-12);
}

TEST(NightStage, SnowyLevelsSwapTheMiddleTreesForWinterOnesAndBack) {
    Stage s;
    const World snowy = catalogue_level(catalogue_index("under_eaves"));
    s.start(snowy);
    EXPECT_TRUE(s.stage.snow_showing());
    EXPECT_TRUE(s.stage.winter_trees());
    EXPECT_FALSE(s.stage.rain_showing());
    EXPECT_FALSE(s.stage.snow().caps().empty());
    // Pausing into the level map takes the snow and the winter trees away; back in play they
    // return.
    s.stage.advance(0.0, snowy, s.frame(snowy, ScreenId::levels));
    EXPECT_FALSE(s.stage.winter_trees());
    s.stage.advance(0.0, snowy, s.frame(snowy, ScreenId::play));
    EXPECT_TRUE(s.stage.winter_trees());
    // Another level: no snow.
    const World rainy = catalogue_level(catalogue_index("round_trip_02"));
    // The same stage is started again, so anything left over from the snowy level would show up in
    // the checks that follow.
    s.start(rainy);
    EXPECT_FALSE(s.stage.winter_trees());
    EXPECT_TRUE(s.stage.rain_showing());
    EXPECT_FALSE(s.stage.rain().drops().empty());
    // The trees' mask for the rays stays the usual picture.
    EXPECT_EQ(*s.param("night_moonlight", "tree_mask"), ShaderParam(s.art.texture(art::MIDDLE_TREES)));
}

// Counts the commands on one layer that carry geometry and either have a material or have none, as
// asked. Empty commands are skipped, and a layer nobody drew on counts as 0.
int commands_on(const Canvas& canvas, int layer, bool with_material) {
    const auto it = canvas.layers().find(layer);
    if (it == canvas.layers().end()) return 0;
    int n = 0;
    for (const DrawCommand& c : it->second)
        if (!c.vertices.empty() && (c.material != nullptr) == with_material) ++n;
    return n;
}

TEST(NightStage, WithoutItsProgramsThePicturesStayAndTheEffectsStepAside) {
    // A resource folder with the pictures but no shader programs.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "yw_stage_no_shaders";
    // Clears what an interrupted earlier run may have left, since creating the link fails if it
    // already exists.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "shaders");
    // The pictures are linked, not copied. Removing the folder at the end deletes the link itself
    // and leaves the real assets in place.
    std::filesystem::create_directory_symlink(find_resource_root() / "assets", root / "assets");
    PlatformOptions bare;
    bare.resource_root = root;
    struct Case {
        const char* name;
        PlatformOptions options;
        bool effects;
    };
    // The expected effects flag doubles as the material filter below: the same layers must be
    // drawn in both cases, with a material when the programs load and plainly when they do not.
    for (const Case& c : {Case{"with programs", {}, true}, Case{"without programs", bare, false}}) {
        Stage s(c.options);
        const World w = catalogue_level(catalogue_index("learn_hop"));
        s.start(w);
        s.platform.begin_frame();
        Canvas& canvas = s.platform.canvas();
        s.stage.draw(canvas, w, s.frame(w));
        // The sky, the trees and the near leaves are pictures: always drawn.
        EXPECT_EQ(commands_on(canvas, stage_layer::ATMOSPHERE, c.effects), 1) << c.name;
        EXPECT_GE(commands_on(canvas, stage_layer::MIDDLE_TREES, c.effects), 1) << c.name;
        EXPECT_GE(commands_on(canvas, stage_layer::NEAR_FRAME, c.effects), 1) << c.name;
        // The water is drawn plainly when its program is missing, never left out.
        EXPECT_EQ(commands_on(canvas, stage_layer::WATER, c.effects), 1) << c.name;
        // Effects drawn without their program would only paint flat boxes: they step aside.
        for (int layer : {stage_layer::STARS, stage_layer::MOONLIGHT, stage_layer::SHADOWS, stage_layer::GLOW,
                          stage_layer::LENS})
            EXPECT_EQ(commands_on(canvas, layer, true) + commands_on(canvas, layer, false) > 0, c.effects)
                << c.name << " layer " << layer;
    }
    std::filesystem::remove_all(root);
}

TEST(NightStage, NothingIsDrawnWhileInactiveOrOverTheLevelMap) {
    Stage s;
    const World w = catalogue_level(2);
    // Only the scene is prepared; the stage has not been activated yet, so its draw must add
    // nothing.
    s.scene.reset(w, 2);
    s.platform.begin_frame();
    s.stage.draw(s.platform.canvas(), w, s.frame(w));
    EXPECT_EQ(s.platform.canvas().draw_calls(), 0);
    s.stage.set_active(true, w, s.frame(w));
    // An active stage still draws nothing when the frame's screen is the level map. All three
    // draws share one begun frame, so a stray call from either of the first two would show in the
    // count.
    s.stage.draw(s.platform.canvas(), w, s.frame(w, ScreenId::levels));
    EXPECT_EQ(s.platform.canvas().draw_calls(), 0);
    s.stage.draw(s.platform.canvas(), w, s.frame(w));
    EXPECT_GT(s.platform.canvas().draw_calls(), 5);
    // Drops, flakes and plants have to be batched to stay under this limit; a call for each of
    // them would soon pass it.
    EXPECT_LT(s.platform.canvas().draw_calls(), 40);
}

}  // namespace
}  // namespace yw::present
