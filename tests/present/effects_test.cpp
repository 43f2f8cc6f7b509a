/*
 * Checks the short-lived effects and plants around the play: wood chips, undergrowth, foliage that
 * sways and breaks, and the pop of a badge. The effect objects are driven directly, with no window
 * or drawing, and their public lists and timers are read afterwards. NightDecor chooses the
 * plants, and NightFoliageFx is configured from that list and then advanced with the world in
 * small time steps. Foliage reacts to changes since its last known state, so the order of
 * configure, moves and advance matters.
 */
#include <gtest/gtest.h>

#include "present/fixtures.h"
#include "present/night_decor.h"
#include "present/night_feedback.h"
#include "present/night_foliage_fx.h"
#include "present/night_wood_fx.h"

namespace yw::present {
namespace {

using testing::solid;
using testing::world_of;

TEST(WoodChips, CountsByWidthAndDamage) {
    struct Case {
        double width;
        int hp;
        std::size_t chips;
    };
    // The counts at 0 hp fit a tenth of the width held between 16 and 32: 250 gives 25, 100 is
    // raised to 16 and 400 is cut to 32. A plank with hp left sheds 6 whatever its width.
    const Case cases[] = {{400, 0, 32}, {100, 0, 16}, {250, 0, 25}, {400, 2, 6}, {100, 1, 6}};
    for (const Case& c : cases) {
        NightWoodFx fx;
        fx.reset();
        Tile t = levels::plank("p", 0, 400, c.width);
        t.hp = c.hp;
        fx.emit(t);
        EXPECT_EQ(fx.fragments.size(), c.chips) << c.width << " hp " << c.hp;
        EXPECT_EQ(fx.flashes.size(), 1u);
    }
}

TEST(WoodChips, BurstsRepeatFromALevelStart) {
    NightWoodFx a, b;
    a.reset();
    b.reset();
    Tile t = levels::plank("p", 0, 400, 200);
    t.hp = 0;
    b.emit(t);  // a burst before the reset is forgotten
    // The reset has to restart the random sequence as well as empty the lists, or the velocities
    // and sizes compared below would differ.
    b.reset();
    a.emit(t);
    b.emit(t);
    ASSERT_EQ(a.fragments.size(), b.fragments.size());
    for (std::size_t i = 0; i < a.fragments.size(); ++i) {
        EXPECT_EQ(a.fragments[i].vel, b.fragments[i].vel);
        EXPECT_EQ(a.fragments[i].size, b.fragments[i].size);
    }
    // Only the newest 120 stay.
    for (int i = 0; i < 10; ++i) a.emit(t);
    // Eleven bursts at even 16 chips each would make 176, so the cap must have dropped some.
    EXPECT_EQ(a.fragments.size(), NightWoodFx::MAX_FRAGMENTS);
}

TEST(Undergrowth, KindsFollowTheLevelIndex) {
    struct Case {
        int level_index;
        const char* first;
    };
    // The kinds repeat every three levels. Index −1 gives the same as 2, so the remainder must be
    // made non-negative; in C++ −1 % 3 is −1.
    for (const Case c : {Case{1, "flowers"}, Case{2, "reeds"}, Case{3, "fern"}, Case{-1, "reeds"}}) {
        World w = world_of({solid(0, 600, 2400, 100)}, {}, {3000, 600}, c.level_index);
        NightDecor decor;
        decor.configure(w, {});
        ASSERT_FALSE(decor.items.empty()) << c.level_index;
        EXPECT_EQ(decor.items[0].key, c.first) << c.level_index;
    }
}

TEST(Undergrowth, NeverMoreThanTwoOfAKindOrSixInAll) {
    World w = world_of({solid(0, 600, 5000, 100), solid(0, 300, 5000, 40)}, {}, {6000, 600}, 4);
    w.bounds = {0, 0, 5000, 800};
    NightDecor decor;
    decor.configure(w, {});
    EXPECT_LE(decor.items.size(), NightDecor::MAX_ITEMS);
    for (const char* kind : {"fern", "flowers", "reeds"})
        EXPECT_LE(std::count_if(decor.items.begin(), decor.items.end(),
                                [&](const UndergrowthItem& i) { return i.key == kind; }),
                  2);
    // Three kinds at two each make exactly six, so ground this wide has to reach both limits, not
    // merely stay below them.
    EXPECT_EQ(decor.items.size(), 6u);
}

TEST(Foliage, KickOnEntryNudgeWhileMovingNothingStill) {
    World w = world_of({solid(0, 600, 1200, 100)}, {}, {200, 600});
    NightDecor decor;
    decor.items.push_back({"fern", {300, 570, 58, 30}, false});
    NightFoliageFx fx;
    fx.configure(w, decor, {});
    // The frog walks into the fern from the left.
    w.player.pos.x = 300 - 46 + 1;
    fx.advance(w, 1.0 / 120.0, true);
    const double after_entry = fx.plants[0].speed;
    EXPECT_GT(after_entry, 3.0);  // 3.4 kick, a little spring already
    // Standing still inside it adds nothing but the spring's own pull.
    NightFoliageFx still;
    // Configured with the frog already inside, so this instance sees neither an entry nor a
    // movement.
    still.configure(w, decor, {});
    still.advance(w, 1.0 / 120.0, true);
    EXPECT_DOUBLE_EQ(still.plants[0].speed, 0.0);
}

TEST(Foliage, ATongueStrikesEachPlantOnceAndRegrows) {
    World w = world_of({solid(0, 600, 1200, 100)}, {}, {100, 600});
    NightDecor decor;
    decor.items.push_back({"reeds", {300, 540, 40, 60}, false});
    NightFoliageFx fx;
    fx.configure(w, decor, {});
    fx.begin_shot();
    // The segment runs at y = 570 from 250 to 350, right through the plant, which covers 300 to
    // 340 across and 540 to 600 down.
    fx.strike_segment({250, 570}, {350, 570});
    EXPECT_DOUBLE_EQ(fx.plants[0].broken, NightFoliageFx::STRUCK_TIME);
    EXPECT_EQ(fx.fragments.size(), 14u);
    EXPECT_DOUBLE_EQ(NightFoliageFx::opacity(fx.plants[0]), 0.0);
    fx.strike_segment({350, 570}, {250, 570});
    EXPECT_EQ(fx.fragments.size(), 14u);  // same shot: once
    // A new shot within 0.85 s of the strike cannot strike again.
    fx.advance(w, 0.2, true);
    // Starting a shot allows plants to be struck again, but the time since the last strike, 0.2 s
    // here, still prevents it.
    fx.begin_shot();
    fx.strike_segment({250, 570}, {350, 570});
    EXPECT_EQ(fx.fragments.size(), 14u);
    // With the 0.2 s above, 1.2 s have now passed since the strike, enough for the plant to be
    // fully visible again.
    for (int i = 0; i < 10; ++i) fx.advance(w, 0.1, true);
    EXPECT_DOUBLE_EQ(NightFoliageFx::opacity(fx.plants[0]), 1.0);
}

TEST(Foliage, ASwappedWorldResets) {
    World a = world_of({solid(0, 600, 1200, 100)}, {}, {100, 600});
    NightDecor decor;
    decor.items.push_back({"fern", {300, 570, 58, 30}, false});
    NightFoliageFx fx;
    fx.configure(a, decor, {});
    // The copy matches the first world except for the player's place, which is now within the
    // fern. Its first advance must take that place as a new start, not as movement.
    World b = a;
    b.player.pos.x = 300;  // would look like a leap through the fern
    fx.advance(b, 1.0 / 60.0, true);
    EXPECT_DOUBLE_EQ(fx.plants[0].speed, 0.0);
}

TEST(Feedback, PopGrowsOnlyTheReceivedBadge) {
    NightFeedback fb;
    // Time left counts down, so this is the moment half a pop after the receipt began, when the
    // badge is grown by 3.5.
    fb.receipt_left = NightFeedback::RECEIPT_TIME - NightFeedback::POP_TIME / 2.0;
    fb.receipt_giving = true;
    fb.receipt_actor = "box";
    fb.receipt_verb = Verb::hop;
    const Rect badge{0, 0, 32, 32};
    EXPECT_EQ(fb.pop_rect(badge, "box", Verb::hop), grow(badge, 3.5));
    EXPECT_EQ(fb.pop_rect(badge, "box", Verb::chase), badge);
    EXPECT_EQ(fb.pop_rect(badge, "player", Verb::hop), badge);
    // A failure replaces the receipt, so the badge that was popping returns to its plain size at
    // once.
    fb.fail("refused");
    EXPECT_EQ(fb.pop_rect(badge, "box", Verb::hop), badge);
}

}  // namespace
}  // namespace yw::present
