// The director following the screen: the cues of scene changes, the shuffled music and its
// cross-fades, ducking, the ambience beds, and silence.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

#include "audio/audio_rig.h"

namespace yw::test {
namespace {

TEST(NightAudioScenes, ChangingScreenPlaysItsCue) {
    using enum ScreenId;
    struct Case {
        ScreenId from, to;
        const char* cue;  // "" for none
    } cases[] = {
        {menu, play, "level_start"}, {levels, play, "level_start"}, {won, play, "level_start"},
        {dead, play, "level_start"}, {play, pause, "ui_open"},      {play, tutorial, "ui_open"},
        {pause, play, ""},           {tutorial, play, ""},          {play, demo, "hint"},
        {demo, play, ""},            {play, menu, "ui_back"},       {levels, menu, "ui_back"},
        {intro, menu, ""},           {menu, levels, ""},            {play, won, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(screen_name(c.from)) + " → " + std::string(screen_name(c.to)));
        AudioRig rig;
        rig.start();
        rig.frames(c.from, 0.5);
        rig.effects();
        rig.frame(c.to);
        std::vector<std::string> want;
        if (*c.cue) want.push_back(c.cue);
        EXPECT_EQ(rig.effects(), want);
    }
    // The first screen of the run has nothing to come from.
    AudioRig first;
    first.start();
    first.frame(ScreenId::play);
    EXPECT_TRUE(first.effects().empty());
}

TEST(NightAudioScenes, LeavingTheWorldCutsItsSoundsButNotTheInterfaceOrStingers) {
    AudioRig rig;
    rig.start();
    rig.frame(ScreenId::play);
    ASSERT_TRUE(rig.audio->play_effect("bite"));
    ASSERT_TRUE(rig.audio->play_effect("win"));
    ASSERT_TRUE(rig.audio->play_effect("ui_click"));
    auto busy = [&] {
        int n = 0;
        for (VoiceId v = 1; v < 200; ++v) n += rig.device.voice_busy(v) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(busy(), 3);
    rig.frame(ScreenId::won);
    EXPECT_EQ(busy(), 2);
    EXPECT_FALSE(rig.audio->play_effect("jump"));  // no world sounds on the result card
}

TEST(NightAudioScenes, PanelsDuckTheMusicAndTheAmbience) {
    AudioRig rig;
    rig.start();
    rig.frames(ScreenId::play, 2.0);
    EXPECT_DOUBLE_EQ(rig.audio->music_duck(), 1.0);
    EXPECT_DOUBLE_EQ(rig.audio->ambient_gain(), 1.0);
    rig.effects();
    rig.frames(ScreenId::pause, 1.0);
    EXPECT_DOUBLE_EQ(rig.audio->music_duck(), 0.48);
    EXPECT_DOUBLE_EQ(rig.audio->ambient_gain(), 0.4);
    EXPECT_EQ(rig.effects(), std::vector<std::string>{"ui_open"});
    // The stream volumes follow: music at its base gain (−3 dB) with gain 1 × duck 0.48.
    int slot = rig.audio->music_slot();
    ASSERT_DOUBLE_EQ(rig.audio->music_gain(slot), 1.0);
    std::string piece = "bgm_" + std::to_string(rig.audio->current_music() + 1) + ".ogg";
    EXPECT_NEAR(rig.stream_named(piece)->volume_db, -3.0 + 20 * std::log10(0.48), 1e-9);
    EXPECT_NEAR(rig.stream_named("forest.ogg")->volume_db, -11.0 + 20 * std::log10(0.4), 1e-9);
    EXPECT_NEAR(rig.stream_named("water.ogg")->volume_db, -11.0 + 20 * std::log10(0.4 * 0.48), 1e-9);

    rig.frames(ScreenId::play, 1.0);
    EXPECT_DOUBLE_EQ(rig.audio->music_duck(), 1.0);
    EXPECT_TRUE(rig.effects().empty());  // resuming is no new level

    // A stinger ducks deeper while it lasts; a chapter lowers the music a little.
    ASSERT_TRUE(rig.audio->play_effect("win"));
    rig.frames(ScreenId::play, 1.0);
    EXPECT_DOUBLE_EQ(rig.audio->music_duck(), 0.32);
    rig.frames(ScreenId::chapter, 2.0);
    EXPECT_DOUBLE_EQ(rig.audio->music_duck(), 0.65);
    // By the pond the water bed comes up to full.
    rig.frames(ScreenId::menu, 2.0);
    EXPECT_NEAR(rig.stream_named("water.ogg")->volume_db, -11.0, 1e-9);
}

TEST(NightAudioMusic, ATrackEndsTwoSecondsEarlyIntoAnotherOne) {
    AudioRig rig;
    rig.start();
    rig.frame(ScreenId::play);
    ASSERT_GE(rig.audio->current_music(), 0);
    std::vector<int> order{rig.audio->current_music()};
    double began = rig.audio->clock();
    while (order.size() < 13) {
        int slot = rig.audio->music_slot();
        rig.frame(ScreenId::play);
        if (rig.audio->current_music() == order.back()) continue;
        SCOPED_TRACE("piece " + std::to_string(order.size()));
        // Each piece lasts 100 s; its successor comes in under it at 98 s, in the other slot.
        EXPECT_NEAR(rig.audio->clock() - began, 98.0, 2.5 * FRAME);
        EXPECT_NE(rig.audio->music_slot(), slot);
        EXPECT_LE(rig.audio->music_gain(rig.audio->music_slot()), FRAME);
        EXPECT_GT(rig.audio->music_gain(slot), 0.95);
        began = rig.audio->clock();
        order.push_back(rig.audio->current_music());
        // The outgoing piece fades over the two seconds it has left, then stops.
        rig.frames(ScreenId::play, 2.0 + FRAME);
        EXPECT_DOUBLE_EQ(rig.audio->music_gain(slot), 0.0);
        EXPECT_DOUBLE_EQ(rig.audio->music_gain(rig.audio->music_slot()), 1.0);
    }
    for (size_t i = 1; i < order.size(); ++i) EXPECT_NE(order[i], order[i - 1]) << "the same piece twice in a row";
    // The shuffle reaches every piece.
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 4u);
}

TEST(NightAudioMusic, APieceThatStopsEarlyIsFollowedAtOnce) {
    AudioRig rig;
    rig.start();
    rig.frame(ScreenId::play);
    int track = rig.audio->current_music();
    std::string piece = "bgm_" + std::to_string(track + 1) + ".ogg";
    // The decoder gave out halfway: the player stopped by itself.
    for (const auto& [file, id] : rig.device.open_streams())
        if (file.filename() == piece) rig.device.stream_stop(id);
    rig.frame(ScreenId::play);
    EXPECT_NE(rig.audio->current_music(), track);
}

TEST(NightAudioMusic, APieceThatCannotBeOpenedIsLeftOut) {
    AudioRig rig;
    rig.missing = {"bgm_1.ogg", "bgm_3.ogg", "bgm_4.ogg"};
    rig.start();
    rig.frame(ScreenId::menu);
    EXPECT_EQ(rig.audio->current_music(), 1);
    rig.frames(ScreenId::menu, 99.0);  // the one piece left follows itself
    EXPECT_EQ(rig.audio->current_music(), 1);
    EXPECT_EQ(rig.streams(), (std::vector<std::string>{"forest.ogg", "water.ogg", "bgm_2.ogg", "bgm_2.ogg"}));
}

TEST(NightAudioSilence, MuteAndSuspensionPauseTheLongSoundsAndCutTheShort) {
    for (bool by_mute : {true, false}) {
        SCOPED_TRACE(by_mute ? "muted" : "suspended");
        AudioRig rig;
        rig.start();
        rig.frames(ScreenId::play, 3.0);
        std::string piece = "bgm_" + std::to_string(rig.audio->current_music() + 1) + ".ogg";
        ASSERT_TRUE(rig.audio->play_effect("bite"));
        double at = rig.stream_named(piece)->position;
        if (by_mute) rig.audio->set_muted(true);
        else rig.audio->set_suspended(true);
        EXPECT_TRUE(rig.stream_named(piece)->paused);
        EXPECT_TRUE(rig.stream_named("forest.ogg")->paused);
        EXPECT_TRUE(rig.stream_named("water.ogg")->paused);
        for (VoiceId v = 1; v < 200; ++v) EXPECT_FALSE(rig.device.voice_busy(v));
        rig.frames(ScreenId::play, 5.0);
        EXPECT_DOUBLE_EQ(rig.stream_named(piece)->position, at);
        rig.device.clear_starts();
        if (by_mute) rig.audio->set_muted(false);
        else rig.audio->set_suspended(false);
        EXPECT_TRUE(rig.stream_named(piece)->playing);
        EXPECT_TRUE(rig.stream_named("forest.ogg")->playing);
        EXPECT_TRUE(rig.streams().empty());  // continued, not started over
    }
}

TEST(NightAudioSilence, NoMusicStartsWhileSilent) {
    AudioRig rig;
    rig.start();
    rig.audio->set_muted(true);
    rig.frames(ScreenId::menu, 1.0);
    EXPECT_EQ(rig.audio->current_music(), -1);
    rig.audio->set_muted(false);
    rig.frame(ScreenId::menu);
    EXPECT_GE(rig.audio->current_music(), 0);
}

}  // namespace
}  // namespace yw::test
