#pragma once
// The sound device as the game's audio director sees it. Buses are created by name, each with a
// volume in decibels and a mute, and all of them feed "Master". Effect voices play loaded sounds
// with their own volume, pitch and bus; streamed players (music, ambience) play long files from
// disk with pause and position.
//
// Handles are small positive numbers; 0 is "none" and every call accepts it (and does nothing),
// so a missing sound file never needs a special case in the caller. Unknown bus names fall back
// to "Master".

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace yw {

using SoundId = int;   // a sound loaded into memory (effects)
using VoiceId = int;   // one effect player
using StreamId = int;  // one streamed player (music, ambience)

inline constexpr std::string_view MASTER_BUS = "Master";
// Volumes at or below this are silence.
inline constexpr double SILENT_DB = -80.0;

double db_to_gain(double db);   // 0 dB → 1; SILENT_DB or less → 0
double gain_to_db(double gain);  // 1 → 0 dB; 0 → SILENT_DB

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // False for the null device: nothing is heard, but every call behaves.
    virtual bool audible() const = 0;

    // --- buses (shared bookkeeping; backends apply the result) ------------------------------
    // Creates a bus sending to Master at 0 dB, unmuted; an existing name is left as it is.
    void create_bus(std::string_view name);
    bool has_bus(std::string_view name) const;
    void set_bus_volume_db(std::string_view name, double db);
    double bus_volume_db(std::string_view name) const;
    void set_bus_mute(std::string_view name, bool mute);
    bool bus_muted(std::string_view name) const;
    // A bus set from a volume slider's percentage (0 … 100): muted at 0, otherwise at the level
    // its fraction names, the fraction floored at 0.0001 (−80 dB).
    void set_bus_percent(std::string_view name, double percent);
    // The gain a voice on `bus` gets from its bus and Master (0 when either is muted).
    double bus_gain(std::string_view bus) const;

    // --- effect sounds ----------------------------------------------------------------------
    // Loads a WAV/OGG/FLAC file; 0 when it cannot be read. Loading the same path twice gives
    // the same id.
    virtual SoundId load_sound(const std::filesystem::path& file) = 0;
    // Seconds; 0 for an unknown id.
    virtual double sound_length(SoundId sound) const = 0;

    virtual VoiceId create_voice() = 0;
    virtual void voice_set_sound(VoiceId voice, SoundId sound) = 0;
    virtual void voice_set_volume_db(VoiceId voice, double db) = 0;
    virtual void voice_set_pitch(VoiceId voice, double pitch) = 0;
    virtual void voice_set_bus(VoiceId voice, std::string_view bus) = 0;
    // From the start; a voice already playing starts over.
    virtual void voice_play(VoiceId voice) = 0;
    virtual void voice_stop(VoiceId voice) = 0;
    virtual bool voice_busy(VoiceId voice) const = 0;

    // --- streams ----------------------------------------------------------------------------
    // Opens a file for streaming; 0 when it cannot be read.
    virtual StreamId open_stream(const std::filesystem::path& file) = 0;
    virtual void close_stream(StreamId stream) = 0;
    virtual void stream_set_volume_db(StreamId stream, double db) = 0;
    virtual void stream_set_pitch(StreamId stream, double pitch) = 0;
    virtual void stream_set_bus(StreamId stream, std::string_view bus) = 0;
    virtual void stream_set_loop(StreamId stream, bool loop) = 0;
    // Play from the current position (the start after stop); pause keeps the position.
    virtual void stream_play(StreamId stream) = 0;
    virtual void stream_pause(StreamId stream) = 0;
    virtual void stream_stop(StreamId stream) = 0;
    virtual void stream_seek(StreamId stream, double seconds) = 0;
    virtual bool stream_playing(StreamId stream) const = 0;
    virtual bool stream_paused(StreamId stream) const = 0;
    virtual double stream_position(StreamId stream) const = 0;
    virtual double stream_length(StreamId stream) const = 0;

    // Called once a frame with the frame's time. The null device advances its clocks here
    // (voices stop being busy when their sound has run out, streams move on).
    virtual void update(double delta) = 0;

protected:
    // A bus's volume or mute changed: backends re-apply the gains of everything playing.
    virtual void buses_changed() {}
    // The bus name a voice or stream actually uses (unknown names mean Master).
    std::string resolve_bus(std::string_view bus) const;

private:
    struct Bus {
        double volume_db = 0.0;
        bool mute = false;
    };
    std::map<std::string, Bus, std::less<>> buses_{{std::string(MASTER_BUS), Bus{}}};
};

}  // namespace yw
