#pragma once
// What the game asks of the audio director: the world's events as sounds, interface cues,
// mute, and music and ambience that follow the screen. The director is the one home of the
// event-to-sound table; the game only tells it what happened. This quiet default plays
// nothing, so everything above it runs (and is tested) without sound.

#include <string_view>

#include "core/world.h"
#include "ui/screen_id.h"

namespace yw {

class SoundDirector {
public:
    virtual ~SoundDirector() = default;
    // One event of the world, once, in the order they happened (take and give at the moment a
    // transfer lands, the rest when the frame drains the world's list).
    virtual void play_event(const WorldEvent& /*event*/, const World& /*world*/) {}
    // Interface cues: "tongue_out", "ui_back", "ui_select", "ui_page", "story_page" …
    virtual void play(std::string_view /*cue*/) {}
    virtual void set_muted(bool muted) { muted_ = muted; }
    virtual bool muted() const { return muted_; }
    // The screen changed (music and ambience follow it); told after every change of screen.
    virtual void screen_changed(ScreenId /*screen*/) {}

private:
    bool muted_ = false;
};

}  // namespace yw
