#pragma once
// The native audio service of the phone build ("NightAudioBridge"), which can play effects for
// the director with lower latency than the engine. Only the phone build has one; the desktop
// game passes none and plays everything on its own voices. These calls are all the director
// relies on: a bridge that answers 0 from play_sound leaves the sound to the engine.

#include <string>

namespace yw {

class NativeAudioBridge {
public:
    virtual ~NativeAudioBridge() = default;
    // Once at start: load every effect file.
    virtual void preload_assets() = 0;
    // The linear gain of everything it plays (the main bus times the effects bus).
    virtual void set_gain(double linear) = 0;
    // Plays a file by name (no folders) at a linear volume; priority 2 for interface sounds and
    // stingers, 1 otherwise. Returns an id > 0 when it plays the sound itself, else 0.
    virtual int play_sound(const std::string& file_name, double volume, int priority) = 0;
    virtual void stop_sound(int id) = 0;
    virtual void stop_all() = 0;
    // At exit.
    virtual void release_audio() = 0;
};

}  // namespace yw
