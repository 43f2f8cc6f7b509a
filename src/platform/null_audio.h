#pragma once
// The silent sound device: used when there is no audio device or no display, and in tests.
// It keeps the full state (what plays, how loud, on which bus, where a stream stands) and moves
// time on in update(), so the audio director behaves exactly as with a real device.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio_device.h"

namespace yw {

// Reads a sound file's duration without a device; nothing when it cannot be decoded.
std::optional<double> sound_file_length(const std::filesystem::path& file);

class NullAudio final : public AudioDevice {
public:
    // How long a file lasts, or nothing when it cannot be read. Files are decoded by default;
    // tests hand in their own lengths so they need no files on disk.
    using LengthSource = std::function<std::optional<double>(const std::filesystem::path&)>;
    explicit NullAudio(LengthSource lengths = sound_file_length) : lengths_(std::move(lengths)) {}

    bool audible() const override { return false; }

    SoundId load_sound(const std::filesystem::path& file) override;
    double sound_length(SoundId sound) const override;

    VoiceId create_voice() override;
    void voice_set_sound(VoiceId voice, SoundId sound) override;
    void voice_set_volume_db(VoiceId voice, double db) override;
    void voice_set_pitch(VoiceId voice, double pitch) override;
    void voice_set_bus(VoiceId voice, std::string_view bus) override;
    void voice_play(VoiceId voice) override;
    void voice_stop(VoiceId voice) override;
    bool voice_busy(VoiceId voice) const override;

    StreamId open_stream(const std::filesystem::path& file) override;
    void close_stream(StreamId stream) override;
    void stream_set_volume_db(StreamId stream, double db) override;
    void stream_set_pitch(StreamId stream, double pitch) override;
    void stream_set_bus(StreamId stream, std::string_view bus) override;
    void stream_set_loop(StreamId stream, bool loop) override;
    void stream_play(StreamId stream) override;
    void stream_pause(StreamId stream) override;
    void stream_stop(StreamId stream) override;
    void stream_seek(StreamId stream, double seconds) override;
    bool stream_playing(StreamId stream) const override;
    bool stream_paused(StreamId stream) const override;
    double stream_position(StreamId stream) const override;
    double stream_length(StreamId stream) const override;

    void update(double delta) override;

    // For tests: what a voice or stream was last given.
    struct VoiceState {
        SoundId sound = 0;
        double volume_db = 0.0;
        double pitch = 1.0;
        std::string bus{MASTER_BUS};
        bool playing = false;
        double elapsed = 0.0;
        int plays = 0;
    };
    struct StreamState {
        double length = 0.0;
        double volume_db = 0.0;
        double pitch = 1.0;
        std::string bus{MASTER_BUS};
        bool loop = false;
        bool playing = false;
        bool paused = false;
        double position = 0.0;
    };
    const VoiceState* voice(VoiceId id) const;
    const StreamState* stream(StreamId id) const;

    // Every start, in order: what file began to play, on which bus, how loud.
    struct Start {
        std::filesystem::path file;
        std::string bus;
        double volume_db = 0.0;
        bool stream = false;
    };
    const std::vector<Start>& starts() const { return starts_; }
    // The streams open now, with their files, oldest first.
    std::vector<std::pair<std::filesystem::path, StreamId>> open_streams() const;
    void clear_starts() { starts_.clear(); }

private:
    LengthSource lengths_;
    std::map<SoundId, std::filesystem::path> sound_files_;
    std::map<StreamId, std::filesystem::path> stream_files_;
    std::vector<Start> starts_;
    std::map<std::filesystem::path, SoundId> sound_ids_;
    std::map<SoundId, double> sound_lengths_;
    std::map<VoiceId, VoiceState> voices_;
    std::map<StreamId, StreamState> streams_;
    int next_id_ = 1;
};

}  // namespace yw
