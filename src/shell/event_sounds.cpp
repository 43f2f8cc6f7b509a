/*
 * Plays world events through the sound director, with heard_ holding one mark per entry of
 * world.events. play_transfers() marks what it plays early, and drain() skips those marks.
 */
#include "shell/event_sounds.h"

#include "core/world.h"
#include "shell/services.h"

namespace yw {

void EventSounds::follow(const World& world) {
    // A shorter list was emptied elsewhere, and its old marks would silence new events.
    if (world_ != &world || heard_.size() > world.events.size()) heard_.clear();
    world_ = &world;
    heard_.resize(world.events.size(), false);
}

void EventSounds::play_transfers(SoundDirector& sound, const World& world) {
    follow(world);
    for (std::size_t i = 0; i < world.events.size(); ++i) {
        const WorldEvent& e = world.events[i];
        if (heard_[i] || (e.kind != EventKind::take && e.kind != EventKind::give)) continue;
        sound.play_event(e, world);
        heard_[i] = true;
    }
}

void EventSounds::drain(SoundDirector& sound, World& world) {
    follow(world);
    for (std::size_t i = 0; i < world.events.size(); ++i) {
        if (!heard_[i]) sound.play_event(world.events[i], world);
    }
    world.events.clear();
    heard_.clear();
}

}  // namespace yw
