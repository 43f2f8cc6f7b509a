// The director's effects: refusals, cooldowns, voices, variants, the event table with its
// distance gains, buttons, the mix and the phone's native player.

#include <gtest/gtest.h>

#include <cmath>

#include "audio/audio_rig.h"
#include "ui/button.h"

namespace yw::test {
namespace {

// Drives the audio director through an AudioRig and checks what reached the device it was given. A
// test starts the rig, runs a frame on some screen so that the director knows the scene, requests
// sounds or reports events and buttons, and then reads the recorded starts, buses, streams or
// bridge calls. Reading effects() also empties the record, so a bare call to it before a step
// discards what setup produced. Time moves through frames or direct updates, which is how
// cooldowns and fades are passed without waiting. Expected volumes are written as linear gains and
// turned into decibels here: 0.5 becomes about −6.02 dB.
double db(double g) { return 20.0 * std::log10(g); }

TEST(NightAudioStart, MakesBusesVoicesAndBedsAndSetsTheDefaultMix) {
    AudioRig rig;
    rig.start();
    for (auto bus : {MUSIC_BUS, AMBIENCE_BUS, SFX_BUS}) EXPECT_TRUE(rig.device.has_bus(bus)) << bus;
    EXPECT_NEAR(rig.device.bus_volume_db(MUSIC_BUS), db(0.65), 1e-9);
    EXPECT_NEAR(rig.device.bus_volume_db(AMBIENCE_BUS), db(0.45), 1e-9);
    EXPECT_NEAR(rig.device.bus_volume_db(SFX_BUS), db(0.80), 1e-9);
    // Both beds start at once, looped, inaudible; they fade in over the first frames.
    for (const char* bed : {"forest.ogg", "water.ogg"}) {
        const auto* s = rig.stream_named(bed);
        // Fatal on purpose: the lines below dereference the pointer, so a bed that was not opened
        // has to end the test here.
        ASSERT_TRUE(s) << bed;
        EXPECT_TRUE(s->playing && s->loop);
        EXPECT_EQ(s->bus, AMBIENCE_BUS);
        // Read before the first update, because the fade-in starts moving this volume as soon as
        // frames run.
        EXPECT_DOUBLE_EQ(s->volume_db, START_DB);
    }
    // No music until there is a world to play it for.
    rig.audio->update(FRAME, ScreenId::menu, nullptr);
    // A null world is valid input to update; it leaves the current piece at −1. The same screen
    // with a world then picks one.
    EXPECT_EQ(rig.audio->current_music(), -1);
    rig.frame(ScreenId::menu);
    EXPECT_GE(rig.audio->current_music(), 0);
}

// The key "jump" has several files, and the profile names just the first of them. That is enough
// here because a fresh director plays jump_1.wav first. The entry for "take" is text instead of a
// number, so that one entry falls back to −15 while the valid one beside it still counts.
TEST(NightAudioStart, BaseGainsComeFromTheProfileElseFromTheDefaults) {
    // A profile entry wins; otherwise effects −15, quiet effects −24, music −3, ambience −11.
    AudioRig rig({}, R"({"gain_db": {"sfx/jump_1.wav": -6.5, "sfx/take.wav": "loud"}})");
    rig.start();
    rig.frames(ScreenId::play, 1.1);  // the beds have faded in
    rig.effects();
    struct Case {
        const char* key;
        double base;
    } cases[] = {{"jump", -6.5}, {"take", -15}, {"hop", -15}, {"step_wood", -24}, {"ui_hover", -24}, {"ui_click", -15}};
    for (const Case& c : cases) {
        rig.audio->play_effect(c.key);
        // Each round ends by emptying the record, so a refused effect shows up here. Without that,
        // back() would return the previous key's start.
        ASSERT_FALSE(rig.device.starts().empty()) << c.key;
        EXPECT_DOUBLE_EQ(rig.device.starts().back().volume_db, c.base) << c.key;
        rig.effects();
    }
    const auto* forest = rig.stream_named("forest.ogg");
    EXPECT_NEAR(forest->volume_db, -11.0, 1e-9);  // after the fade-in, ambient gain 1 on "play"

    // A profile that does not parse must not stop the director from starting; "jump" then gets the
    // −15 default instead of a profile gain.
    AudioRig broken({}, "{not json");
    broken.start();
    broken.frames(ScreenId::play, 0.1);
    broken.audio->play_effect("jump");
    EXPECT_DOUBLE_EQ(broken.device.starts().back().volume_db, -15.0);
}

TEST(NightAudioPlay, RefusesWhenSilentUnknownOrOutOfScene) {
    AudioRig rig;
    // Has to be set before start() so that the file is already missing when the director begins.
    rig.missing = {"drop.wav"};
    rig.start();
    rig.frame(ScreenId::levels);
    EXPECT_FALSE(rig.audio->play_effect("jump"));     // the map shows no world
    EXPECT_TRUE(rig.audio->play_effect("ui_select"));  // interface sounds play anywhere
    EXPECT_TRUE(rig.audio->play_effect("story_page"));
    rig.frame(ScreenId::play);
    EXPECT_FALSE(rig.audio->play_effect("drop"));  // its file is missing
    EXPECT_FALSE(rig.audio->play_effect("no_such_sound"));
    rig.audio->set_muted(true);
    EXPECT_FALSE(rig.audio->play_effect("jump"));
    rig.audio->set_muted(false);
    rig.audio->set_suspended(true);
    EXPECT_FALSE(rig.audio->play_effect("ui_click"));
    rig.audio->set_suspended(false);
    // The same key was refused under mute with no update since. It plays now, so a refused request
    // must not leave a cooldown running.
    EXPECT_TRUE(rig.audio->play_effect("jump"));
}

// The second request comes 0.01 s before the gap ends and the third 0.01 s after it. For "hop"
// that is 0.12 s, refused, and 0.14 s, accepted. The refused request must not restart the wait, or
// the third would fail as well. A fresh rig per key keeps one key's sounds from affecting the
// next.
TEST(NightAudioPlay, EachKeyWaitsItsCooldown) {
    struct Case {
        const char* key;
        double gap;
    } cases[] = {{"hop", 0.13}, {"bite", 0.13}, {"jump", 0.08}, {"ui_hover", 0.18}, {"ui_slider", 0.18},
                 {"step_grass", 0.28}, {"snail_move", 0.3}, {"box_slide", 0.3}, {"take", 0.08}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        AudioRig rig;
        rig.start();
        rig.frame(ScreenId::play);
        EXPECT_TRUE(rig.audio->play_effect(c.key));
        rig.audio->update(c.gap - 0.01, ScreenId::play, &rig.world);
        EXPECT_FALSE(rig.audio->play_effect(c.key));
        rig.audio->update(0.02, ScreenId::play, &rig.world);
        EXPECT_TRUE(rig.audio->play_effect(c.key));
    }
}

TEST(NightAudioPlay, TwoHopEventsWithinTheCooldownSoundOnce) {
    AudioRig rig;
    rig.start();
    rig.frame(ScreenId::play);
    rig.effects();
    WorldEvent hop{EventKind::hop, center(rig.world.player)};
    rig.audio->play_event(hop, rig.world);
    // 0.1 s is inside the 0.13 s gap for "hop", so the second event is dropped by the same
    // cooldown that limits direct play_effect calls.
    rig.audio->update(0.1, ScreenId::play, &rig.world);
    rig.audio->play_event(hop, rig.world);
    EXPECT_EQ(rig.effects(), std::vector<std::string>{"hop"});
}

TEST(NightAudioPlay, VariantsTakeTurns) {
    AudioRig rig;
    rig.start();
    rig.frame(ScreenId::play);
    // Removes the starts of the beds and the music, leaving the record to the jumps that follow.
    rig.device.clear_starts();
    for (int i = 0; i < 4; ++i) {
        rig.audio->play_effect("jump");
        // Longer than the 0.08 s cooldown of "jump"; with a shorter step some of the four requests
        // would be refused and the sequence would have gaps.
        rig.audio->update(0.1, ScreenId::play, &rig.world);
    }
    std::vector<std::string> files;
    for (const auto& s : rig.device.starts())
        if (!s.stream) files.push_back(s.file.filename().string());
    // Three variants in rotation: the fourth request wraps round to the first file.
    EXPECT_EQ(files, (std::vector<std::string>{"jump_1.wav", "jump_2.wav", "jump_3.wav", "jump_1.wav"}));
}

// There are twelve voices. Every key used to fill them is different, so no cooldown interferes,
// and no update runs in between, so the voices stay taken. When all are busy, a new effect may cut
// a plain world sound, but not an interface sound or a stinger; if it finds nothing to cut, it is
// refused.
TEST(NightAudioPlay, AThirteenthEffectTakesOnlyAPlainVoice) {
    AudioRig rig;
    rig.start();
    rig.frame(ScreenId::play);
    // Eleven interface sounds and one stinger hold every voice: nothing may be cut.
    const char* ui[] = {"ui_hover", "ui_click", "ui_back", "ui_open", "ui_page", "ui_select",
                        "ui_slider", "ui_error", "level_start", "hint", "story_page"};
    for (const char* k : ui) ASSERT_TRUE(rig.audio->play_effect(k)) << k;
    ASSERT_TRUE(rig.audio->play_effect("win"));
    rig.effects();
    EXPECT_FALSE(rig.audio->play_effect("bite"));
    // A voice freed and then taken by a plain effect may be taken again.
    AudioRig mixed;
    mixed.start();
    mixed.frame(ScreenId::play);
    // Ten interface sounds, the stinger and the jump make twelve again, this time with one voice
    // that may be cut.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(mixed.audio->play_effect(ui[i]));
    ASSERT_TRUE(mixed.audio->play_effect("win"));
    ASSERT_TRUE(mixed.audio->play_effect("jump"));
    mixed.effects();
    EXPECT_TRUE(mixed.audio->play_effect("bite"));  // cuts the jump
    EXPECT_EQ(mixed.effects(), std::vector<std::string>{"bite"});
    EXPECT_TRUE(mixed.audio->play_effect("give"));  // and then the bite: plain sounds give way to newer ones
}

// The expected gains fit 1 − distance / 1500 with a floor of 0.22: 750 gives 0.5, 300 gives 0.8,
// and 3000 would go negative and is held at 0.22. "take" and "give" stay at 1.0 even at 1400, so
// distance does not weaken them. The gain is added in decibels to the −15 base, so the hop is
// expected at about −21.02 dB.
TEST(NightAudioEvents, EveryEventHasItsSoundAtItsDistance) {
    using enum EventKind;
    struct Case {
        EventKind kind;
        double distance;
        const char* key;
        double gain;
    } cases[] = {{jump, 0, "jump", 1.0},     {hop, 750, "hop", 0.5},    {bite, 3000, "bite", 0.22},
                 {break_, 300, "break", 0.8}, {take, 1400, "take", 1.0}, {give, 1400, "give", 1.0},
                 {win, 150, "win", 0.9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        AudioRig rig;
        rig.start();
        rig.frame(ScreenId::play);
        rig.effects();
        rig.audio->play_event({c.kind, center(rig.world.player) + Vec2{c.distance, 0.0}}, rig.world);
        // Exactly one start, which also keeps the index below in range.
        ASSERT_EQ(rig.device.starts().size(), 1u);
        EXPECT_NEAR(rig.device.starts()[0].volume_db, -15.0 + db(c.gain), 1e-9);
        EXPECT_EQ(rig.effects(), std::vector<std::string>{c.key});
    }
}

TEST(NightAudioEvents, FallingOutOfThePagePlaysDeadThenSplash) {
    LevelLayout pit = floor_layout({140.0, 640.0});
    pit.terrain.clear();  // nothing under the frog
    AudioRig rig;
    rig.world = loaded(pit);
    rig.start();
    rig.frame(ScreenId::play);
    rig.effects();
    // The limit of 2000 steps keeps the loop finite if the frog does not die; the assertion after
    // it then reports that. Stopping on the step that ends play leaves that step's events in the
    // world to be replayed.
    for (int i = 0; i < 2000 && rig.world.state == PlayState::playing; ++i) rig.world.step(DT, 0, false, false);
    ASSERT_EQ(rig.world.state, PlayState::dead);
    for (const WorldEvent& e : rig.world.events) rig.audio->play_event(e, rig.world);
    EXPECT_EQ(rig.effects(), (std::vector<std::string>{"dead", "splash"}));

    // Bitten on dry land: no splash.
    AudioRig dry;
    dry.start();
    dry.frame(ScreenId::play);
    dry.effects();
    // The event is made by hand while the player still stands on the floor. The same kind of event
    // gives one sound here and two over the pit, so the splash depends on the world passed along
    // with it.
    dry.audio->play_event({EventKind::dead, center(dry.world.player)}, dry.world);
    EXPECT_EQ(dry.effects(), std::vector<std::string>{"dead"});
}

// The click comes with the frame after the report, not with the report itself. That leaves room to
// see whether the button's own handler has already made a sound, in which case no click is added.
TEST(NightAudioButtons, APressClicksUnlessTheControlSpokeForItself) {
    AudioRig rig;
    rig.start();
    rig.frame(ScreenId::levels);
    rig.effects();
    ui::Button plain("开始"), station("1"), off("关");
    station.on_pressed = [&] { rig.audio->play_effect("ui_select"); };
    off.set_disabled(true);

    rig.audio->button_pressed(plain);
    rig.frame(ScreenId::levels);
    EXPECT_EQ(rig.effects(), std::vector<std::string>{"ui_click"});
    rig.frames(ScreenId::levels, 0.1);  // past the click's cooldown

    station.press();  // plays "ui_select" itself
    rig.audio->button_pressed(station);
    rig.frame(ScreenId::levels);
    EXPECT_EQ(rig.effects(), std::vector<std::string>{"ui_select"});
    rig.frames(ScreenId::levels, 0.1);

    rig.audio->button_pressed(off);  // a disabled button cannot be pressed
    rig.frame(ScreenId::levels);
    EXPECT_TRUE(rig.effects().empty());
    rig.frames(ScreenId::levels, 0.1);

    {
        // The button is destroyed between the report and the frame, so whatever the director needs
        // from it has to be taken during button_pressed; a pointer used later would dangle.
        auto closing = std::make_unique<ui::Button>("返回");
        rig.audio->button_pressed(*closing);
    }  // its press rebuilt the screen: gone before the click sounds, and still heard
    rig.frame(ScreenId::levels);
    EXPECT_EQ(rig.effects(), std::vector<std::string>{"ui_click"});
}

TEST(NightAudioButtons, HoverTicksOnDesktopOnly) {
    ui::Button b("设置");
    AudioRig desktop;
    desktop.start();
    desktop.frame(ScreenId::menu);
    desktop.effects();
    desktop.audio->button_entered(b);
    EXPECT_EQ(desktop.effects(), std::vector<std::string>{"ui_hover"});
    // Outlasts the 0.18 s hover cooldown, so the silence checked next comes from the button's
    // state and not from the wait.
    desktop.frames(ScreenId::menu, 0.2);
    b.set_disabled(true);
    desktop.audio->button_entered(b);
    // Enabled again before being hidden, so that each condition is tried alone.
    b.set_disabled(false);
    b.set_visible(false);
    desktop.audio->button_entered(b);
    EXPECT_TRUE(desktop.effects().empty());

    // Visible and enabled once more, which leaves the mobile option as the one reason for silence
    // on the phone.
    b.set_visible(true);
    AudioRig phone(with([](auto& o) { o.mobile = true; }));
    phone.start();
    phone.frame(ScreenId::menu);
    phone.effects();
    phone.audio->button_entered(b);
    EXPECT_TRUE(phone.effects().empty());
}

TEST(NightAudioMix, ZeroMutesABusAndTheBridgeHearsTheEffectsGain) {
    // Declared before the rig, which is given a pointer to it, so the bridge is destroyed after
    // the rig.
    FakeBridge bridge;
    AudioRig rig(with([&](auto& o) { o.bridge = &bridge; }));
    rig.start();
    EXPECT_EQ(bridge.calls.front(), "preload");
    ASSERT_FALSE(bridge.gains.empty());
    EXPECT_NEAR(bridge.gains.back(), 0.8, 1e-9);  // main bus at 0 dB, effects at 80 %
    // Zero has no finite decibel value, so it is expressed by muting the bus, and the bridge is
    // told a gain of 0.
    rig.audio->set_mix(65, 45, 0);
    EXPECT_TRUE(rig.device.bus_muted(SFX_BUS));
    EXPECT_DOUBLE_EQ(bridge.gains.back(), 0.0);
    // Raising effects from 0 to 5 % has to lift the mute as well as set the volume, here about
    // −26.02 dB.
    rig.audio->set_mix(0, 120, 5);
    EXPECT_TRUE(rig.device.bus_muted(MUSIC_BUS));
    EXPECT_FALSE(rig.device.bus_muted(SFX_BUS));
    EXPECT_NEAR(rig.device.bus_volume_db(AMBIENCE_BUS), 0.0, 1e-9);  // clamped to 100 %
    EXPECT_NEAR(rig.device.bus_volume_db(SFX_BUS), db(0.05), 1e-9);
    // Muted directly on the device; the set_mix call that follows has to take the main bus into
    // account and report 0 even though effects are at 80 %.
    rig.device.set_bus_mute(MASTER_BUS, true);
    rig.audio->set_mix(65, 45, 80);
    EXPECT_DOUBLE_EQ(bridge.gains.back(), 0.0);
}

// A non-zero answer from the bridge means it took the sound, and the engine must then start
// nothing, or it would be heard twice. Zero hands the sound back to the engine. The priorities
// passed along are 1 for the world sound and 2 for the interface sound.
TEST(NightAudioBridge, ANativePlayerTakesTheEffectsItAccepts) {
    FakeBridge bridge;
    bridge.answer = 7;
    AudioRig rig(with([&](auto& o) { o.bridge = &bridge; }));
    rig.start();
    rig.frame(ScreenId::play);
    rig.effects();
    ASSERT_TRUE(rig.audio->play_effect("jump"));
    ASSERT_TRUE(rig.audio->play_effect("ui_click"));
    EXPECT_TRUE(rig.effects().empty());  // the phone plays them, not the engine
    EXPECT_EQ(bridge.priorities, (std::vector<int>{1, 2}));
    EXPECT_EQ(bridge.calls.back(), "play ui_click.wav");

    // Muting cuts everything the phone plays.
    rig.audio->set_muted(true);
    // Searched for anywhere in the list, since muting may make other bridge calls after it.
    EXPECT_NE(std::find(bridge.calls.begin(), bridge.calls.end(), "stop_all"), bridge.calls.end());
    rig.audio->set_muted(false);

    // A bridge that declines leaves the sound to the engine.
    bridge.answer = 0;
    rig.audio->update(0.1, ScreenId::play, &rig.world);
    ASSERT_TRUE(rig.audio->play_effect("hop"));
    EXPECT_EQ(rig.effects(), std::vector<std::string>{"hop"});
    rig.audio->stop();
    EXPECT_EQ(bridge.calls.back(), "release");
}

// With output off, a true result means that the request was accepted, not that anything was heard.
// Cooldowns and the choice of music go on as usual, while the device records no start at all, not
// even for the beds.
TEST(NightAudioOutput, WithoutOutputNothingStartsButTheLogicRuns) {
    AudioRig rig(with([](auto& o) { o.output_enabled = false; }));
    rig.start();
    rig.frame(ScreenId::play);
    EXPECT_TRUE(rig.audio->play_effect("jump"));
    EXPECT_FALSE(rig.audio->play_effect("jump"));  // the cooldown still counts
    int first = rig.audio->current_music();
    ASSERT_GE(first, 0);
    rig.frames(ScreenId::play, 99.0);  // the piece's time runs on the frame clock
    EXPECT_NE(rig.audio->current_music(), first);
    EXPECT_TRUE(rig.device.starts().empty());
}

}  // namespace
}  // namespace yw::test
