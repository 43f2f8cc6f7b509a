#pragma once
// What the game asks of the audio director: the world's events as sounds, interface cues,
// mute, and music and ambience that follow the screen. The director is the one home of the
// event-to-sound table; the game only tells it what happened. This quiet default plays
// nothing, so everything above it runs (and is tested) without sound; NightAudio is the real
// one.

#include <string_view>

#include "core/world.h"
#include "ui/screen_id.h"

namespace yw {

namespace ui {
class BaseButton;
}

class SoundDirector {
public:
    virtual ~SoundDirector() = default;
    // Once at start-up, before the first screen is built.
    virtual void start() {}
    // Every frame, also under panels and the curtain, with the screen that is up and the
    // world on show.
    virtual void update(double /*delta*/, ScreenId /*screen*/, const World* /*world*/) {}
    // One event of the world, once, in the order they happened (take and give at the moment a
    // transfer lands, the rest when the frame drains the world's list).
    virtual void play_event(const WorldEvent& /*event*/, const World& /*world*/) {}
    // Interface cues: "tongue_out", "ui_back", "ui_select", "ui_page", "story_page" …
    virtual void play(std::string_view /*cue*/) {}
    virtual void set_muted(bool muted) { muted_ = muted; }
    virtual bool muted() const { return muted_; }
    // The window lost the focus or the application was paused (true), and back (false).
    virtual void set_suspended(bool /*suspended*/) {}
    // The settings page's volumes for music, ambience and effects, in percent.
    virtual void set_mix(double /*music*/, double /*ambience*/, double /*effects*/) {}
    // Every button: a press (its action has run) and the pointer entering it.
    virtual void button_pressed(ui::BaseButton& /*button*/) {}
    virtual void button_entered(const ui::BaseButton& /*button*/) {}
    // The screen changed (music and ambience follow it); told after every change of screen.
    virtual void screen_changed(ScreenId /*screen*/) {}

private:
    bool muted_ = false;
};

}  // namespace yw
