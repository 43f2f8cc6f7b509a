#pragma once
// Hands the world's events to the audio director, each one once. A landed transfer is heard
// the moment it lands; everything else when the frame drains the list. Which events were
// already heard is the player's business, not the world's, so the marks live here, beside the
// list, and are dropped with it.

#include <vector>

namespace yw {

class SoundDirector;
class World;

class EventSounds {
public:
    // Plays the take and give events not heard yet.
    void play_transfers(SoundDirector& sound, const World& world);
    // Plays every event not heard yet, in order, and empties the world's list.
    void drain(SoundDirector& sound, World& world);

private:
    // The marks for `world`'s list as it is now: fresh ones for another world or a list that
    // was emptied, unheard ones for events added since.
    void follow(const World& world);

    const World* world_ = nullptr;
    std::vector<bool> heard_;
};

}  // namespace yw
